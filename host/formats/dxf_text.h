// How a text is spelled on a line of a DXF file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

constexpr int kUtf8CodePage = 65001;

// The number in a name such as ANSI_936 or DOS850; nothing for a code page that cannot be converted.
std::optional<int> CodePageNamed(std::string_view name);

// Whether the text is the same in a file and in a drawing, whatever the code page.
bool IsPlainText(std::string_view text);

// Turns a line into UTF-8, resolving \U+XXXX, \M+NXXXX and the control characters ^@ to ^Z.
std::string DecodeText(std::string_view line, int codePage);

// Appends the text as one line of UTF-8, without a line end. A caret gets its protecting blank only where it
// would be taken for a control character, so that all other texts pass through a file byte for byte.
void AppendEncodedText(std::string& out, std::string_view text);

} // namespace host
