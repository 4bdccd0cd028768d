/*
 * Breaks up tolerance frames, multileaders and multilines into simpler records such as lines,
 * solids, inserts and texts. AnnotationPieces is the way in: it chooses a branch by the entity's
 * type name and gives an empty list for other entities. Each branch reads the raw groups of the
 * entity and looks up styles and blocks in the drawing, which it does not change. Pieces start out
 * with the ByBlock properties that Piece gives them, and a branch then overrides colour or
 * linetype where the entity or its style names its own.
 */
#include "host/display/annotations.h"

#include "host/display/colors.h"
#include "host/display/dimension_parts.h"
#include "host/display/display_list.h"
#include "host/drawing/blocks.h"
#include "platform/system/text.h"

namespace host {
namespace {

using GroupSpan = std::span<const Group>;

constexpr int kByBlock = 0;
constexpr int kMiddleCentre = 5;
constexpr double kArrowHalfWidth = 1.0 / 6;

// Layer 0 and ByBlock are what the parts of a block use to take on the properties of whatever they
// are drawn for. They are set after the given groups, so a colour or layer passed in `groups`
// would be overwritten; callers set those on the result.
Record Piece(Type type, Groups groups)
{
    return Record(type, std::move(groups))
        .Set(code::kLayer, "0")
        .Set(code::kLinetype, "ByBlock")
        .Set(code::kColor, kByBlock)
        .Set(code::kLineweight, kLineweightByBlock);
}

Vec2 DirectionOr(const Vec3& vector, Vec2 otherwise)
{
    const Vec2 plan = InPlan(vector);
    // A zero vector, or one along Z, has no direction in plan and takes the fallback.
    return plan.Length() > 1e-12 ? plan.Unit() : otherwise;
}

// ---- TOLERANCE

constexpr std::pair<char, std::string_view> kToleranceSymbols[] = {
    {'a', "∠"}, {'b', "⊥"}, {'c', "⏥"}, {'d', "⌓"}, {'e', "○"}, {'f', "∥"}, {'g', "⌭"},
    {'h', "↗"}, {'i', "⌯"}, {'j', "⌖"}, {'k', "⌒"}, {'l', "Ⓛ"}, {'m', "Ⓜ"}, {'n', "⌀"},
    {'p', "Ⓟ"}, {'r', "◎"}, {'s', "Ⓢ"}, {'t', "⌰"}, {'u', "⏤"},
};

// "%%v" parts a row into its boxes, and a line break the rows.
std::vector<std::string> SplitAt(std::string_view text, std::string_view separator)
{
    // Begins with one empty part, so there is one part more than separators: "a%%vb" gives "a" and
    // "b", and an empty text gives a single empty part.
    std::vector<std::string> parts{""};
    for (std::size_t i = 0; i < text.size();) {
        if (StartsWithNoCase(text.substr(i), separator)) {
            parts.emplace_back();
            i += separator.size();
        } else {
            parts.back() += text[i++];
        }
    }
    return parts;
}

// Each row is a line of boxes, the first standing with the middle of its left side on the insertion point.
std::vector<Record> ToleranceFramePieces(const Database& drawing, const Record& tolerance)
{
    const DimensionStyle style(drawing, tolerance);
    const Vec3 base = tolerance.Point(10);
    DimensionParts parts(drawing, style, base.z);
    // Without a usable direction the frame runs along the X axis.
    const Vec2 along = DirectionOr(tolerance.Point(11), {1, 0});
    const double gap = style.Size(DIMGAP);
    // With a text height of 2.5 and a gap of 0.625 a row is 3.75 high, and the first row reaches
    // from 1.875 above the insertion point to 1.875 below it.
    const double rowHeight = style.Size(DIMTXT) + 2 * gap;
    const auto at = [&](double x, double y) { return InPlan(base) + along * x + along.Left() * y; };

    std::vector<DimensionLabel> labels;
    double top = rowHeight / 2;
    for (const std::string& row : SplitAt(tolerance.Text(code::kText), "\n")) {
        double x = 0;
        for (const std::string& field : SplitAt(row, "%%v")) {
            // A blank field gets no box and takes up no width; the next box closes the space.
            if (Trim(field).empty())
                continue;
            DimensionLabel label = parts.Measure(WithToleranceSymbols(field));
            // A box is at least as wide as it is high, so a single symbol stands in a square.
            const double width = std::max(label.size.x + 2 * gap, rowHeight);
            const Vec2 corners[] = {at(x, top), at(x + width, top), at(x + width, top - rowHeight),
                                    at(x, top - rowHeight)};
            for (int i = 0; i < 4; ++i)
                parts.AddLine(corners[i], corners[(i + 1) % 4]);
            label.middle = at(x + width / 2, top - rowHeight / 2);
            label.along = along;
            labels.push_back(std::move(label));
            x += width;
        }
        // A row that drew no box leaves no empty space either: the next one takes its height.
        if (x > 0)
            top -= rowHeight;
    }
    for (const DimensionLabel& label : labels)
        parts.AddLabel(label);
    return parts.Take();
}

// ---- MULTILEADER

// The groups between a marker such as (302 "LEADER{") and its closing brace, each a span of its own.
std::vector<GroupSpan> Sections(GroupSpan groups, int opening, std::string_view name, int closing)
{
    // The spans point into the groups passed in, which must outlive them. Matching stops at the
    // first closing code, so sections of the same kind may not be nested. If the closing group is
    // missing, the section runs to the end.
    std::vector<GroupSpan> found;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].code != opening || groups[i].value.Text() != name)
            continue;
        std::size_t end = i + 1;
        while (end < groups.size() && groups[end].code != closing)
            ++end;
        found.push_back(groups.subspan(i + 1, end - i - 1));
        // The loop's increment then steps past the closing group.
        i = end;
    }
    return found;
}

// The groups of a span that lie outside its sections.
Groups Outside(GroupSpan groups, int opening, int closing)
{
    // Codes 10, 302, 40, 303, 41 with the pair 302 and 303 leave 10 and 41. Unlike Sections, this
    // goes by the code alone and not by the marker's text. A closing code that nothing opened is
    // kept as an ordinary group.
    Groups outside;
    int depth = 0;
    for (const Group& group : groups) {
        if (group.code == opening)
            ++depth;
        else if (group.code == closing && depth > 0)
            --depth;
        else if (depth == 0)
            outside.push_back(group);
    }
    return outside;
}

void AddArrowhead(const Database& drawing, std::vector<Record>& pieces, const Vec3& tip, Vec2 heading,
                  double size, Handle block)
{
    if (size <= 0)
        return;
    // A handle that leads to a block record gives an insert of that block, scaled to the arrow
    // size and turned to the heading. With any other handle the filled triangle below is drawn.
    if (const Object* arrow = drawing.Find(block); arrow && arrow->type == Type::BlockRecord) {
        pieces.push_back(Piece(Type::Insert, {{code::kName, arrow->Name()},
                                              {10, tip},
                                              {41, size},
                                              {42, size},
                                              {43, size},
                                              {code::kRotation, NormalizedAngle(heading.Angle())}}));
        return;
    }
    // `heading` points out of the leader at the tip, so the base lies behind it. An arrow of size
    // 3 is 3 long and 1 wide at its base.
    const Vec2 back = InPlan(tip) - heading * size;
    const Vec2 side = heading.Left() * (size * kArrowHalfWidth);
    const auto at = [&](Vec2 point) { return InSpace(point, tip.z); };
    pieces.push_back(
        Piece(Type::Solid, {{10, at(back + side)}, {11, at(back - side)}, {12, tip}, {13, tip}}));
}

// A multileader's colour is a number of 32 bits, whose highest byte tells how the others are meant.
void Color(Record& piece, const Value& color)
{
    enum Method { kByLayer = 0xC0, kByBlockColor, kTrueColor, kIndexColor };
    // The group may hold the number as a negative one; the cast brings back the bits. -1040187392
    // is 0xC2000000, a true colour whose three lower bytes are 0.
    const auto number = static_cast<std::uint32_t>(color.Int64());
    switch (number >> 24) {
    case kByLayer:
        piece.Set(code::kColor, kColorByLayer);
        break;
    case kTrueColor:
        // The record gets the exact colour in group 420 and the nearest indexed one beside it.
        piece.Set(code::kColor, NearestIndexedColor(number & 0xFFFFFF)).Set(420, number & 0xFFFFFF);
        break;
    case kIndexColor:
        // Index 0 leaves the colour that the piece already has, as do ByBlock and unknown methods.
        if (const int index = number & 0xFF; index > 0)
            piece.Set(code::kColor, index);
        break;
    default:
        break;
    }
}

// Drawn from its context data: the leader lines with their arrows and landings, then the text or block.
std::vector<Record> MultileaderPieces(const Database& drawing, const Record& leader)
{
    constexpr int kContentBlock = 1;
    constexpr int kContentText = 2;
    enum LineKind { kNoLines, kStraight, kSpline };
    // The context data is the first such section; a leader without one yields no pieces.
    const std::vector<GroupSpan> contexts = Sections(leader.groups, 300, "CONTEXT_DATA{", 301);
    if (contexts.empty())
        return {};
    const GroupSpan context = contexts.front();
    // The same codes recur at each level with other meanings: 10 occurs in the context, in a
    // branch and in a line. Leaving out the inner sections keeps a lookup here from finding a
    // branch's group.
    const Record own(Type::OtherEntity, Outside(context, 302, 303));
    // What follows the context data: the properties of the leader as a whole.
    const auto after = std::ranges::find(leader.groups, 301, &Group::code);
    const Record whole(Type::OtherEntity,
                       {after == leader.groups.end() ? after : after + 1, leader.groups.end()});

    std::vector<Record> pieces;
    // Missing groups mean straight lines with a landing.
    const int lines = whole.Has(170) ? whole.Int(170) : kStraight;
    const bool landing = !whole.Has(291) || whole.Int(291) != 0;
    // The arrow size in the context data goes before that of the leader as a whole.
    const double arrowSize = own.Has(140) ? own.Real(140) : whole.Real(42);
    for (const GroupSpan branch : Sections(context, 302, "LEADER{", 303)) {
        const Record fork(Type::OtherEntity, Outside(branch, 304, 305));
        const Vec3 landed = fork.Point(10);
        for (const GroupSpan line : Sections(branch, 304, "LEADER_LINE{", 305)) {
            std::vector<Vec3> vertices;
            for (const Group& group : line) {
                if (group.code == 10)
                    vertices.push_back(group.value.Point());
            }
            // The branch's landing point ends each of its lines, so a line with a single vertex of
            // its own can still be drawn.
            if (fork.Has(10))
                vertices.push_back(landed);
            if (vertices.size() < 2 || lines == kNoLines)
                continue;
            // The first vertex is the tip, and the arrow points away from the second.
            AddArrowhead(drawing, pieces, vertices[0], DirectionOr(vertices[0] - vertices[1], {1, 0}),
                         arrowSize, whole.Pointer(342));
            if (lines == kSpline) {
                Record& spline = pieces.emplace_back(Piece(Type::Spline, {}));
                // The vertices become the spline's fit points. The loop below is skipped for
                // splines by its own condition.
                for (const Vec3& vertex : vertices)
                    spline.groups.emplace_back(11, vertex);
            }
            for (std::size_t i = 1; i < vertices.size() && lines != kSpline; ++i)
                pieces.push_back(Piece(Type::Line, {{10, vertices[i - 1]}, {11, vertices[i]}}));
        }
        // The landing runs from the branch's landing point along its direction, for the length in
        // group 40.
        if (landing && fork.Has(11) && fork.Real(40) > 0)
            pieces.push_back(
                Piece(Type::Line, {{10, landed}, {11, landed + fork.Point(11) * fork.Real(40)}}));
    }

    // This has to come before the text or block is added, since those have colours of their own.
    for (Record& piece : pieces)
        Color(piece, whole.Get(91));

    const int content = whole.Has(172) ? whole.Int(172) : kContentText;
    if (content == kContentText && own.Int(290) != 0 && !own.Text(304).empty()) {
        // Without a usable height the text is 2.5 high, and without an attachment it hangs from
        // its top left corner.
        Record text = Piece(Type::MText, {{code::kText, own.Text(304)},
                                          {10, own.Point(12)},
                                          {40, own.Real(41) > 0 ? own.Real(41) : 2.5},
                                          {41, own.Real(43)},
                                          {71, own.Has(171) ? own.Int(171) : 1},
                                          {code::kRotation, DirectionOr(own.Point(13), {1, 0}).Angle()}});
        if (const Object* style = drawing.Find(own.Pointer(340)); style && style->type == Type::Style)
            text.Set(code::kTextStyle, style->Name());
        // The context's own colour counts first, then the one for the whole leader.
        Color(text, own.Has(90) ? own.Get(90) : whole.Get(92));
        pieces.push_back(std::move(text));
    } else if (content == kContentBlock && own.Int(296) != 0) {
        if (const Object* block = drawing.Find(own.Pointer(341)); block && block->type == Type::BlockRecord) {
            const Vec3 scale = own.Has(16) ? own.Point(16) : Vec3{1, 1, 1};
            pieces.push_back(Piece(Type::Insert, {{code::kName, block->Name()},
                                                  {10, own.Point(15)},
                                                  {41, scale.x},
                                                  {42, scale.y},
                                                  {43, scale.z},
                                                  {code::kRotation, own.Real(46)}}));
            Color(pieces.back(), own.Has(93) ? own.Get(93) : whole.Get(93));
        }
    }
    return pieces;
}

// ---- MLINE

struct MultilineStyle {
    struct Element {
        int color = kColorByLayer;
        std::string linetype = "BYLAYER";
    };
    // Without a matching style object `flags` stays 0 and `elements` empty, so no caps or mitres
    // are drawn and the lines keep the properties from Piece.
    int flags = 0;
    std::vector<Element> elements;
};

MultilineStyle StyleOf(const Database& drawing, const Record& multiline)
{
    MultilineStyle style;
    const Object* found = drawing.Find(multiline.Pointer(340));
    if (!found || !EqualsNoCase(found->TypeName(), "MLINESTYLE"))
        return style;
    style.flags = found->Int(code::kFlags);
    for (const Group& group : found->groups) {
        // Group 49 begins an element, and the colour and linetype after it belong to that element.
        // Those before the first 49 belong to the style itself and are passed over.
        if (group.code == 49)
            style.elements.emplace_back();
        else if (group.code == code::kColor && !style.elements.empty())
            style.elements.back().color = group.value.Int();
        else if (group.code == code::kLinetype && !style.elements.empty())
            style.elements.back().linetype = group.value.Text();
    }
    return style;
}

// Each element runs through the points that lie on the vertices' mitre lines at its first parameter.
std::vector<Record> MultilinePieces(const Database& drawing, const Record& multiline)
{
    constexpr int kClosedLine = 2;
    constexpr int kNoStartCaps = 4;
    constexpr int kNoEndCaps = 8;
    constexpr int kShowsMitres = 2;
    constexpr int kStartLine = 16;
    constexpr int kEndLine = 256;

    const int count = multiline.Int(73);
    if (count <= 0)
        return {};
    std::vector<std::vector<Vec3>> mitres; // by vertex, then by element
    Vec3 vertex;
    Vec3 mitre;
    bool awaitsOffset = false;
    // Groups 11 and 13 set the vertex and its mitre direction. Each 74 then opens an element, and
    // only the first 41 after it is the offset. With the vertex at 0,0 and the mitre 0,1, a 41 of
    // 0.5 gives the point 0,0.5.
    for (const Group& group : multiline.groups) {
        if (group.code == 11) {
            vertex = group.value.Point();
            mitres.emplace_back();
        } else if (group.code == 13) {
            mitre = group.value.Point();
        } else if (group.code == 74 && !mitres.empty()) {
            // Until its offset comes, the element stands on the vertex itself, and it stays there
            // if no 41 follows.
            mitres.back().push_back(vertex);
            awaitsOffset = true;
        } else if (group.code == 41 && awaitsOffset) {
            // The first parameter is the distance along the mitre; the rest are breaks, which are not drawn.
            mitres.back().back() = vertex + mitre * group.value.Real();
            awaitsOffset = false;
        }
    }
    // Vertices without a point for each element are dropped, because the loops below index every
    // vertex by element.
    std::erase_if(mitres,
                  [&](const auto& points) { return points.size() != static_cast<std::size_t>(count); });
    if (mitres.size() < 2)
        return {};

    const MultilineStyle style = StyleOf(drawing, multiline);
    const int flags = multiline.Int(71);
    const bool closed = flags & kClosedLine;
    std::vector<Record> pieces;
    const auto across = [&](const std::vector<Vec3>& points) {
        pieces.push_back(Piece(Type::Line, {{10, points.front()}, {11, points.back()}}));
    };
    for (int element = 0; element < count; ++element) {
        // A style may have fewer elements than the multiline; the lines beyond them stay ByBlock.
        const auto* own =
            static_cast<std::size_t>(element) < style.elements.size() ? &style.elements[element] : nullptr;
        // With four vertices an open multiline gets three lines per element and a closed one four,
        // the last leading back to vertex 0 through the remainder.
        for (std::size_t i = 0; i + (closed ? 0 : 1) < mitres.size(); ++i) {
            Record line =
                Piece(Type::Line, {{10, mitres[i][element]}, {11, mitres[(i + 1) % mitres.size()][element]}});
            if (own)
                line.Set(code::kColor, own->color).Set(code::kLinetype, own->linetype);
            pieces.push_back(std::move(line));
        }
    }
    if (style.flags & kShowsMitres) {
        // An open multiline shows mitres at its inner vertices only, since its ends are left to
        // the caps; a closed one shows them at every vertex.
        for (std::size_t i = closed ? 0 : 1; i + (closed ? 0 : 1) < mitres.size(); ++i)
            across(mitres[i]);
    }
    // The style asks for the cap, and the multiline's own flag can still suppress it.
    if (!closed && style.flags & kStartLine && !(flags & kNoStartCaps))
        across(mitres.front());
    if (!closed && style.flags & kEndLine && !(flags & kNoEndCaps))
        across(mitres.back());
    return pieces;
}

} // namespace

std::string WithToleranceSymbols(std::string_view text)
{
    // Font switches to the symbol font are dropped and the letters after them replaced:
    // "{\Fgdt;j}" becomes "{⌖}". Other font switches are kept and end the symbols.
    std::string shown;
    // Depth of the braces at which the symbol font began, or -1.
    int symbolsFrom = -1;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char character = text[i];
        if (character == '\\' && i + 1 < text.size() && (text[i + 1] == 'F' || text[i + 1] == 'f')) {
            // A switch without its semicolon takes in the rest of the text.
            const std::size_t end = std::min(text.find(';', i), text.size());
            const std::string_view font = text.substr(i + 2, end - i - 2);
            // Only the part before the first bar is the font's name; style options may follow it.
            const bool symbols = EqualsNoCase(font.substr(0, font.find('|')), "gdt");
            symbolsFrom = symbols ? depth : -1;
            if (!symbols)
                shown += text.substr(i, end + 1 - i);
            i = end;
            continue;
        }
        // Other escapes are copied whole, so that an escaped brace does not change the depth and
        // the letter of a code such as "\p" is not taken for a symbol.
        if (character == '\\' && i + 1 < text.size()) {
            shown += text.substr(i, 2);
            ++i;
            continue;
        }
        if (character == '{')
            ++depth;
        // The symbol font ends with the group in which it began. Begun at depth 1, it outlasts an
        // inner group that closes back to 1 and stops when the depth falls to 0.
        if (character == '}' && --depth < symbolsFrom)
            symbolsFrom = -1;
        const auto symbol =
            std::ranges::find(kToleranceSymbols, character, &std::pair<char, std::string_view>::first);
        if (symbolsFrom >= 0 && symbol != std::end(kToleranceSymbols))
            shown += symbol->second;
        else
            shown += character;
    }
    return shown;
}

std::vector<Record> AnnotationPieces(const Database& drawing, const Record& entity)
{
    if (entity.type != Type::OtherEntity)
        return {};
    if (EqualsNoCase(entity.otherType, "TOLERANCE"))
        return ToleranceFramePieces(drawing, entity);
    if (EqualsNoCase(entity.otherType, "MULTILEADER") || EqualsNoCase(entity.otherType, "MLEADER"))
        return MultileaderPieces(drawing, entity);
    if (EqualsNoCase(entity.otherType, "MLINE"))
        return MultilinePieces(drawing, entity);
    return {};
}

} // namespace host
