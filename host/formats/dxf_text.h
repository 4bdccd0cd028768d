// How a text is spelled on a line of a DXF file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

constexpr int kUtf8CodePage = 65001;

// The number in a name such as ANSI_936 or DOS850; nothing for a code page that cannot be converted.
std::optional<int> CodePageNamed(std::string_view name);

// Whether the text is the same in a file and in a drawing, whatever the code page.
bool IsPlainText(std::string_view text);

// Turns the lines of one file into UTF-8, resolving \U+XXXX, \M+NXXXX and the control characters ^@ to ^Z.
// A line that is not in the file's code page is read in one that its writer may have meant: in a UTF-8 file
// the drawing's code page ($DWGCODEPAGE), and first code page 936 where that is 1252, which many writers
// name whatever their texts; else UTF-8. A line that fits none is kept byte for byte, so that a save gives
// it back as it came.
class TextDecoder {
public:
    explicit TextDecoder(int codePage, std::optional<int> drawingCodePage = std::nullopt);

    std::string Decode(std::string_view line);
    int CodePage() const { return m_codePage; }
    // How many lines were read in the other code page, and how many were kept.
    int Misfits() const { return m_misfits; }
    int Kept() const { return m_kept; }

private:
    int m_codePage;
    std::vector<int> m_otherCodePages;
    int m_misfits = 0;
    int m_kept = 0;
};

// Appends the text as one line of UTF-8, without a line end. A caret gets its protecting blank only where it
// would be taken for a control character, so that all other texts pass through a file byte for byte; so do
// bytes that are no UTF-8, which a TextDecoder kept.
void AppendEncodedText(std::string& out, std::string_view text);

} // namespace host
