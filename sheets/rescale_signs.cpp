// The signs that belong to other entities: the arc of an arc-length dimension, and the break in a line.
#include "hostlib/geometry.h"
#include "hostlib/group_codes.h"
#include "hostlib/resbuf_access.h"
#include "hostlib/resbuf_list.h"
#include "modulekit/entities.h"
#include "modulekit/selection_sets.h"
#include "modulekit/tagged_xdata.h"
#include "sheets/rescale.h"

namespace {

constexpr const char* kArcSignApplication = "VL_HCBZ";
// The low three bits of a dimension's flags hold its kind and the higher ones are separate flags,
// so 37 still counts as kind 5.
constexpr int kDimensionKindMask = 7;
constexpr int kThreePointAngular = 5;
constexpr int kTextDirection = 11;

constexpr const char* kBreakApplication = "VL_ZDFH";
// Tags in the sign's extended data: its base point, then the handles of the lines that end and
// begin at it.
enum BreakTag { kBreakBase = 1, kLineBefore = 2, kLineAfter = 3 };

SelectionSet EntitiesWithXData(const char* application)
{
    return SelectAll(dxf::kXData, dxf::kXApplication, application);
}

// The width of an unturned copy; -1 when it cannot be measured.
double MeasureMTextWidth(const resbuf* text)
{
    const ResbufList list = RebuildResbufList(text);
    // The copy goes to the origin, or to x = 10 when the original is there, so it never lies on
    // the original.
    const bool isAtOrigin = IsSamePoint(PointOf(text, dxf::kPoint), {});
    // Extents run along the axes, so a turned text would measure wrongly. Rotation and direction
    // vector can both turn an MTEXT, hence both are reset.
    SetRealByCode(list.get(), dxf::kRotation, 0);
    SetPointByCode(list.get(), kTextDirection, {1, 0, 0});
    SetPointByCode(list.get(), dxf::kPoint, {isAtOrigin ? 10.0 : 0.0, 0, 0});

    sds_name copy;
    if (!list || sds_entmakex(list.get(), copy) != RTNORM)
        return -1;
    const std::optional<Extents> extents = ExtentsOf(copy);
    // The copy is erased even when it could not be measured, and a failed erase also counts as no
    // width.
    return sds_entdel(copy) == RTNORM && extents ? extents->upperRight.x - extents->lowerLeft.x : -1;
}

ResbufList DimensionText(const resbuf* dimension)
{
    // A dimension names the block that holds its drawn pieces; the first MTEXT there is its text.
    for (const sds_name& piece : EntitiesOfBlock(TextOf(dimension, dxf::kName))) {
        if (ResbufList list = ReadEntity(piece); HasType(list.get(), "MTEXT"))
            return list;
    }
    return nullptr;
}

void PlaceArcLengthSymbol(const resbuf* dimension, const sds_name& arc)
{
    const ResbufList list = ReadEntityWithXData(arc, kArcSignApplication);
    const CString flag = TextOf(list.get(), dxf::kXString);
    const ResbufList text = DimensionText(dimension);
    const double width = text && !flag.empty() ? MeasureMTextWidth(text.get()) : -1;
    // Without a flag, a text or a width, the arc stays as it was.
    if (width < 0)
        return;

    const sds_point middle = PointOf(text.get(), dxf::kPoint);
    const double angle = RealOf(text.get(), dxf::kRotation);
    const double height = RealOf(text.get(), dxf::kHeight);
    const auto setArc = [&](const sds_point& centre, double radius, double from, double to) {
        SetPointByCode(list.get(), dxf::kPoint, centre);
        SetRealByCode(list.get(), dxf::kRadius, radius);
        SetRealByCode(list.get(), dxf::kStartAngle, angle + from);
        SetRealByCode(list.get(), dxf::kEndAngle, angle + to);
    };
    if (Contains(flag, "F")) { // in front of the text, on its base line
        const double radius = 0.9333425423130842 * height;
        // Leaves a tenth of the text height between text and arc: for height 10 and width 30 the
        // centre lies 16 + 9.33 = 25.33 before the middle, and the arc ends 1 short of the text.
        const sds_point inFront = sds_polar(middle, angle + kPi, (width + 0.2 * height) / 2 + radius);
        // Half a height down from the middle line is the base line, on which the half circle
        // stands.
        setArc(sds_polar(inFront, angle - kPi / 2, height / 2), radius, 0, kPi);
    } else if (Contains(flag, "T")) { // on top of it
        // A quarter circle about the middle of the text, from 45 to 135 degrees. At height 10 its
        // top is 12.69 above the middle and its ends about 8.97.
        setArc(middle, 1.268742 * height, kPi / 4, 3 * kPi / 4);
    }
    sds_entmod(list.get());
    sds_entupd(arc);
}

sds_name ArcLengthGroupOf(const sds_name& arc)
{
    // An arc may belong to several groups, and only the one with this description leads to its
    // dimension.
    for (const sds_name& group : GroupsOf(arc)) {
        if (Contains(DescriptionOf(group), "VELDA_GROUP_HCBZ"))
            return group;
    }
    return {};
}

void Reattach(resbuf* symbol, BreakTag tag, short lineEnd, const sds_point& vertex)
{
    sds_name line;
    // The handle may no longer lead to an entity, or may lead to one that is not a line; nothing
    // is changed then.
    if (sds_handent(TextOf(GetXDataValueByTag(symbol, tag).get(), RTSTR), line) == RTNORM &&
        HasType(ReadEntity(line).get(), "LINE"))
        SetEntPointByCode(lineEnd, line, vertex);
}

void RescaleBreakSymbol(const sds_name& symbol, double factor)
{
    const ResbufList data = ReadEntityWithXData(symbol, kBreakApplication);
    const ResbufList base = GetXDataValueByTag(data.get(), kBreakBase);
    if (!base || base->restype != RT3DPOINT)
        return;
    // The base point stays fixed while the sign grows about it, so its outer vertices move away
    // from the line ends, which are brought back below.
    ScaleSelectionSet(SelectionSet::Of(symbol), base->resval.rpoint, factor);

    // Read again, since the vertices have moved. The handles still come from the data read before.
    const ResbufList scaled = ReadEntity(symbol);
    const resbuf* fourth = FindNthResbuf(scaled.get(), dxf::kPoint, 4);
    // The same item for the third and the fourth vertex means that there is no separate fourth one
    // to attach a line to.
    if (fourth == FindNthResbuf(scaled.get(), dxf::kPoint, 3))
        return;
    // The line before the sign ends on its first vertex, and the line after it starts from the
    // fourth.
    Reattach(data.get(), kLineBefore, dxf::kSecondPoint, PointOf(scaled.get(), dxf::kPoint));
    Reattach(data.get(), kLineAfter, dxf::kPoint, fourth->resval.rpoint);
}

} // namespace

void RescaleArcLengthSymbols()
{
    for (const sds_name& arc : MembersOfType(EntitiesWithXData(kArcSignApplication), "ARC")) {
        for (const sds_name& member : MembersOf(ArcLengthGroupOf(arc)).Members()) {
            const ResbufList list = ReadEntity(member);
            // The group holds other members too; only a dimension of the three-point angular kind
            // places the arc.
            if (Contains(TextOf(list.get(), dxf::kType), "DIMENSION") &&
                (ShortOf(list.get(), dxf::kFlags) & kDimensionKindMask) == kThreePointAngular)
                PlaceArcLengthSymbol(list.get(), arc);
        }
    }
}

void RescaleBreakSymbols(double oldScale, double newScale)
{
    // Going from scale 1 to 2 doubles each sign.
    for (const sds_name& symbol : EntitiesWithXData(kBreakApplication).Members())
        RescaleBreakSymbol(symbol, newScale / oldScale);
}
