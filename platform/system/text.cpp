/*
 * Formats, compares, cuts and parses UTF-8 text as bytes, with the same result in whatever locale
 * the process runs. Case is changed and compared for ASCII letters alone, so the bytes of longer
 * characters pass through untouched. Formatting and number parsing share one C locale from
 * PlainLocale, the sole state kept between calls. The public functions take views and hand back
 * strings of their own, so a result may outlive its argument.
 */
#include "platform/system/text.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

char UpperCase(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char LowerCase(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool BeginsCharacter(char byte)
{
    // Continuation bytes have the form 10xxxxxx. In "é", C3 A9, the C3 counts as a beginning and
    // the A9 does not.
    return (byte & 0xC0) != 0x80;
}

locale_t PlainLocale()
{
    // Made at the first call and kept for the life of the process, since later calls use it again.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

std::string_view WithoutLeadingSpace(std::string_view text)
{
    // Blank text gives npos, which min turns into the size; substr would throw on npos itself.
    return text.substr(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
}

} // namespace

CString Format(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    CString text = FormatV(format, arguments);
    va_end(arguments);
    return text;
}

CString FormatV(const char* format, va_list arguments)
{
    // uselocale affects the calling thread alone. The old locale is put back before the length is
    // tested, so a failure restores it too.
    const locale_t previous = uselocale(PlainLocale());
    char* buffer = nullptr;
    const int length = vasprintf(&buffer, format, arguments);
    uselocale(previous);
    // After a failure the buffer's content is undefined, so it is neither read nor freed.
    if (length < 0)
        return {};
    CString text(buffer, length);
    std::free(buffer);
    return text;
}

CString ToUpper(std::string_view text)
{
    CString result(text);
    std::ranges::transform(result, result.begin(), UpperCase);
    return result;
}

CString ToLower(std::string_view text)
{
    CString result(text);
    std::ranges::transform(result, result.begin(), LowerCase);
    return result;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return LowerCase(x) == LowerCase(y); });
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    // substr stops at the end of a shorter text; the lengths then differ and the answer is false.
    return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix)
{
    // The size test comes first because the subtraction would wrap round for a longer suffix.
    return text.size() >= suffix.size() && EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != text.npos;
}

bool LessNoCase::operator()(std::string_view a, std::string_view b) const
{
    // Unsigned, so that bytes from 80 up sort after ASCII and not as negative numbers.
    const auto key = [](char c) { return static_cast<unsigned char>(LowerCase(c)); };
    return std::ranges::lexicographical_compare(a, b, {}, key, key);
}

CString Trim(std::string_view text)
{
    return TrimRight(WithoutLeadingSpace(text));
}

CString TrimLeft(std::string_view text)
{
    return CString(WithoutLeadingSpace(text));
}

CString TrimRight(std::string_view text)
{
    // For blank text npos + 1 wraps to 0, which leaves an empty string.
    return CString(text.substr(0, text.find_last_not_of(kWhiteSpace) + 1));
}

CString ReplaceAll(std::string_view text, std::string_view part, std::string_view replacement)
{
    CString result;
    // An empty part would match for ever, so it replaces nothing. Replacements are not searched
    // again: "aaa" with "aa" made "a" gives "aa".
    for (std::size_t at = 0; !part.empty() && (at = text.find(part)) != text.npos;) {
        result.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + part.size());
    }
    return result.append(text);
}

CStringArray Split(std::string_view text, char separator)
{
    CStringArray pieces;
    for (std::size_t at = 0; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1))
        pieces.emplace_back(text.substr(0, at));
    pieces.emplace_back(text);
    return pieces;
}

CString Join(const CStringArray& pieces, std::string_view separator)
{
    CString text;
    for (const CString& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front())
            text += separator;
        text += piece;
    }
    return text;
}

CStringArray SplitLines(std::string_view text)
{
    CStringArray lines = Split(text, '\n');
    // "a\r\nb\n" splits into "a\r", "b" and "", and becomes "a" and "b". One empty end is dropped,
    // so an empty text has no lines.
    if (lines.back().empty())
        lines.pop_back();
    for (CString& line : lines) {
        if (line.ends_with('\r'))
            line.pop_back();
    }
    return lines;
}

std::size_t CharacterCount(std::string_view text)
{
    return std::ranges::count_if(text, BeginsCharacter);
}

CString LeftCharacters(std::string_view text, std::size_t count)
{
    std::size_t end = 0;
    // Continuation bytes pass without using up the count. For "éa" and 1, C3 takes the one, A9
    // passes, and "a" stops the loop at 2 bytes.
    while (end < text.size() && (!BeginsCharacter(text[end]) || count-- > 0))
        ++end;
    return CString(text.substr(0, end));
}

int LeadingInt(std::string_view text)
{
    using Limits = std::numeric_limits<int>;
    // strtol_l needs a closing zero byte, which a view may lack, hence the copy. "3000000000" is
    // clamped to 2147483647.
    const long value = strtol_l(CString(text).c_str(), nullptr, 10, PlainLocale());
    return static_cast<int>(std::clamp<long>(value, Limits::min(), Limits::max()));
}

double LeadingReal(std::string_view text)
{
    using Limits = std::numeric_limits<double>;
    // Cutting the text here keeps "inf", "nan" and hexadecimal from counting as numbers.
    text = WithoutLeadingSpace(text);
    // "0x1F" is cut to "0", and "inf" to an empty text, which reads as 0. A number too large, such
    // as "1e999", comes back as the largest double.
    const CString number(text.substr(0, text.find_first_not_of("+-.0123456789eE")));
    return std::clamp(strtod_l(number.c_str(), nullptr, PlainLocale()), Limits::lowest(), Limits::max());
}
