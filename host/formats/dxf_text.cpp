/*
 * Turns the lines of a file into UTF-8 texts and back. A TextDecoder converts a whole line from a
 * code page first and then resolves the escapes from left to right, while AppendEncodedText needs
 * only the caret escapes. The functions that take an escape share one rule: on success they
 * shorten the view that they are given, and otherwise they leave it alone and give nothing, so
 * that the next form can be tried.
 */
#include "host/formats/dxf_text.h"

#include "platform/system/code_page.h"

#include <algorithm>
#include <charconv>

namespace host {
namespace {

constexpr char kFirstControlLetter = '@';
constexpr char kLastControlLetter = 'Z';
constexpr std::string_view kUnicodePrefix = "\\U+";
constexpr std::string_view kMultibytePrefix = "\\M+";
constexpr std::size_t kDigits = 4;

bool IsControl(char c)
{
    // Covers the codes 0 to 26, which pair with @ to Z. The cast keeps bytes above 0x7F from being
    // negative and passing as controls.
    return static_cast<unsigned char>(c) <= kLastControlLetter - kFirstControlLetter;
}

// Whether the text begins with a caret, any number of blanks and the letter of a control character.
bool StartsWithCaretLetter(std::string_view text)
{
    // Blanks are allowed so that a real caret survives the way out and back: the text ^J is
    // written as ^ J and the text ^ J gets a second blank. Reading takes one blank off again.
    const std::size_t letter = text.starts_with('^') ? text.find_first_not_of(' ', 1) : text.npos;
    return letter != text.npos && text[letter] >= kFirstControlLetter && text[letter] <= kLastControlLetter;
}

// Takes the prefix and four hexadecimal digits off the text.
std::optional<char32_t> TakeNumber(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix) || text.size() < prefix.size() + kDigits)
        return std::nullopt;
    const char* digits = text.data() + prefix.size();
    unsigned number = 0;
    // The number has to end exactly behind the fourth digit, so \U+4E2G is left as ordinary text.
    if (std::from_chars(digits, digits + kDigits, number, 16).ptr != digits + kDigits)
        return std::nullopt;
    text.remove_prefix(prefix.size() + kDigits);
    return number;
}

std::optional<std::string> TakeUnicodeEscape(std::string_view& text)
{
    std::string_view rest = text;
    std::optional<char32_t> character = TakeNumber(rest, kUnicodePrefix);
    // These would become format codes of an MTEXT.
    if (!character || *character == '\\' || *character == '{' || *character == '}')
        return std::nullopt;
    text = rest;
    const std::optional<char32_t> low = TakeNumber(rest, kUnicodePrefix);
    // Characters beyond 0xFFFF come as two escapes: D83D and DE00 give 0x10000 + (0x3D << 10 |
    // 0x200) = 0x1F600. The second escape is taken off only when both halves fit, and otherwise it
    // is read by itself.
    if ((*character & 0xFC00) == 0xD800 && low && (*low & 0xFC00) == 0xDC00) {
        character = 0x10000 + ((*character & 0x3FF) << 10 | (*low & 0x3FF));
        text = rest;
    }
    return EncodeUtf8(*character);
}

std::optional<std::string> TakeMultibyteEscape(std::string_view& text)
{
    if (!text.starts_with(kMultibytePrefix))
        return std::nullopt;
    static constexpr std::pair<std::string_view, int> kCodePages[] = {
        {"\\M+1", 932}, {"\\M+2", 950}, {"\\M+3", 949}, {"\\M+4", 1361}, {"\\M+5", kChineseCodePage}};
    for (const auto& [prefix, codePage] : kCodePages) {
        // The digit after the prefix selects the code page and the next four are two bytes, the
        // high one first: \M+5D6D0 is D6 D0 in the Chinese code page.
        if (const std::optional<char32_t> bytes = TakeNumber(text, prefix))
            return FromCodePage(std::string{static_cast<char>(*bytes >> 8), static_cast<char>(*bytes)},
                                codePage);
    }
    return std::nullopt;
}

// Nothing where the line holds bytes that are no character of the code page.
std::optional<std::string> InCodePage(std::string_view line, int codePage)
{
    constexpr std::string_view kReplacement = "\uFFFD";
    if (codePage == kUtf8CodePage)
        return IsValidUtf8(line) ? std::optional(std::string(line)) : std::nullopt;
    std::string text = FromCodePage(line, codePage);
    // The check relies on the replacement character standing wherever the conversion failed.
    return Contains(text, kReplacement) ? std::nullopt : std::optional(std::move(text));
}

std::string ResolveEscapes(std::string_view text)
{
    std::string result;
    while (!text.empty()) {
        if (const auto unicode = TakeUnicodeEscape(text)) {
            result += *unicode;
        } else if (const auto multibyte = TakeMultibyteEscape(text)) {
            result += *multibyte;
        } else if (StartsWithCaretLetter(text)) {
            // A blank after the caret means a real caret, and only that one blank goes with it. A
            // letter gives its control character: ^J is 74 - 64 = 10, a line feed.
            result += text[1] == ' ' ? '^' : static_cast<char>(text[1] - kFirstControlLetter);
            text.remove_prefix(2);
        } else {
            // Two backslashes stay two, but are passed over together. The second could otherwise
            // begin an escape that the text does not mean.
            const std::size_t length = text.starts_with("\\\\") ? 2 : 1;
            result += text.substr(0, length);
            text.remove_prefix(length);
        }
    }
    return result;
}

} // namespace

std::optional<int> CodePageNamed(std::string_view name)
{
    if (EqualsNoCase(name, "GB2312") || EqualsNoCase(name, "GBK"))
        return kChineseCodePage;
    for (const std::string_view prefix : {"ANSI_", "DOS"}) {
        // ANSI_936 gives 936. A prefix with no number behind it gives 0 and is refused, like a
        // number that the system does not know.
        const int number = StartsWithNoCase(name, prefix) ? LeadingInt(name.substr(prefix.size())) : 0;
        if (number > 0 && IsKnownCodePage(number))
            return number;
    }
    return std::nullopt;
}

bool IsPlainText(std::string_view text)
{
    // Reading and writing both skip their work for such a text, so a character that begins a new
    // kind of escape has to be excluded here too.
    return std::ranges::all_of(text,
                               [](unsigned char c) { return c >= ' ' && c < 0x80 && c != '^' && c != '\\'; });
}

TextDecoder::TextDecoder(int codePage, std::optional<int> drawingCodePage) : m_codePage(codePage)
{
    constexpr int kWesternCodePage = 1252;
    if (codePage != kUtf8CodePage)
        m_otherCodePages = {kUtf8CodePage};
    else if (drawingCodePage == kWesternCodePage || !drawingCodePage)
        m_otherCodePages = {kChineseCodePage, kWesternCodePage};
    else
        m_otherCodePages = {*drawingCodePage};
}

std::string TextDecoder::Decode(std::string_view line)
{
    // The second byte of a character can be a caret or a backslash, so the code page comes first.
    if (auto text = InCodePage(line, m_codePage))
        return ResolveEscapes(*text);
    for (const int codePage : m_otherCodePages) {
        if (auto text = InCodePage(line, codePage)) {
            // Counted once for a line, whichever of the other code pages fits first.
            ++m_misfits;
            return ResolveEscapes(*text);
        }
    }
    // No code page fits, so the bytes stay as they are, but escapes among them are still resolved.
    ++m_kept;
    return ResolveEscapes(line);
}

void AppendEncodedText(std::string& out, std::string_view text)
{
    if (IsPlainText(text)) {
        out += text;
        return;
    }
    // Bytes that are no UTF-8 came from a file that way, and go back as they came.
    for (std::string_view rest = text; !rest.empty(); rest.remove_prefix(1)) {
        // A raw line feed would end the line in the file, so it goes out as ^J.
        if (IsControl(rest.front()))
            out += {'^', static_cast<char>(rest.front() + kFirstControlLetter)};
        else if (StartsWithCaretLetter(rest))
            out += "^ ";
        else
            out += rest.front();
    }
}

} // namespace host
