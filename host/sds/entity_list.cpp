/*
 * Turns stored objects into the result-buffer lists that modules read, and such lists back into
 * records. On the way out a list is put together in a fixed order: identity, groups, the entries
 * of a dictionary, and the extended data that was asked for. On the way back the nodes that only
 * say where the object stands are left out, and the rest is sorted into groups and extended data
 * by code. Both ways share the helper that picks the handle's code, so that they agree on which
 * node is the handle.
 */
#include "host/sds/entity_list.h"

#include "host/drawing/layout.h"
#include "host/drawing/wildcard.h"
#include "host/sds/resbuf_chain.h"
#include "platform/system/text.h"

namespace host {
namespace {

constexpr int kEntryKey = 3;
constexpr int kEntryPointer = 350;

// In a DIMSTYLE, 5 is the name of an arrow.
int HandleCodeOf(Type type)
{
    return type == Type::DimStyle ? 105 : code::kHandle;
}

// The name, type and handle come first. The groups that hold the object and its owner follow under
// one and the same code, the owner last.
void AppendIdentity(ResbufChain& list, const Database& drawing, const Object& object,
                    std::string_view typeName)
{
    list.Append(kOwnName, object.GetHandle());
    list.Append(0, typeName);
    list.Append(HandleCodeOf(object.type), ToString(object.GetHandle()));
    for (const Object* group : drawing.GroupsOf(object.GetHandle()))
        list.Append(code::kOwner, group->GetHandle());
    if (object.Owner())
        list.Append(code::kOwner, object.Owner()->GetHandle());
}

// In a polyline the stored widths and bulges are skipped and written again after each vertex, so
// that every vertex shows all three: 10, 40, 41, 42, 10, 40, 41, 42, even if the record holds only
// one bulge.
void AppendGroups(ResbufChain& list, const Record& record)
{
    const bool isPolyline = record.type == Type::LwPolyline;
    const auto vertices = isPolyline ? VerticesOf(record) : std::vector<PolylineVertex>{};
    auto vertex = vertices.begin();
    for (const Group& group : CompleteGroups(record)) {
        if (isPolyline && 40 <= group.code && group.code <= 42)
            continue;
        list.Append(group.code, group.value);
        // `vertices` is taken to follow the order of the 10 groups. The check of the iterator
        // covers a 10 that has no vertex left.
        if (isPolyline && group.code == 10 && vertex != vertices.end()) {
            list.Append(40, vertex->startWidth);
            list.Append(41, vertex->endWidth);
            list.Append(42, vertex++->bulge);
        }
    }
}

void AppendEntries(ResbufChain& list, const Object& dictionary)
{
    for (const Object& entry : dictionary.Children()) {
        list.Append(kEntryKey, entry.Key());
        list.Append(kEntryPointer, entry.GetHandle());
    }
}

// Nodes that are not strings are passed over, and a null list asks for no application.
bool IsAskedFor(std::string_view application, const resbuf* patterns)
{
    for (const resbuf* node = patterns; node; node = node->rbnext) {
        if (sds_kindof(node->restype) == sds_kind::string &&
            MatchesWildcard(application, ValueOf(*node).Text()))
            return true;
    }
    return false;
}

void AppendXData(ResbufChain& list, const Record& record, const resbuf* applications)
{
    // `wanted` holds from one application name to the next. The mark is written once, just before
    // the first wanted group, so a list without wanted data has no mark either.
    bool wanted = false;
    bool marked = false;
    for (const Group& group : record.xdata) {
        if (group.code == code::kApplication)
            wanted = IsAskedFor(group.value.Text(), applications);
        if (wanted && !std::exchange(marked, true))
            list.Append(kXDataMark);
        if (wanted)
            list.Append(group.code, group.value);
    }
}

Record EmptyRecordFor(const resbuf* list, Type otherwise)
{
    const resbuf* node = list;
    while (node && node->restype != 0 && node->restype != RTDXF0)
        node = node->rbnext;
    // The type converts to a record that has no groups yet.
    if (!node)
        return otherwise;
    const std::string typeName = ValueOf(*node).Text();
    // An unknown name becomes an entity only where the caller expects one, and a plain object
    // elsewhere. The name itself is kept in capitals, so that TypeName can still tell it.
    Record record(TypeNamed(typeName, otherwise == Type::OtherEntity ? otherwise : Type::OtherObject));
    if (record.TypeName().empty())
        record.otherType = ToUpper(typeName);
    return record;
}

// Whether the node tells where the object stands in its drawing, which a list cannot change.
bool IsAboutPlace(const Record& record, int code)
{
    // RecordOf calls this while it fills the record, so having no groups yet means that the list
    // is still in its head.
    const bool inHead = record.groups.empty();
    // An XRECORD or an object of unknown type may hold handle and owner codes as data. In such a
    // list the owner in the head is dropped, while the same code after the first kept group stays.
    const bool hasOpenBody = record.type == Type::XRecord || record.TypeName() == record.otherType;
    if (code == HandleCodeOf(record.type))
        return inHead || !hasOpenBody;
    if (code == code::kOwner)
        return inHead || !(hasOpenBody || record.type == Type::Hatch);
    // ListOf adds the entries of a dictionary from its children, so they are not taken back as
    // groups.
    if (record.type == Type::Dictionary && (code == kEntryKey || sds_kindof(code) == sds_kind::name))
        return true;
    return code == kOwnName || code == kFirstEntity || code == kXDataMark || code == 0 || code == RTDXF0;
}

} // namespace

resbuf* ListOf(const Database& drawing, const Object& object, const resbuf* applications)
{
    // Modules know a block by its record, but see the groups of its BLOCK.
    const bool isBlock = object.type == Type::BlockRecord;
    const Object& shown = isBlock ? object.BlockBegin() : object;
    ResbufChain list;
    // The name and handle are those of the block's record, while the type name is that of its
    // BLOCK.
    AppendIdentity(list, drawing, object, shown.TypeName());
    AppendGroups(list, shown);
    if (isBlock && object.FirstChild())
        list.Append(kFirstEntity, object.FirstChild()->GetHandle());
    if (object.type == Type::Dictionary)
        AppendEntries(list, object);
    AppendXData(list, shown, applications);
    // The caller owns the list from here on.
    return list.Release();
}

Record RecordOf(const resbuf* list, Type otherwise)
{
    Record record = EmptyRecordFor(list, otherwise);
    for (const resbuf* node = list; node; node = node->rbnext) {
        if (IsAboutPlace(record, node->restype))
            continue;
        Value value = ValueOf(*node);
        // Codes from RTNONE on and negative ones are no group codes. The special codes that a list
        // may contain were skipped above, so whatever arrives here with such a code is an error.
        if (value.IsEmpty() || node->restype < 0 || node->restype >= RTNONE)
            throw DrawingError(Format("记录不能容纳类型为 %d 的这个值。", node->restype));
        (node->restype >= 1000 ? record.xdata : record.groups).emplace_back(node->restype, std::move(value));
    }
    return record;
}

} // namespace host
