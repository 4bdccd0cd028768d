/*
 * Converts one record between a file's flat list of groups and the host's Record. AssembleRecord
 * works in a fixed order: join split texts, decode, cut off the xdata, take out handle, owner and
 * attachments, turn angles into radians and check the counts. Groups are moved along the way
 * instead of copied, which leaves the caller's list hollow. WriteRecord goes the other way from
 * what FileForm gives, and its conversions have to mirror those of the reading.
 */
#include "host/formats/dxf_record.h"

#include "host/formats/dxf_text.h"
#include "host/formats/group_reader.h"
#include "platform/system/text.h"

#include <algorithm>
#include <utility>

namespace host {
namespace {

constexpr int kDimStyleHandleCode = 105;
constexpr int kTextChunkCode = 3;
constexpr const char* kUnpairedBraces = "组码 102 的括号不成对。";

// The groups that say how many of something follow in the same record.
constexpr std::pair<Type, int> kCounts[] = {
    {Type::LwPolyline, 90}, {Type::Spline, 72}, {Type::Spline, 73}, {Type::Spline, 74},   {Type::Leader, 76},
    {Type::Hatch, 78},      {Type::Hatch, 79},  {Type::Hatch, 91},  {Type::Hatch, 93},    {Type::Hatch, 95},
    {Type::Hatch, 96},      {Type::Hatch, 97},  {Type::Hatch, 98},  {Type::Linetype, 73},
};

int HandleCode(Type type)
{
    // In a DIMSTYLE group 5 names an arrow block, so its handle has a code of its own. Reading and
    // writing both ask here.
    return type == Type::DimStyle ? kDimStyleHandleCode : code::kHandle;
}

void CheckCounts(const Record& record)
{
    for (const auto& [type, code] : kCounts) {
        if (type != record.type)
            continue;
        for (const Group& group : record.groups) {
            const long long count = group.code == code ? group.value.Int64() : 0;
            // Something counted takes at least one group, so a count above the number of groups
            // cannot be true: 5000 paths in a HATCH of 40 groups throw. This is only an upper
            // bound, which keeps later code from looping or reserving by an absurd number.
            if (count < 0 || count > std::ssize(record.groups))
                throw DrawingError(Format("%s 中的个数 %lld 与内容不符。", NameOfType(type).data(), count));
        }
    }
}

// A writer may cut a long text in the middle of a character or an escape, so it is joined before decoding.
void JoinTextChunks(Groups& groups)
{
    const auto last = std::ranges::find(groups, code::kText, &Group::code);
    // Without a closing group 1 the chunks stay as they are.
    if (last == groups.end())
        return;
    const auto isChunk = [](const Group& group) { return group.code == kTextChunkCode; };
    std::string text;
    for (const Group& group : std::span(groups.begin(), last)) {
        if (isChunk(group))
            text += group.value.Text();
    }
    // Set before the erase, which moves the groups behind the chunks. Groups 3 AB, 3 CD and 1 EF
    // become a single 1 ABCDEF.
    last->value = text + last->value.Text();
    groups.erase(std::remove_if(groups.begin(), last, isChunk), last);
}

// Takes handle, owner and attachments from the groups before the first subclass marker. Gives the rest, moved
// to the end of the span.
std::span<Group> TakeIdentity(std::span<Group> groups, FileRecord& result)
{
    // Behind the first subclass marker the same codes can mean something else, so the search for
    // handle and owner ends there.
    const auto body = std::ranges::find(groups, code::kSubclass, &Group::code);
    auto kept = groups.begin();
    bool attached = false;
    bool owned = false;
    for (auto group = groups.begin(); group != body; ++group) {
        const bool isBrace = group->code == code::kAttachment;
        // Outside a pair only an opening brace may come, and inside only the closing one, so
        // nested pairs are refused.
        if (isBrace && (attached ? group->value.Text() != "}" : !group->value.Text().starts_with('{')))
            throw DrawingError(kUnpairedBraces);
        if (isBrace || attached) {
            attached ^= isBrace;
            // Both braces are kept along with what they enclose, so WriteRecord can put the
            // attachments back as they are.
            result.record.attachments.push_back(std::move(*group));
        } else if (group->code == HandleCode(result.record.type) && !result.handle) {
            result.handle = ParseHandle(Trim(group->value.Text()));
            // The first owner group alone is taken, and later ones stay in the record. `owned`
            // changes only when the code fits, because && stops before the exchange.
            result.badHandle = !result.handle;
        } else if (group->code == code::kOwner && !std::exchange(owned, true)) {
            result.owner = group->value.Pointer();
            result.ownerName = group->value.Text();
        } else {
            // `kept` never passes `group`, so the groups that stay close up in their order and the
            // hollow ones drift behind them.
            std::iter_swap(kept++, group);
        }
    }
    if (attached)
        throw DrawingError(kUnpairedBraces);
    // Closes the gap before the marker. From 5, 8, 330, 62, 100 the loop makes 8, 62 and two
    // hollow groups, and the rotation puts the hollow ones first. The span then begins at 8 and
    // runs on through 100.
    return {std::rotate(groups.begin(), kept, body), groups.end()};
}

Groups MovedFrom(std::span<Group> groups)
{
    return {std::move_iterator(groups.begin()), std::move_iterator(groups.end())};
}

} // namespace

void DecodeTexts(Groups& groups, TextDecoder& decoder)
{
    for (Group& group : groups) {
        // Binary groups hold digits and not text. Plain texts would come out unchanged, so they
        // are spared the decoder.
        if (group.value.Holds<std::string>() && KindOfCode(group.code) != sds_kind::binary &&
            !IsPlainText(group.value.Text()))
            group.value = decoder.Decode(group.value.Text());
    }
}

FileRecord AssembleRecord(Record emptyRecord, Groups& groups, TextDecoder& decoder)
{
    FileRecord result{std::move(emptyRecord), {}, {}, {}, false};
    Record& record = result.record;
    // Only in an MTEXT does group 3 carry pieces of the text in group 1.
    if (record.type == Type::MText)
        JoinTextChunks(groups);
    DecodeTexts(groups, decoder);

    // Xdata runs from the first application name to the end of the record. Without one, the span
    // is empty.
    const auto xdata = std::ranges::find(groups, code::kApplication, &Group::code);
    record.xdata = MovedFrom({xdata, groups.end()});
    record.groups = MovedFrom(TakeIdentity({groups.begin(), xdata}, result));
    for (Group& group : record.groups) {
        if (HoldsRadians(record.type, group.code))
            group.value = Radians(group.value.Real());
    }
    // Comes after the sorting, so attachments and xdata do not raise the limit for the counts.
    CheckCounts(record);
    return result;
}

void WriteRecord(const Database& drawing, const Object& object, GroupWriter& out)
{
    // `record` may refer to this, so it has to live until the last group is written.
    Record scratch(object.type);
    const Record& record = FileForm(drawing, object, scratch);
    const bool nameComesFirst = record.type == Type::Table;

    out.WriteText(kTypeCode, record.TypeName());
    // A TABLE has its name ahead of its handle, and the loop below leaves that group out so that
    // it is not written twice.
    if (nameComesFirst)
        out.WriteText(code::kName, record.Name());
    out.WriteHandle(HandleCode(record.type), object.GetHandle());
    out.Write(record.attachments);
    // An object without an owner gets a null handle, so the group is always there.
    out.WriteHandle(code::kOwner, object.Owner() ? object.Owner()->GetHandle() : Handle());
    for (const Group& group : record.groups) {
        if (HoldsRadians(record.type, group.code))
            out.WriteReal(group.code, Degrees(group.value.Real()));
        else if (!nameComesFirst || group.code != code::kName)
            out.Write(group);
    }
    out.Write(record.xdata);
}

} // namespace host
