/*
 * Turns groups into pairs of lines, a right-aligned code and its value, and collects them in
 * m_bytes. Write picks the spelling by the kind of the group's code, and the public Write methods
 * for single values can be called directly. WriteCode hands a full buffer to the sink before it
 * starts a group, so pieces end between groups; the owner must call Flush after the last one.
 */
#include "host/formats/group_writer.h"

#include "host/formats/dxf_text.h"

#include <charconv>

namespace host {
namespace {

// A threshold and not a limit: it is checked only before a code, so a long value can make a piece
// larger.
constexpr std::size_t kPieceSize = std::size_t{128} * 1024;

// The shortest digits that read back as the same number.
class Digits {
public:
    template <class Number>
    explicit Digits(Number number) : m_end(std::to_chars(m_buffer, std::end(m_buffer), number).ptr)
    {
    }

    // The view points into this object, so it must be used while the object lives; a temporary
    // lasts to the end of the call that it is an argument of.
    std::string_view Text() const { return {m_buffer, m_end}; }

private:
    // Enough for the longest cases, 24 characters for a double and 20 for a 64-bit integer.
    char m_buffer[32];
    const char* m_end;
};

} // namespace

void GroupWriter::Write(const Group& group)
{
    const Value& value = group.value;
    const sds_kind kind = KindOfCode(group.code);
    // What a file held that is not of its code's kind goes back as it came.
    if (value.Holds<std::string>() && kind != sds_kind::string && kind != sds_kind::binary)
        return WriteText(group.code, value.Text());
    switch (kind) {
    case sds_kind::point: {
        // Undoes GroupReader::TakePoint: code 10 spreads to 10, 20 and 30, and a flat point gets
        // no Z, so that it reads back as flat.
        const Vec3 point = value.Point();
        WriteReal(group.code, point.x);
        WriteReal(group.code + 10, point.y);
        if (!group.flat)
            WriteReal(group.code + 20, point.z);
        return;
    }
    case sds_kind::real:
        return WriteReal(group.code, value.Real());
    case sds_kind::int16:
    case sds_kind::int32:
        return WriteInteger(group.code, value.Int64());
    case sds_kind::name:
        return WriteHandle(group.code, value.Pointer());
    case sds_kind::binary:
        return WriteBinary(group.code, value.Text());
    default:
        return WriteText(group.code, value.Text());
    }
}

void GroupWriter::Write(const Groups& groups)
{
    for (const Group& group : groups)
        Write(group);
}

void GroupWriter::WriteText(int code, std::string_view text)
{
    WriteCode(code);
    AppendEncodedText(m_bytes, text);
    m_bytes += '\n';
}

void GroupWriter::WriteHandle(int code, Handle handle)
{
    WriteLine(code, ToString(handle));
}

void GroupWriter::WriteReal(int code, double real)
{
    WriteLine(code, Digits(real).Text());
}

void GroupWriter::Flush()
{
    // The sink must use or copy the bytes during the call, for they are cleared right after it.
    m_sink(m_bytes);
    m_bytes.clear();
}

void GroupWriter::WriteCode(int code)
{
    if (m_bytes.size() >= kPieceSize)
        Flush();
    // Right-aligned in three places, as most writers have it; put together first, for there is one on every
    // other line.
    char line[16] = "  ";
    // The line begins with two blanks, of which the digits overwrite what they need: "  0", " 70",
    // "330", "1071".
    char* const digits = line + (code < 10 ? 2 : code < 100 ? 1 : 0);
    char* end = std::to_chars(digits, std::end(line) - 1, code).ptr;
    *end++ = '\n';
    m_bytes.append(line, end);
}

void GroupWriter::WriteLine(int code, std::string_view value)
{
    WriteCode(code);
    m_bytes.append(value).push_back('\n');
}

void GroupWriter::WriteInteger(int code, std::int64_t integer)
{
    WriteLine(code, Digits(integer).Text());
}

void GroupWriter::WriteBinary(int code, std::string_view bytes)
{
    constexpr std::string_view kHexadecimal = "0123456789ABCDEF";
    WriteCode(code);
    // Two digits per byte, high half first: 0x4A becomes "4A", as GroupReader::Binary expects.
    for (const unsigned char byte : bytes)
        m_bytes += {kHexadecimal[byte >> 4], kHexadecimal[byte & 0xF]};
    m_bytes += '\n';
}

} // namespace host
