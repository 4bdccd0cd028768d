/*
 * Puts a record's groups into the order of its layout, supplies defaults and derives the groups
 * that depend on others. Deal hands each group to a row, to the body or to the embedded part, and
 * LayOut writes these out again row by row. Conform stores that result between two rounds of
 * adjustments, while CompleteGroups only returns it. KeepUnmentionedGroups deals two records by
 * one layout and compares them. What Deal returns points into the record, so the record's groups
 * must stay in place while it is read.
 */
#include "host/drawing/layout.h"

#include "platform/system/text.h"

#include <algorithm>
#include <utility>

namespace host {
namespace {

using enum LayoutRow::Use;

constexpr int kTextChunk = 3;
constexpr int kTextDirection = 11;

// A record's groups, dealt out to the rows of its layout.
struct Dealt {
    // One place for each row of the layout, null while no group has claimed it.
    std::vector<const Group*> byRow;
    std::vector<const Group*> body;
    std::span<const Group> embedded; // from 101 on, where codes start to mean something else
};

// For these types the layout does not cover everything, so markers that it lacks are content and
// must stay where they stand.
bool HasOpenBody(Type type)
{
    return type == Type::OtherEntity || type == Type::OtherObject || type == Type::XRecord;
}

// LayOut writes the layout's own markers anew, so a given one may be dropped; one with another
// name belongs to the body.
bool IsMarkerOf(const Layout& layout, const Group& group)
{
    return std::ranges::any_of(layout, [&](const LayoutRow& row) {
        return row.use == Marker && group.code == row.code && group.value == row.initial;
    });
}

// Takes the first free row of that code, so repeated codes fill their rows in turn: an attribute's
// first 280 goes to the first such row, its second to the next, and a third is refused.
bool Claim(Dealt& dealt, const Layout& layout, const Group& group)
{
    for (std::size_t row = 0; row < layout.size(); ++row) {
        if (layout[row].code == group.code && layout[row].use != Marker && !dealt.byRow[row]) {
            dealt.byRow[row] = &group;
            return true;
        }
    }
    return false;
}

// Of two groups for one value the later holds, as when a module appends a colour to an entity's list.
bool Overrule(Dealt& dealt, const Record& record, const Layout& layout, const Group& group)
{
    if (!IsEntity(record.type) || !IsCommonEntityCode(group.code))
        return false;
    // FindRow gives null for a code without a row, so this relies on each entity's layout
    // containing the common rows. Of 62 given as 1 and then as 3, Claim has placed the 1 and the 3
    // replaces it.
    dealt.byRow[FindRow(layout, group.code) - layout.data()] = &group;
    return true;
}

Dealt Deal(const Record& record, const Layout& layout)
{
    Dealt dealt{std::vector<const Group*>(layout.size()), {}, {}};
    bool inOpenBody = false;
    for (const Group& group : record.groups) {
        if (group.code == code::kEmbeddedObject) {
            dealt.embedded = {&group, record.groups.data() + record.groups.size()};
            break;
        }
        const bool isMarker = group.code == code::kSubclass;
        // Records without an open body lose all markers here and get them back from the layout. In
        // the others, the first marker that the layout lacks opens the body, and nothing after it
        // is sorted into rows.
        if (isMarker && !inOpenBody && (!HasOpenBody(record.type) || IsMarkerOf(layout, group)))
            continue;
        if (!inOpenBody && (Claim(dealt, layout, group) || Overrule(dealt, record, layout, group)))
            continue;
        // In a body of unknown make any code may mean anything.
        inOpenBody = inOpenBody || isMarker || record.type == Type::XRecord;
        dealt.body.push_back(&group);
    }
    return dealt;
}

// A Listed 60 of 0 is left out without `withListed` and written with it, whether or not the record
// gave it. An Optional row without a group writes nothing either way.
Groups LayOut(const Record& record, bool withListed)
{
    const Layout& layout = LayoutOf(record);
    Dealt dealt = Deal(record, layout);
    Groups groups;
    groups.reserve(layout.size() + dealt.body.size());
    // Empties the body as it writes it, so the call after the loop adds something only when the
    // layout has no Body row.
    const auto takeBody = [&] {
        for (const Group* group : std::exchange(dealt.body, {}))
            groups.push_back(*group);
    };

    for (std::size_t index = 0; index < layout.size(); ++index) {
        const LayoutRow& row = layout[index];
        const Group* given = dealt.byRow[index];
        if (row.use == Body)
            takeBody();
        else if (given && (withListed || row.use != Listed || given->value != row.initial))
            groups.push_back(*given);
        else if (row.use == Marker || row.use == Required || (row.use == Listed && withListed))
            groups.emplace_back(row.code, row.initial);
    }
    takeBody();
    groups.insert(groups.end(), dealt.embedded.begin(), dealt.embedded.end());
    return groups;
}

void SimplifyMText(Record& text)
{
    std::string content;
    std::optional<double> rotation;
    Groups kept;
    bool embedded = false;
    // The normal is looked up in the record itself and may follow the direction, so text.groups
    // must stay whole until this loop has ended.
    for (Group& group : text.groups) {
        embedded = embedded || group.code == code::kEmbeddedObject;
        if (!embedded && group.code == kTextChunk)
            content += group.value.Text();
        else if (!embedded && group.code == kTextDirection)
            rotation = AngleOf(WorldToOcs(text.Point(code::kNormal)).MapVector(group.value.Point()));
        else
            kept.push_back(group);
    }
    text.groups = std::move(kept);
    // The chunks precede the last part: 3 "ab", 3 "cd" and 1 "e" become "abcde".
    if (!content.empty())
        text.Set(code::kText, content + text.Text(code::kText));
    // A direction wins over a rotation that was given as well.
    if (rotation)
        text.Set(code::kRotation, *rotation);
}

// The 71 and 72 of an attribute of several lines must not be taken for those that mirror and justify its
// text.
void SpellOutTextFlags(Record& attribute)
{
    Groups& groups = attribute.groups;
    for (const int flags : {71, 72}) {
        // Searched again for each flag, as the insertion invalidates iterators. A flag found only
        // behind this marker, or not at all, gets a 0 before it, so that the first one is the
        // text's own.
        const auto ownPart = std::ranges::find_if(groups, [](const Group& group) {
            return group.code == code::kSubclass && group.value.Text().starts_with("AcDbAttribute");
        });
        if (ownPart != groups.end() && std::ranges::find(groups, flags, &Group::code) > ownPart)
            groups.insert(ownPart, {flags, 0});
    }
}

// Replaces whatever count was given: three groups 10 in a polyline set its 90 to 3.
void Count(Record& record, int countedCode, int counterCode)
{
    record.Set(counterCode, std::ranges::count(record.groups, countedCode, &Group::code));
}

void FlattenPoints(std::span<Group> groups)
{
    for (Group& group : groups) {
        // The normal and later codes keep their z; a point (3, 4, 5) becomes (3, 4, 0).
        if (group.value.Holds<Vec3>() && group.code < code::kNormal) {
            const Vec3 point = group.value.Point();
            group = {group.code, Vec3{point.x, point.y, 0}, true};
        }
    }
}

// R12 has no subclass markers, and those of its remaining entity types follow from their names.
void MarkSubclass(Record& entity)
{
    const auto own = std::ranges::find_if(entity.groups, [](const Group& group) {
        return !IsCommonEntityCode(group.code) && group.value != Value("AcDbEntity");
    });
    // A count of 1 means that only the marker from LayOut is there. SHAPE then gets "AcDbShape"
    // before its first own group.
    if (std::ranges::count(entity.groups, code::kSubclass, &Group::code) == 1 && !entity.otherType.empty())
        entity.groups.insert(own, {code::kSubclass, "AcDb" + entity.otherType.substr(0, 1) +
                                                        ToLower(entity.otherType.substr(1))});
}

// Sets the groups that follow from others.
void Derive(Record& record)
{
    switch (record.type) {
    case Type::LwPolyline:
        Count(record, 10, 90);
        FlattenPoints(record.groups);
        break;
    case Type::Leader:
        Count(record, 10, 76);
        break;
    case Type::Spline:
        Count(record, 40, 72);
        Count(record, 10, 73);
        Count(record, 11, 74);
        break;
    case Type::Linetype:
        Count(record, 49, 73);
        break;
    case Type::Hatch:
        // Starts at the normal to spare the 10 before it, whose z is the elevation; this needs the
        // order that LayOut has made.
        FlattenPoints({std::ranges::find(record.groups, code::kNormal, &Group::code), record.groups.end()});
        break;
    case Type::Block:
        record.Set(3, record.Name());
        break;
    case Type::OtherEntity:
        MarkSubclass(record);
        break;
    default:
        break;
    }
}

void CopyIfMissing(Record& record, int from, int to)
{
    if (!record.Has(to))
        record.Set(to, record.Point(from));
}

} // namespace

void Simplify(Record& record)
{
    if (record.type == Type::MText)
        SimplifyMText(record);
    else if ((record.type == Type::AttDef || record.type == Type::Attrib) &&
             record.Has(code::kEmbeddedObject))
        SpellOutTextFlags(record);
}

// The order matters: points are copied before LayOut, which would otherwise fill a missing 13 or
// 11 with the origin, and Derive comes last because it needs the defaults and markers in place.
void Conform(Record& record)
{
    Simplify(record);
    if (record.type == Type::Solid || record.type == Type::Trace || record.type == Type::Face)
        CopyIfMissing(record, 12, 13);
    if (record.type == Type::Text || record.type == Type::AttDef || record.type == Type::Attrib)
        CopyIfMissing(record, 10, 11);
    record.groups = LayOut(record, false);
    Derive(record);
    record.groups.shrink_to_fit();
}

Groups CompleteGroups(const Record& record)
{
    return LayOut(record, true);
}

// Both are dealt by the layout of `stored`, so that one index means the same row in each, even if
// the change alters the flags that choose a layout.
void KeepUnmentionedGroups(Record& changed, const Record& stored)
{
    const Layout& layout = LayoutOf(stored);
    const Dealt old = Deal(stored, layout);
    const Dealt given = Deal(changed, layout);
    Groups before;
    for (std::size_t row = 0; row < layout.size(); ++row) {
        if (old.byRow[row] && !given.byRow[row])
            before.push_back(*old.byRow[row]);
    }
    if (given.body.empty()) {
        for (const Group* group : old.body)
            changed.groups.push_back(*group);
    }
    if (given.embedded.empty())
        changed.groups.insert(changed.groups.end(), old.embedded.begin(), old.embedded.end());
    // These go in front because an XRecord's 280 behind the body would be taken for a part of it.
    changed.groups.insert(changed.groups.begin(), before.begin(), before.end());
}

} // namespace host
