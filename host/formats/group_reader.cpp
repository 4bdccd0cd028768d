/*
 * Reads a DXF stream as pairs of lines, a code and a value, and keeps one group of lookahead in
 * m_code and m_value. Advance loads that group; the Peek and Take methods look at it, turn its
 * value into the type that the code calls for, and then advance. The value is a view into the read
 * buffer, so it has to be converted or copied before the next Advance. When the input runs out
 * between groups, an EOF group is put in its place once.
 */
#include "host/formats/group_reader.h"

#include "platform/system/text.h"

#include <charconv>
#include <limits>
#include <utility>

namespace host {
namespace {

constexpr int kCommentCode = 999;
constexpr int kLastCode = 1071;

std::string_view WithoutBlanks(std::string_view text)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

template <class Number, class... Base>
std::optional<Number> Parse(std::string_view text, Base... base)
{
    // Blanks around a number are allowed, and from_chars takes a minus but no plus, so a leading
    // plus is removed by hand: " +5 " gives 5.
    text = WithoutBlanks(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    // The whole text must be used up: "12abc" stops at the a and gives nothing, and so does an
    // empty text.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

bool Holds64Bits(int code)
{
    // Integer() exempts these codes from its 32-bit range.
    return code >= 160 && code <= 169;
}

} // namespace

std::optional<double> ParseReal(std::string_view text)
{
    const std::optional<double> real = Parse<double>(text);
    // from_chars also accepts "inf" and "nan", which are turned away here.
    return real && std::isfinite(*real) ? real : std::nullopt;
}

GroupReader::GroupReader(std::istream& file) : m_file(file)
{
    // Loads the first group, so the constructor itself can throw LineError. An empty file shows at
    // once as EOF.
    Advance();
}

std::string_view GroupReader::PeekType() const
{
    // m_line is the line of the value; the code stands one line above it.
    if (!AtType())
        throw LineError(m_line - 1, Format("此处应为组码 0，而不是 %d。", m_code));
    return WithoutBlanks(m_value);
}

std::string GroupReader::TakeType()
{
    // A copy, because Advance may move the buffer into which PeekType's view points.
    std::string type(PeekType());
    if (type.empty())
        Fail("类型名");
    Advance();
    return type;
}

void GroupReader::TakeGroups(Groups& groups, bool loose)
{
    // This also ends at a file cut short, since EndWithoutEof sets the code to 0.
    while (!AtType())
        groups.push_back(TakeGroup(loose));
}

void GroupReader::Advance()
{
    do {
        if (!TryReadLine())
            return EndWithoutEof();
        const std::optional<int> code = Parse<int>(m_value);
        // A line that is no code may be the start of blank lines at the end of the file; these
        // count as a missing EOF and not as a bad code.
        if (!code && RestIsBlank())
            return EndWithoutEof();
        if (!code || *code < 0 || *code > kLastCode)
            throw LineError(m_line, "此行应为 DXF 组码。");
        m_code = *code;
        // A code needs its value, so the end of the file here is an error. Comment groups lose
        // both their lines before the loop goes on.
        ReadLine();
    } while (m_code == kCommentCode);
}

void GroupReader::EndWithoutEof()
{
    // The first time the input runs out, the caller gets an EOF group; a further Advance throws,
    // so that no caller can loop on made-up EOFs.
    if (m_lacksEnd)
        throw LineError(m_line, "文件不完整，图形尚未结束。");
    m_lacksEnd = true;
    m_code = kTypeCode;
    m_value = "EOF";
}

// Whether the line and all after it hold nothing but blanks. Either way, what is said next is said of the
// line, not of those after it.
bool GroupReader::RestIsBlank()
{
    const auto isBlank = [](std::string_view line) { return line.find_first_not_of(" \t\r") == line.npos; };
    if (!isBlank(m_value))
        return false;
    const std::size_t line = m_line;
    bool blank = true;
    while (blank && TryReadLine())
        blank = isBlank(m_value);
    m_line = line;
    return blank;
}

void GroupReader::ReadLine()
{
    if (!TryReadLine())
        throw LineError(m_line, "文件不完整，图形尚未结束。");
}

// A line ends at a line feed or at the end of the file; a file that ends with a line feed has no empty line
// after it.
bool GroupReader::TryReadLine()
{
    // `searched` is how much of the text ahead is known to hold no line feed, so that a line
    // longer than one piece is not searched from its start again. It stays valid after ReadAhead,
    // which moves the text but keeps what begins at m_next.
    for (std::size_t searched = 0;;) {
        const std::string_view ahead = std::string_view(m_ahead).substr(m_next);
        if (const std::size_t end = ahead.find('\n', searched); end != ahead.npos) {
            m_value = ahead.substr(0, end);
            m_next += end + 1;
            break;
        }
        searched = ahead.size();
        if (!ReadAhead()) {
            // All that is left, if anything, is the last line.
            m_value = m_ahead;
            m_next = m_ahead.size();
            if (m_value.empty())
                return false;
            break;
        }
    }
    ++m_line;
    // Lines ending in CR LF leave the CR behind; any number of them is removed.
    while (m_value.ends_with('\r'))
        m_value.remove_suffix(1);
    return true;
}

// Reading the file in large pieces is much quicker than a line at a time. False at its end, and then only
// what was left of it is ahead.
bool GroupReader::ReadAhead()
{
    constexpr std::size_t kPiece = 1 << 16;
    // Drops what has been used up and moves the rest to the front. Every view into m_ahead,
    // m_value among them, is invalid from here on.
    m_ahead.erase(0, std::exchange(m_next, 0));
    const std::size_t kept = m_ahead.size();
    m_ahead.resize(kept + kPiece);
    m_file.read(m_ahead.data() + kept, kPiece);
    // The last read falls short of a whole piece, so the buffer is cut back to the bytes that
    // came.
    m_ahead.resize(kept + static_cast<std::size_t>(m_file.gcount()));
    return m_ahead.size() > kept;
}

Group GroupReader::TakeGroup(bool loose)
{
    const sds_kind kind = KindOfCode(m_code);
    if (kind == sds_kind::point)
        return TakePoint();
    // The value is made before Advance replaces m_code and m_value.
    Group group(m_code, ValueOfKind(kind, loose));
    Advance();
    return group;
}

Group GroupReader::TakePoint()
{
    // Advance overwrites m_code, and the codes of the other coordinates are counted from this one:
    // X under 10 needs Y under 20 next, and may have Z under 30. Without Z the group is marked
    // flat.
    const int code = m_code;
    Vec3 point{Real()};
    Advance();
    // Asked before the code is compared: the made-up EOF has code 0 and would otherwise be
    // reported as a missing Y.
    if (m_lacksEnd)
        throw LineError(m_line, "文件不完整，图形尚未结束。");
    if (m_code != code + 10)
        throw LineError(m_line - 1, Format("组码 %d 的点缺少 Y 坐标。", code));
    point.y = Real();
    Advance();
    const bool flat = m_code != code + 20;
    if (!flat) {
        point.z = Real();
        Advance();
    }
    return {code, point, flat};
}

Value GroupReader::ValueOfKind(sds_kind kind, bool loose) const
{
    // `loose` matters for numbers alone, which then stay as the raw line. Pointer has its own
    // fallback to text, while faulty binary data and a text with a NUL throw in either mode.
    switch (kind) {
    case sds_kind::real:
        if (const std::optional<double> real = ParseReal(m_value))
            return *real;
        if (!loose)
            Fail("有限的数");
        return m_value;
    case sds_kind::int16:
    case sds_kind::int32:
        if (const std::optional<std::int64_t> integer = Integer())
            return *integer;
        if (!loose)
            Fail("有效范围内的整数");
        return m_value;
    case sds_kind::name:
        return Pointer();
    case sds_kind::binary:
        return Binary();
    default:
        if (m_value.find('\0') != m_value.npos)
            Fail("文字");
        return m_value;
    }
}

double GroupReader::Real() const
{
    const std::optional<double> real = ParseReal(m_value);
    if (!real)
        Fail("有限的数");
    return *real;
}

std::optional<std::int64_t> GroupReader::Integer() const
{
    // Files have flags and colours both signed and unsigned, and some have integers with decimals.
    const auto fits = [](double number) {
        // From -2147483648 to 4294967295, so that the signed and the unsigned spelling of 32 bits
        // both pass.
        return number >= std::numeric_limits<std::int32_t>::min() &&
               number <= std::numeric_limits<std::uint32_t>::max();
    };
    // Tried first so that 64-bit integers keep all their digits, which a double could not hold.
    // "3.0" fails here and becomes 3 below, where decimals are cut off and not rounded. The range
    // test there applies to all codes and keeps the cast defined.
    if (const auto integer = Parse<std::int64_t>(m_value); integer && (Holds64Bits(m_code) || fits(*integer)))
        return *integer;
    const std::optional<double> real = ParseReal(m_value);
    if (!real || !fits(*real))
        return std::nullopt;
    return static_cast<std::int64_t>(*real);
}

Value GroupReader::Pointer() const
{
    // Handles are hexadecimal: "1F" is 31. A blank value becomes handle 0, and what is not
    // hexadecimal stays a text.
    const std::optional<std::uint64_t> number = Parse<std::uint64_t>(m_value, 16);
    if (!number && !WithoutBlanks(m_value).empty())
        return std::string(WithoutBlanks(m_value));
    return Handle{number.value_or(0)};
}

std::string GroupReader::Binary() const
{
    std::string bytes;
    for (std::string_view digits = WithoutBlanks(m_value); !digits.empty(); digits.remove_prefix(2)) {
        const auto byte = Parse<unsigned char>(digits.substr(0, 2), 16);
        // A single digit left over would parse, hence the test of the size. Fail throws, so
        // remove_prefix(2) never runs on fewer than two characters.
        if (!byte || digits.size() < 2)
            Fail("成对的十六进制数字");
        bytes += static_cast<char>(*byte);
    }
    return bytes;
}

void GroupReader::Fail(std::string_view expected) const
{
    throw LineError(m_line, Format("组码 %d 的值应为", m_code).append(expected) + "。");
}

} // namespace host
