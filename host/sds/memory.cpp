// Host memory and result buffers.
#include "host/include/sds.h"
#include "host/sds/names.h"
#include "host/sds/resbuf_chain.h"

#include <cstdlib>
#include <cstring>

namespace {

// Goes up in sds_newrb and down in sds_relrb, so a node must be made and released through these
// two or the count drifts.
std::size_t liveResbufs = 0;

// Copies the argument only if it holds exactly the wanted type; otherwise the member stays as it
// was and the answer is false.
template <class Wanted, class Member>
bool Take(const sds_arg& argument, Member& member)
{
    const Wanted* value = std::get_if<Wanted>(&argument.value);
    if (value)
        member = static_cast<Member>(*value);
    return value != nullptr;
}

// The node gets its own copy of a string or of binary data.
bool Assign(resbuf& node, const sds_arg& argument)
{
    sds_value& value = node.resval;
    switch (sds_kindof(node.restype)) {
    case sds_kind::point:
        return Take<sds_point>(argument, value.rpoint);
    case sds_kind::real:
        // A whole number is welcome where a real is expected: 5L is stored as 5.0.
        return Take<double>(argument, value.rreal) || Take<long>(argument, value.rreal);
    case sds_kind::int16:
        return Take<long>(argument, value.rint);
    case sds_kind::int32:
        return Take<long>(argument, value.rlong);
    case sds_kind::name:
        return Take<sds_name>(argument, value.rlname);
    case sds_kind::string: {
        const char* text = nullptr;
        Take<const char*>(argument, text);
        // A missing text leaves a null pointer in the node, which can still be released.
        value.rstring = sds_strdup(text);
        return text != nullptr;
    }
    case sds_kind::binary: {
        sds_binary data{};
        // A negative length would turn into a huge size in the cast below. Null bytes are accepted
        // only with length 0.
        if (!Take<sds_binary>(argument, data) || data.length < 0 || (data.length > 0 && !data.bytes))
            return false;
        value.rbinary = host::CopyBinary({data.bytes, static_cast<std::size_t>(data.length)});
        return true;
    }
    default:
        return false;
    }
}

// Types that stand alone in an argument list, with no value behind them. RTDXF0 lies in the range
// but is followed by a value.
bool HasNoValue(long type)
{
    return type == host::kXDataMark || (RTVOID <= type && type <= RTT && type != RTDXF0);
}

} // namespace

std::size_t host::LiveResbufCount()
{
    return liveResbufs;
}

sds_binary host::CopyBinary(std::string_view bytes)
{
    // The copy belongs to the caller; inside a node, sds_relrb frees it.
    const sds_binary copy{static_cast<int>(bytes.size()), static_cast<char*>(sds_malloc(bytes.size()))};
    bytes.copy(copy.bytes, bytes.size());
    return copy;
}

void* sds_malloc(std::size_t size)
{
    return std::malloc(size);
}

void* sds_realloc(void* block, std::size_t size)
{
    return std::realloc(block, size);
}

void sds_free(void* block)
{
    std::free(block);
}

char* sds_strdup(const char* text)
{
    // strdup takes its memory from malloc, so sds_free can release it.
    return text ? strdup(text) : nullptr;
}

resbuf* sds_newrb(int type)
{
    ++liveResbufs;
    return new resbuf{nullptr, static_cast<short>(type), {}};
}

int sds_relrb(resbuf* list)
{
    while (list) {
        // The type decides what is freed, so a node's restype must go on matching the value it
        // holds.
        if (sds_kindof(list->restype) == sds_kind::string)
            sds_free(list->resval.rstring);
        else if (sds_kindof(list->restype) == sds_kind::binary)
            sds_free(list->resval.rbinary.bytes);
        // The list moves on to the next node before the old one is deleted, since the link is read
        // from that node.
        delete std::exchange(list, list->rbnext);
        --liveResbufs;
    }
    return RTNORM;
}

// Reads types and values in turn until 0, RTNONE or the end. RTDXF0, "LINE", 8, "0", 0 gives two
// nodes, of types 0 and 8. A type that is no long, or a missing or unsuitable value, makes the
// result null.
resbuf* sds_buildlist_args(std::span<const sds_arg> args)
{
    host::ResbufChain chain;
    for (auto argument = args.begin(); argument != args.end(); ++argument) {
        long type = 0;
        if (!Take<long>(*argument, type))
            return nullptr;
        if (type == 0 || type == RTNONE)
            break;
        // A plain 0 ends the list, so type 0 itself has to be written as RTDXF0.
        resbuf& node = chain.Append(type == RTDXF0 ? 0 : static_cast<int>(type));
        if (!HasNoValue(type) && (++argument == args.end() || !Assign(node, *argument)))
            return nullptr;
    }
    return chain.Release();
}
