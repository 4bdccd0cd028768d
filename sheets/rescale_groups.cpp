// The annotations that are groups with a telling description: leaders, texts, notes and detail labels.
#include "hostlib/geometry.h"
#include "hostlib/group_codes.h"
#include "hostlib/resbuf_access.h"
#include "modulekit/entities.h"
#include "modulekit/selection_sets.h"
#include "modulekit/styles.h"
#include "sheets/rescale.h"

#include <cmath>
#include <optional>
#include <utility>

namespace {

// The DXF group code of DIMSCALE in a dimension style.
constexpr int kDimScale = 40;

// The members of each group whose description passes the test.
template <class Test>
std::vector<SelectionSet> GroupsWhere(Test test)
{
    sds_name namedObjects;
    sds_namedobjdict(namedObjects);
    const sds_name groups =
        NameOf(ResbufList(sds_dictsearch(namedObjects, "ACAD_GROUP")).get(), dxf::kEntityName);

    std::vector<SelectionSet> found;
    // Passing true starts the walk at the first group and false goes on from there. The matches
    // are gathered here and changed by the callers only after the walk has ended.
    for (ResbufList group(sds_dictnext(groups, true)); group; group.reset(sds_dictnext(groups, false))) {
        if (test(TextOf(group.get(), dxf::kDescription)))
            found.push_back(MembersOf(NameOf(group.get(), dxf::kEntityName)));
    }
    return found;
}

std::vector<SelectionSet> GroupsStartingWith(std::string_view prefix)
{
    // Unlike the leader test, this one ignores case and accepts the prefix only at the start of
    // the description.
    return GroupsWhere(
        [prefix](const CString& description) { return StartsWithNoCase(description, prefix); });
}

void ScaleHeight(const sds_name& text, double factor)
{
    // Serves both TEXT and MTEXT, which keep their height under the same group code. Each call
    // multiplies the stored height, so a text must pass here once per rescaling.
    SetEntRealByCode(dxf::kHeight, text, RealOf(ReadEntity(text).get(), dxf::kHeight) * factor);
}

void ScalePoint(resbuf* list, short code, const sds_point& centre, double factor)
{
    // With centre (10, 0) and factor 2, the point (13, 4) goes to (16, 8). A list without the code
    // is left as it is. Only the list changes here; the caller has to write it back with
    // sds_entmod.
    if (sds_point point; GetPointByCode(list, code, point))
        SetPointByCode(list, code, centre + (point - centre) * factor);
}

// The top of the heading and the left edge of the notes.
std::optional<sds_point> NotesAnchor(const std::vector<sds_name>& texts)
{
    std::optional<Extents> heading;
    std::optional<double> left;
    for (const sds_name& text : texts) {
        const ResbufList list = ReadEntity(text);
        // The heading is known by its exact text. Of the other texts only the first in the group's
        // order gives the left edge, so later ones may be indented without shifting the anchor.
        if (TextOf(list.get(), dxf::kText) == "技术要求")
            heading = ExtentsOf(text);
        else if (!left)
            left = PointOf(list.get(), dxf::kPoint).x;
        if (heading && left)
            return sds_point{*left, heading->upperRight.y};
    }
    // A group without the heading, or with nothing but the heading, has no anchor, and its notes
    // then keep their size and place.
    return std::nullopt;
}

void RescaleNote(const sds_name& text, const sds_point& anchor, double factor)
{
    const ResbufList list = ReadEntity(text);
    // Height and position grow by the same factor, so the line spacing stays in proportion: at
    // factor 2, a note 10 below the anchor ends 20 below it. All changes gather in the list and
    // reach the drawing in one sds_entmod.
    SetRealByCode(list.get(), dxf::kHeight, RealOf(list.get(), dxf::kHeight) * factor);
    ScalePoint(list.get(), dxf::kPoint, anchor, factor);
    // The host places a justified text from its alignment point.
    if (ShortOf(list.get(), dxf::kHorizontalJustification) ||
        ShortOf(list.get(), dxf::kVerticalJustification))
        ScalePoint(list.get(), dxf::kAlignmentPoint, anchor, factor);
    sds_entmod(list.get());
}

struct Fraction {
    long long numerator;
    long long denominator;
};

// The fraction with the smallest denominator that gives the number; nothing past a denominator of 10000.
std::optional<Fraction> FractionOf(double number)
{
    constexpr long long kMaxDenominator = 10000;
    long long previousNumerator = 0;
    long long previousDenominator = 1;
    long long numerator = 1;
    long long denominator = 0;
    // Expands the number as a continued fraction and tests each convergent. For 0.4 the whole
    // parts are 0, 2 and 2, which give 0/1, 1/2 and then 2/5, where it stops.
    for (double rest = number; denominator <= kMaxDenominator;) {
        const auto whole = static_cast<long long>(std::floor(rest));
        // The new value is worked out from the old previousNumerator before that is overwritten
        // with the old numerator. The denominators follow the same recurrence, and the first pass
        // makes the denominator 1, so the division below never meets 0.
        previousNumerator = std::exchange(numerator, whole * numerator + previousNumerator);
        previousDenominator = std::exchange(denominator, whole * denominator + previousDenominator);
        // The tolerance is relative, so 0/1 fails for any number above zero. The numerator
        // returned for a positive number is therefore not 0, and RatioText can divide by it.
        if (denominator <= kMaxDenominator &&
            std::abs(static_cast<double>(numerator) / static_cast<double>(denominator) - number) <=
                1e-6 * number)
            return Fraction{numerator, denominator};
        // The expansion has ended, and going on would divide by zero or by rounding noise.
        if (rest - static_cast<double>(whole) < 1e-12)
            break;
        rest = 1 / (rest - static_cast<double>(whole));
    }
    return std::nullopt;
}

// With at most two decimals, or nothing.
std::optional<CString> ShortDecimal(long long numerator, long long denominator)
{
    // Tested in whole numbers, free of rounding: 5/2 passes, as 500 divides by 2, while 7/3 leaves
    // a remainder of 1 and gives nothing.
    if (numerator * 100 % denominator != 0)
        return std::nullopt;
    CString text = Format("%.2f", static_cast<double>(numerator) / static_cast<double>(denominator));
    // The point stops the stripping, so "10.00" becomes "10." and then "10", not "1".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return text;
}

CString RatioText(double ratio)
{
    const std::optional<Fraction> fraction = FractionOf(ratio);
    // Without a fraction the label is rounded to one decimal, and the exact way back is lost.
    if (!fraction)
        return ratio > 1 ? Format("%.1f:1", ratio) : Format("1:%.1f", 1 / ratio);
    const auto [numerator, denominator] = *fraction;
    // The larger side is divided by the smaller, so that one side reads 1 where two decimals
    // suffice: 2/5 becomes "1:2.5". Otherwise both whole numbers stay, as in "3:7".
    if (numerator >= denominator) {
        if (const std::optional<CString> number = ShortDecimal(numerator, denominator))
            return *number + ":1";
    } else if (const std::optional<CString> number = ShortDecimal(denominator, numerator)) {
        return "1:" + *number;
    }
    return Format("%lld:%lld", numerator, denominator);
}

// A detail keeps its size in the model, so its scale on the paper shrinks as the annotations grow. The new
// ratio is exact, so that changing the scale back gives the label back.
CString RescaledRatioText(const CString& text, double factor)
{
    const std::size_t colon = text.find(':');
    // Text without a colon is not a ratio, and an unchanged scale keeps the label's own wording.
    if (colon == CString::npos || IsEqualRelative(factor, 1))
        return text;
    // "2:1" at factor 2 becomes 1, written "1:1".
    const double ratio = LeadingReal(text) / LeadingReal(text.substr(colon + 1)) / factor;
    // Catches a zero on either side of the colon, and keeps FractionOf to finite numbers above
    // zero.
    if (!std::isfinite(ratio) || ratio <= 0)
        return text;
    return RatioText(ratio);
}

double MiddleX(const Extents& extents)
{
    return (extents.lowerLeft.x + extents.upperRight.x) / 2;
}

// Scales the line about its middle, and gives that.
sds_point RescaleLabelLine(const sds_name& line, double factor)
{
    const ResbufList list = ReadEntity(line);
    // Taken before either end moves, so that both scale about the same point. Ends at x 10 and 30
    // with factor 2 go to 0 and 40, about 20.
    const sds_point middle =
        InPlan(PointOf(list.get(), dxf::kPoint) + PointOf(list.get(), dxf::kSecondPoint)) * 0.5;
    ScalePoint(list.get(), dxf::kPoint, middle, factor);
    ScalePoint(list.get(), dxf::kSecondPoint, middle, factor);
    sds_entmod(list.get());
    return middle;
}

void CentreLabelText(const sds_name& text, const sds_point& middle, std::optional<double> gapBelowLine)
{
    if (const std::optional<Extents> extents = ExtentsOf(text)) {
        // Brings the top of the text to the given gap below the line: with the line at 100, a gap
        // of 6 and the top at 98, it moves by -4. Without a gap the text shifts only sideways.
        const double rise = gapBelowLine ? middle.y - *gapBelowLine - extents->upperRight.y : 0;
        MoveSelectionSet(SelectionSet::Of(text), {middle.x - MiddleX(*extents), rise});
    }
}

// A label is a line with the view's name centred above it and its scale centred below.
void RescaleDetailLabel(const SelectionSet& label, double factor)
{
    const sds_name line = FirstOfType(label, "LINE");
    if (!line)
        return;
    // The line's middle does not move in the scaling, so it can still be compared with texts that
    // have not been scaled yet.
    const sds_point middle = RescaleLabelLine(line, factor);

    std::vector<sds_name> centred;
    sds_name scaleText;
    double gap = 0;
    for (const sds_name& text : MembersOfType(label, "MTEXT")) {
        // Measured before ScaleHeight below, because the centring test and the gap need the old
        // extents.
        const std::optional<Extents> extents = ExtentsOf(text);
        if (extents && std::abs(MiddleX(*extents) - middle.x) < 0.0001) {
            centred.push_back(text);
            if (extents->upperRight.y < middle.y) {
                scaleText = text;
                // A text whose top is 3 below the line gets a gap of 6 at factor 2.
                gap = (middle.y - extents->upperRight.y) * factor;
                SetEntStringByCode(dxf::kText, text,
                                   RescaledRatioText(TextOf(ReadEntity(text).get(), dxf::kText), factor));
            }
        }
        ScaleHeight(text, factor);
    }
    // Texts are moved only when the label has its expected form, two centred texts with one below
    // the line. Heights and the ratio have been updated by then in any case. CentreLabelText
    // measures again, as the new heights have changed the extents.
    if (centred.size() == 2 && scaleText) {
        for (const sds_name& text : centred)
            CentreLabelText(text, middle, text == scaleText ? std::optional(gap) : std::nullopt);
    }
}

} // namespace

int RescaleLeaderGroups(double oldRatio, double newRatio)
{
    if (IsEqualRelative(oldRatio, newRatio))
        return RTNORM;
    const auto isLeaderGroup = [](const CString& description) {
        return Contains(description, "VELDA_POUQIE_") || Contains(description, "VELDA_XST_GROUP_");
    };
    for (const SelectionSet& group : GroupsWhere(isLeaderGroup)) {
        // An absolute value, the new drawing scale itself, so the result does not depend on an
        // earlier override.
        for (const sds_name& leader : MembersOfType(group, "LEADER"))
            SetDimVarOverride(leader, kDimScale, 1 / newRatio);
    }
    return RTNORM;
}

int RescaleTextGroups(double oldRatio, double newRatio)
{
    for (const SelectionSet& group : GroupsStartingWith("VELDA_TEXT_")) {
        // Only the height changes; the insertion point stays. Ratios 1 and 0.5 give a factor of 2.
        for (const sds_name& text : MembersOfType(group, "TEXT"))
            ScaleHeight(text, oldRatio / newRatio);
    }
    return RTNORM;
}

int RescaleRequirementNotes(double oldRatio, double newRatio)
{
    for (const SelectionSet& group : GroupsStartingWith("VELDA_JSYQ_")) {
        const std::vector<sds_name> texts = MembersOfType(group, "TEXT");
        // Found once before any note moves, so that all of them scale about the same point.
        if (const std::optional<sds_point> anchor = NotesAnchor(texts)) {
            for (const sds_name& text : texts)
                RescaleNote(text, *anchor, oldRatio / newRatio);
        }
    }
    return RTNORM;
}

int RescaleDetailLabels(double oldRatio, double newRatio)
{
    for (const SelectionSet& label : GroupsStartingWith("VELDA_JBFD_"))
        RescaleDetailLabel(label, oldRatio / newRatio);
    return RTNORM;
}
