// Reading mech.dim and txtstyle.dat: lines of "KEY value" in blocks, each block under a [section].
#pragma once

#include "platform/system/text.h"

#include <optional>
#include <span>

class CMechStdioFile {
public:
    bool Open(const CString& path);
    // False at the end of the file.
    bool ReadLine(CString& line);

private:
    CStringArray m_lines;
    std::size_t m_next = 0;
};

struct StyleFile {
    const char* name;
    const char* nameKey; // opens a block, and its value names the style
    const char* endMarker;
};
constexpr StyleFile kDimStyleFile{"mech.dim", "DIMENSION_STYLE_NAME", "END_OF_STYLE"};
constexpr StyleFile kTextStyleFile{"txtstyle.dat", "TXT_STYLE_NAME", "END_TXT"};

// The lines of one style, without the closing one.
using StyleBlock = CStringArray;
using StyleLines = std::span<const CString>;

// Nothing when the file cannot be read. A block that the next one cuts short ends there; one that the end of
// the file cuts short is dropped.
std::optional<std::vector<StyleBlock>> ReadDimStyleBlocks();
std::optional<std::vector<StyleBlock>> ReadTextStyleBlocks();

struct KeyValue {
    CString key;
    CString value;
};
// Nothing for a line without a blank, or with the value ".".
std::optional<KeyValue> SplitKeyValue(const CString& line);

// The lines from the first one that contains the marker; none when no line does.
StyleLines LinesFrom(StyleLines lines, std::string_view marker);
// The value of that first line; empty when there is none.
CString ValueAt(StyleLines lines, std::string_view marker);

// Looks for the tag from the section's header on, to the end of the file. `value` changes only for a value
// that is not empty, or for an empty section, which empties it.
bool ReadSectionTag(const CString& file, const char* section, const char* tag, CString& value);
