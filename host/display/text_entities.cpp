/*
 * Works out how single-line texts and MTEXT lie in the drawing. For single lines, Upright sets the
 * letters and builds a frame of size, stretch, slant and mirroring at the origin; PlacementOf then
 * turns it and moves it into place, while TextBox and FitIntoCell measure it unturned. PlaceText
 * writes the computed point or rotation back into the record. For MTEXT, LinesOf lays out the
 * paragraphs on a page that MTextFrame takes to the world, and ExplodeMText makes a TEXT of each
 * line that has runs.
 */
#include "host/display/text_entities.h"

#include "host/display/display_list.h"

namespace host {
namespace {

constexpr int kHeight = 40;
constexpr int kWidthFactor = 41;
constexpr int kOblique = 51;
constexpr int kMirrorFlags = 71;
constexpr int kHorizontal = 72;
constexpr int kBackwards = 2;
constexpr int kUpsideDown = 4;
constexpr int kFontFile = 3;

// The order matters: the values are compared directly with the numbers in the justification
// groups.
enum Horizontal { kLeft, kCentre, kRight, kAligned, kMiddle, kFit };
enum Vertical { kBaseLine, kBottom, kHalfway, kTop };

// Where the descenders end that a bottom-justified text stands on.
constexpr double kDescent = 0.3;

int HorizontalOf(const Record& text)
{
    return text.Int(kHorizontal);
}

int VerticalOf(const Record& text)
{
    // TEXT keeps its vertical justification in another group than the attributes do.
    return text.Int(text.type == Type::Text ? 73 : 74);
}

bool SpansItsPoints(const Record& text)
{
    return HorizontalOf(text) == kAligned || HorizontalOf(text) == kFit;
}

double Positive(double value, double otherwise)
{
    return value > 0 ? value : otherwise;
}

const Record& StyleOf(const Database& drawing, const Record& text)
{
    // Stands in for a style that is not found. It is static because a reference to it is returned.
    static const Record plain(Type::Style);
    const Object* style = drawing.Find(Type::Style, text.Text(code::kTextStyle));
    return style ? *style : plain;
}

double HeightOf(const Database& drawing, const Record& text)
{
    // The text's own height comes first, then the style's, then the drawing's TEXTSIZE; zero or
    // less counts as not given.
    if (const double height = text.Real(kHeight); height > 0)
        return height;
    return Positive(StyleOf(drawing, text).Real(kHeight), drawing.Variable("TEXTSIZE").Real());
}

// The point of the lettering that lies on the alignment point.
Vec2 AnchorOf(const Record& text, const Lettering& lettering)
{
    // This justification means the middle both ways, whatever the vertical one says.
    if (HorizontalOf(text) == kMiddle)
        return {lettering.width / 2, 0.5};
    const int vertical = VerticalOf(text);
    // Left, centre and right are 0, 1 and 2, so half of that is the share of the width: a centred
    // lettering 6 wide is held at 3.
    return {lettering.width * std::clamp<int>(HorizontalOf(text), kLeft, kRight) / 2,
            vertical == kBottom    ? -kDescent
            : vertical == kHalfway ? 0.5
            : vertical == kTop     ? 1
                                   : 0};
}

// The text as it stands unturned at the origin.
TextPlacement Upright(const Database& drawing, const Record& text, std::string_view value)
{
    Lettering lettering = SetText(value, Font::Named(StyleOf(drawing, text).Text(kFontFile)));
    double height = HeightOf(drawing, text);
    double width = height * Positive(text.Real(kWidthFactor), 1);
    const double span = InPlan(text.Point(11) - text.Point(10)).Length();
    // Lettering 5 wide at height 2 is 10 long; between points 15 apart the stretch is 1.5. The
    // width scale grows from 2 to 3, and the height too if aligned, while a fitted text keeps its
    // height of 2. Coinciding points or empty lettering leave the size alone, which also avoids a
    // division by zero.
    if (SpansItsPoints(text) && span > 0 && lettering.width > 0) {
        const double stretch = span / (lettering.width * width);
        width *= stretch;
        height *= HorizontalOf(text) == kAligned ? stretch : 1;
    }
    const int mirror = text.Int(kMirrorFlags);
    // Applied after the slant, so leaning letters are mirrored as a whole. The anchor later passes
    // through the same frame, and mirrored text keeps its alignment point.
    const Matrix flip = Matrix::Scaling(mirror & kBackwards ? -1 : 1, mirror & kUpsideDown ? -1 : 1, 1);
    return {std::move(lettering),
            flip * Matrix{{width, 0, 0}, {height * Slant(text.Real(kOblique)), height, 0}, kZAxis, {}}};
}

double RotationOf(const Record& text)
{
    const Vec3 span = text.Point(11) - text.Point(10);
    // A text between two points takes its direction from them; the stored rotation serves when
    // they coincide in plan.
    return SpansItsPoints(text) && InPlan(span) != Vec2{} ? AngleOf(span) : text.Real(code::kRotation);
}

bool HangsOnAlignmentPoint(const Record& text)
{
    return !SpansItsPoints(text) && (HorizontalOf(text) != kLeft || VerticalOf(text) != kBaseLine);
}

// What the object embedded in an MTEXT says of its columns, and their width.
std::pair<Columns, double> ColumnsOf(const Record& mtext)
{
    constexpr int kColumnType = 71;
    constexpr int kColumnCount = 72;
    constexpr int kColumnWidth = 44;
    constexpr int kGutter = 45;
    constexpr int kColumnHeight = 46;
    const auto embedded = std::ranges::find(mtext.groups, code::kEmbeddedObject, &Group::code);
    if (embedded == mtext.groups.end())
        return {};
    // The groups after the marker become a record of their own, because the same codes mean other
    // things in the MTEXT itself.
    const Record object(Type::OtherObject, {embedded + 1, mtext.groups.end()});
    if (object.Int(kColumnType) == 0)
        return {};
    Columns columns{std::max(object.Int(kColumnCount), 1), std::max(object.Real(kGutter), 0.0)};
    for (const Group& group : object.groups) {
        if (group.code == kColumnHeight && group.value.Real() > 0)
            columns.heights.push_back(group.value.Real());
    }
    if (columns.heights.empty() && mtext.Real(kColumnHeight) > 0)
        columns.heights.push_back(mtext.Real(kColumnHeight));
    return {columns, object.Real(kColumnWidth)};
}

} // namespace

double Slant(double oblique)
{
    constexpr double kSteepest = 12;
    // The tangent grows without bound towards 90 degrees; the limit of 12 is reached at about 85.
    return std::clamp(std::tan(oblique), -kSteepest, kSteepest);
}

TextPlacement PlacementOf(const Database& drawing, const Record& text, std::string_view value)
{
    TextPlacement placement = Upright(drawing, text, value);
    Matrix& frame = placement.frame;
    frame = Matrix::Rotation(RotationOf(text)) * frame;
    // The anchor goes through the turned frame and is subtracted, which puts it exactly on the
    // alignment point. With scale 2 and no rotation, an anchor of (3, 0) puts the origin 6 to the
    // left of that point. The rotation must therefore be in the frame already.
    frame.origin = HangsOnAlignmentPoint(text)
                       ? text.Point(11) - frame.MapVector(InSpace(AnchorOf(text, placement.lettering)))
                       : text.Point(10);
    return placement;
}

Rect TextBox(const Database& drawing, const Record& text)
{
    const auto [lettering, frame] = Upright(drawing, text, text.Text(code::kText));
    // No letters give a box of no size at the origin.
    if (lettering.letters.empty())
        return {{}, {}};
    return BoundsOf(PlacedText{lettering, {}, InPlan(frame.xAxis), InPlan(frame.yAxis)});
}

void PlaceText(const Database& drawing, Record& text)
{
    if (text.type != Type::Text && text.type != Type::AttDef && text.type != Type::Attrib)
        return;
    const std::string& shown = text.type == Type::AttDef ? text.Name() : text.Text(code::kText);
    // Justified texts get point 10 from point 11, and texts between two points get their rotation.
    // A plain left one gets its own rotation back from RotationOf and stays unchanged.
    if (HangsOnAlignmentPoint(text))
        text.Set(10, PlacementOf(drawing, text, shown).frame.origin);
    else if (const double rotation = RotationOf(text); rotation != text.Real(code::kRotation))
        text.Set(code::kRotation, rotation);
}

void FitIntoCell(const Database& drawing, Record& text, const Record& cell)
{
    if (HorizontalOf(cell) != kFit)
        return;
    // A left-justified copy is not stretched by Upright, so its natural width can be measured.
    Record unstretched = text;
    unstretched.Set(kHorizontal, int{kLeft});
    const auto [lettering, frame] = Upright(drawing, unstretched, text.Text(code::kText));
    // The X axis is negative in backwards text, hence the absolute value.
    const bool tooWide = lettering.width * std::abs(frame.xAxis.x) > Length(cell.Point(11) - cell.Point(10));

    // A fitted text that has room is centred between its points, and one that is too wide is
    // squeezed between the cell's. In the other two cases the justification already suits.
    if (HorizontalOf(text) == kFit && !tooWide)
        text.Set(kHorizontal, int{kCentre}).Set(11, (text.Point(10) + text.Point(11)) * 0.5);
    else if (HorizontalOf(text) != kFit && tooWide)
        text.Set(kHorizontal, int{kFit}).Set(10, cell.Point(10)).Set(11, cell.Point(11));
}

std::vector<TextLine> LinesOf(const Database& drawing, const Record& mtext, bool isDimensionText)
{
    const Record& style = StyleOf(drawing, mtext);
    auto [columns, columnWidth] = ColumnsOf(mtext);
    return LayOutParagraphs(
        mtext.Text(code::kText),
        {.font = &Font::Named(style.Text(kFontFile)),
         .format = {HeightOf(drawing, mtext), Positive(style.Real(kWidthFactor), 1), style.Real(50)},
         .wrapWidth = Positive(columnWidth, mtext.Real(41)),
         .attachment = mtext.Int(71),
         .lineSpacing = Positive(mtext.Real(44), 1),
         .columns = std::move(columns),
         .isDimensionText = isDimensionText});
}

Matrix MTextFrame(const Record& mtext)
{
    // Read from the right: the page is turned in its plane, tilted to the normal and then moved,
    // as the insertion point is in world coordinates.
    return Matrix::Translation(mtext.Point(10)) * OcsToWorld(mtext.Point(code::kNormal)) *
           Matrix::Rotation(mtext.Real(code::kRotation));
}

std::vector<Record> ExplodeMText(const Database& drawing, const Record& mtext)
{
    Record common(Type::Text);
    for (const int shared : kCommonProperties) {
        if (const Value* value = mtext.Find(shared))
            common.Set(shared, *value);
    }
    for (const int shared : {code::kTextStyle, code::kRotation, code::kNormal}) {
        if (const Value* value = mtext.Find(shared))
            common.Set(shared, *value);
    }
    // A TEXT keeps its point in the system of its normal, so the page goes to the world and from
    // there back into that system.
    const Matrix toOcs = WorldToOcs(mtext.Point(code::kNormal)) * MTextFrame(mtext);
    std::vector<Record> texts;
    for (const TextLine& line : LinesOf(drawing, mtext)) {
        if (line.runs.empty())
            continue;
        // A TEXT has a single format, so the line's first run decides for all of it. The test
        // above ensures that there is one.
        const CharacterFormat& format = line.runs.front().format;
        texts.emplace_back(common)
            .Set(code::kText, line.plainText)
            .Set(10, toOcs.MapPoint(InSpace(line.origin)))
            .Set(kHeight, line.height)
            .Set(kWidthFactor, format.widthFactor)
            .Set(kOblique, format.oblique);
    }
    return texts;
}

} // namespace host
