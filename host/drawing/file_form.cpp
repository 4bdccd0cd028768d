/*
 * Turns the objects of a drawing into the records that a saved file holds, and picks the objects
 * to save beside the tables. FileForm gives back the object itself if it can go out unchanged, or
 * else an adapted copy; the drawing is only read. One test, IsSaved, serves both the list of
 * objects and the entries of a dictionary, so the two agree.
 */
#include "host/drawing/file_form.h"

#include "host/drawing/groups.h"
#include "host/drawing/hatch_transform.h"
#include "host/drawing/standard_content.h"
#include "host/drawing/variables.h"

#include <algorithm>

namespace host {
namespace {

constexpr std::size_t kTextChunkSize = 250;
constexpr int kGroupMember = 340;
constexpr int kPlotStyle = 390;

// Other programs take a group without members for damage.
bool IsSaved(const Database& drawing, const Object& object)
{
    // The topmost owner decides. An entry of an entity's extension dictionary leads through the
    // entity and its block to a table, and is therefore kept.
    const Object* top = &object;
    while (top->Owner())
        top = top->Owner();
    // An object of unknown type may be meant to have no owner.
    const bool isKept =
        top == &drawing.NamedObjects() || top->type == Type::Table || top->type == Type::OtherObject;
    return !object.IsErased() && isKept &&
           (object.type != Type::Group || !MembersOf(drawing, object).empty());
}

Groups AttachmentsOf(const Database& drawing, const Object& object)
{
    static const Group opening{code::kAttachment, "{ACAD_REACTORS"};
    Groups reactors;
    // The groups come from the drawing's own index, not from the stored list, whose pointers to
    // groups are dropped below.
    for (const Object* group : drawing.GroupsOf(object.GetHandle()))
        reactors.emplace_back(code::kOwner, group->GetHandle());

    Groups others;
    bool inReactors = false;
    for (const Group& group : object.attachments) {
        const Object* target = drawing.Find(group.value.Pointer());
        // Within the reactor list only pointers to living objects other than groups survive. The
        // marks around it are dropped too and made again below if anything is left to list.
        if (!inReactors && group != opening)
            others.push_back(group);
        else if (target && target->type != Type::Group)
            reactors.push_back(group);
        // The state changes after the group is sorted, so the closing mark still counts as part of
        // the list and goes with it.
        if (group.code == code::kAttachment)
            inReactors = group == opening;
    }
    if (!reactors.empty()) {
        reactors.insert(reactors.begin(), opening);
        reactors.emplace_back(code::kAttachment, "}");
    }
    reactors.insert(reactors.end(), others.begin(), others.end());
    return reactors;
}

void ListEntries(const Database& drawing, const Object& dictionary, Record& form)
{
    const int pointerCode = dictionary.Int(280) ? 360 : 350; // whether it owns them hard
    for (const Object& entry : dictionary.Children()) {
        if (IsSaved(drawing, entry)) {
            form.groups.emplace_back(3, entry.Key());
            form.groups.emplace_back(pointerCode, entry.GetHandle());
        }
    }
}

Groups TableHead(const Object& table)
{
    int count = 0;
    for ([[maybe_unused]] const Object& record : table.Children())
        ++count;
    constexpr int kMaxCount = 32767;
    // The count stops at the limit: a table of 40000 records states 32767.
    Groups groups{
        {code::kName, table.Name()}, {code::kSubclass, "AcDbSymbolTable"}, {70, std::min(count, kMaxCount)}};
    if (table.Name() == NameOfType(Type::DimStyle))
        groups.emplace_back(code::kSubclass, "AcDbDimStyleTable");
    return groups;
}

bool EndsWithCaret(std::string_view text)
{
    // Trailing blanks are ignored, so a caret followed by two blanks counts. Text of blanks alone
    // leaves an empty string, which does not.
    return text.substr(0, text.find_last_not_of(' ') + 1).ends_with('^');
}

// No piece ends inside a character, or with a caret, which belongs to the next character but for blanks.
void CutText(Record& text)
{
    std::string_view rest = text.Text(code::kText);
    Groups pieces;
    // Plain text of 600 bytes without carets gives two pieces of 250 and leaves 100 for the text
    // group.
    while (rest.size() > kTextChunkSize) {
        std::size_t size = kTextChunkSize;
        // A byte of the form 10xxxxxx after the cut continues a UTF-8 character, so the cut moves
        // back. It stops at 1, so every round takes something away and the loop ends.
        while (size > 1 && ((rest[size] & 0xC0) == 0x80 || EndsWithCaret(rest.substr(0, size))))
            --size;
        pieces.emplace_back(3, rest.substr(0, size));
        rest.remove_prefix(size);
    }
    text.Set(code::kText, rest);
    // The pieces go right before the text group, which holds the end of the text.
    text.groups.insert(std::ranges::find(text.groups, code::kText, &Group::code), pieces.begin(),
                       pieces.end());
}

void DropOldGroups(const Database& drawing, Record& dimStyle)
{
    // The names are resolved before any group is removed, while the record is still whole.
    ResolveArrowNames(drawing, dimStyle);
    for (const int code : {5, 6, 7, 270, 287})
        dimStyle.Remove(code);
    std::erase_if(dimStyle.groups, [&](const Group& group) {
        return group.value.Holds<Handle>() && !drawing.Find(group.value.Pointer());
    });
}

void GivePlotStyle(const Database& drawing, Record& layer)
{
    constexpr int kDefaultEntry = 340;
    const Object* styles = drawing.NamedObjects().Child(kPlotStylesKey);
    // A layer whose plot style exists keeps it. The default is given only if it exists itself;
    // otherwise the layer stays as it is.
    if (styles && !drawing.Find(layer.Pointer(kPlotStyle)) && drawing.Find(styles->Pointer(kDefaultEntry)))
        layer.Set(kPlotStyle, styles->Pointer(kDefaultEntry));
}

// A hatch whose boundary has gone follows nothing any more.
bool HasLostBoundary(const Database& drawing, const Object& object)
{
    return std::ranges::any_of(BoundaryOf(object), [&](Handle edge) { return !drawing.Find(edge); });
}

} // namespace

// The result refers either to the object or to the scratch record, so it holds only until either
// changes, as the scratch does at the next call that needs it.
const Record& FileForm(const Database& drawing, const Object& object, Record& scratch)
{
    const bool isLongText = object.type == Type::MText && object.Text(code::kText).size() > kTextChunkSize;
    Groups attachments = AttachmentsOf(drawing, object);
    const bool hasLostBoundary = HasLostBoundary(drawing, object);
    // Only entities can take this short way; tables, dictionaries and other objects are always
    // copied.
    if (IsEntity(object.type) && !isLongText && !hasLostBoundary && attachments == object.attachments)
        return object;

    scratch = object;
    scratch.attachments = std::move(attachments);
    switch (object.type) {
    case Type::MText:
        CutText(scratch);
        break;
    case Type::Hatch:
        if (hasLostBoundary)
            Dissociate(scratch);
        break;
    case Type::Layer:
        GivePlotStyle(drawing, scratch);
        break;
    case Type::DimStyle:
        DropOldGroups(drawing, scratch);
        break;
    case Type::Table:
        // The groups of a table are replaced outright, whereas a dictionary keeps its own and has
        // its entries appended.
        scratch.groups = TableHead(object);
        break;
    case Type::Dictionary:
        ListEntries(drawing, object, scratch);
        break;
    case Type::Group:
        std::erase_if(scratch.groups, [&](const Group& group) {
            return group.code == kGroupMember && !drawing.Find(group.value.Pointer());
        });
        break;
    default:
        break;
    }
    return scratch;
}

std::vector<const Object*> ObjectsToSave(const Database& drawing)
{
    // The named object dictionary comes first and is skipped in the loop, so it is not listed
    // twice. The others follow in the order of their index.
    std::vector<const Object*> objects{&drawing.NamedObjects()};
    for (std::size_t index = 0; index < drawing.ObjectCount(); ++index) {
        const Object* object = drawing.AtIndex(index);
        if (object && object->type > Type::Table && object != objects.front() && IsSaved(drawing, *object))
            objects.push_back(object);
    }
    return objects;
}

} // namespace host
