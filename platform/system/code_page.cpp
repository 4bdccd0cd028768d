/*
 * Converts text through iconv and checks or builds UTF-8 by hand. Both directions share one
 * pattern: a converter runs to the first fault, the caller writes a substitute and drops the
 * faulty input, and the converter goes on from there. Converters are opened on first use and kept
 * by number. CharacterLength is the one judge of what a UTF-8 character is, for checking, for
 * repair and for skipping what cannot be encoded.
 */
#include "platform/system/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <map>

namespace {

constexpr std::string_view kReplacement = "\uFFFD";

// Owns one iconv handle, which a copy would close a second time.
class Converter {
public:
    // iconv_open takes the target first, the reverse of the order here.
    Converter(const CString& from, const CString& to) : m_state(iconv_open(to.c_str(), from.c_str())) {}
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter()
    {
        if (IsOpen())
            iconv_close(m_state);
    }

    // iconv_open reports failure as -1, not as null.
    bool IsOpen() const { return reinterpret_cast<std::intptr_t>(m_state) != -1; }

    // Converts up to the end or to the first fault, and takes what it converted off the input.
    void Convert(std::string_view& input, std::string& output) const
    {
        // Without a converter, ASCII still passes; the loop stops at the first other byte, which
        // the caller then replaces.
        if (!IsOpen()) {
            for (; !input.empty() && IsAscii(input.substr(0, 1)); input.remove_prefix(1))
                output += input.front();
            return;
        }
        char* next = const_cast<char*>(input.data());
        std::size_t left = input.size();
        while (Step(&next, &left, output)) {
        }
        // Some code pages hold a letter back in case an accent follows.
        Step(nullptr, nullptr, output);
        // Whatever iconv did not consume stays in the input, so a non-empty input tells the caller
        // of a fault at its front.
        input.remove_prefix(input.size() - left);
    }

private:
    // True when there is more to convert.
    bool Step(char** next, std::size_t* left, std::string& output) const
    {
        char buffer[1024];
        char* end = buffer;
        std::size_t room = sizeof buffer;
        // A full buffer is the one failure that calls for another round. Bad or incomplete input
        // ends the loop in Convert.
        const bool full = iconv(m_state, next, left, &end, &room) == std::size_t(-1) && errno == E2BIG;
        output.append(buffer, end);
        return full;
    }

    iconv_t m_state;
};

struct CodePage {
    explicit CodePage(const CString& name) : decoder(name, "UTF-8"), encoder("UTF-8", name) {}

    Converter decoder;
    Converter encoder;
};

// The map's elements stay where they are, so the reference remains valid when more pages are
// added. A number that iconv does not know is kept too, with closed converters.
const CodePage& FindCodePage(int number)
{
    static std::map<int, CodePage> pages;
    const CString name = number == kChineseCodePage ? "GB18030" : "CP" + std::to_string(number);
    return pages.try_emplace(number, name).first->second;
}

// The length of the UTF-8 character that the bytes begin with, or 0.
std::size_t CharacterLength(std::string_view bytes)
{
    // The bytes must not be empty, since the first one is read unchecked.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned lead = byte(0);
    if (lead < 0x80)
        return 1;
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // 0x80 to 0xBF only continue a character, and 0xC0 and 0xC1 could only begin overlong forms.
    if (lead < 0xC2 || lead > 0xF4 || bytes.size() < length)
        return 0;
    // The narrower ranges rule out overlong forms, surrogates and numbers beyond Unicode.
    const unsigned low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

} // namespace

bool IsKnownCodePage(int codePage)
{
    return FindCodePage(codePage).decoder.IsOpen();
}

CString FromCodePage(std::string_view bytes, int codePage)
{
    if (IsAscii(bytes))
        return CString(bytes);
    const Converter& decoder = FindCodePage(codePage).decoder;
    CString text;
    // Each round drops one byte, so the loop ends: 41 FF 42 becomes A, U+FFFD and B.
    for (decoder.Convert(bytes, text); !bytes.empty(); decoder.Convert(bytes, text)) {
        // The euro sign is the one character that code page 936 has and GB18030 puts elsewhere.
        text += codePage == kChineseCodePage && bytes.front() == '\x80' ? "€" : kReplacement;
        bytes.remove_prefix(1);
    }
    return text;
}

std::string ToCodePage(std::string_view text, int codePage)
{
    if (IsAscii(text))
        return std::string(text);
    const Converter& encoder = FindCodePage(codePage).encoder;
    std::string bytes;
    for (encoder.Convert(text, bytes); !text.empty(); encoder.Convert(text, bytes)) {
        bytes += '?';
        // Skips a whole character, so one of three bytes gives a single question mark; a malformed
        // byte is skipped alone.
        text.remove_prefix(std::max<std::size_t>(CharacterLength(text), 1));
    }
    return bytes;
}

bool IsAscii(std::string_view bytes)
{
    return std::ranges::all_of(bytes, [](unsigned char byte) { return byte < 0x80; });
}

bool IsValidUtf8(std::string_view bytes)
{
    while (!bytes.empty()) {
        const std::size_t length = CharacterLength(bytes);
        if (length == 0)
            return false;
        bytes.remove_prefix(length);
    }
    return true;
}

CString RepairUtf8(std::string_view bytes)
{
    CString text;
    while (!bytes.empty()) {
        const std::size_t length = CharacterLength(bytes);
        // The bytes E4 B8 41 give U+FFFD twice and then A, because the check starts again at the
        // byte after the fault.
        text += length == 0 ? kReplacement : bytes.substr(0, length);
        bytes.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return text;
}

CString EncodeUtf8(char32_t character)
{
    if (character < 0x80)
        return CString(1, static_cast<char>(character));
    if (character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        return CString(kReplacement);
    const int trailing = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The shifted mask leaves the lead byte's marker bits in the low byte. U+20AC has two trailing
    // bytes: E0 joined with 2 gives E2, and the loop adds 82 and AC.
    CString text(1, static_cast<char>((0xFF80 >> trailing) | (character >> 6 * trailing)));
    for (int i = trailing - 1; i >= 0; --i)
        text += static_cast<char>(0x80 | ((character >> 6 * i) & 0x3F));
    return text;
}

bool RemoveByteOrderMark(std::string_view& bytes)
{
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    if (!bytes.starts_with(kMark))
        return false;
    bytes.remove_prefix(kMark.size());
    return true;
}
