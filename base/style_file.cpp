/*
 * Loads a style file whole, as lines, and then either cuts it into blocks, one for each style, or
 * looks up a single tag under a section header. Both ways read through CMechStdioFile, which hands
 * out the lines in order. The helpers on StyleLines work on blocks already read and return views,
 * so the block must outlive what LinesFrom gives.
 */
#include "base/style_file.h"

#include "base/corvane.h"
#include "base/standard_layers.h"
#include "modulekit/module_frame.h"
#include "platform/system/files.h"

#include <algorithm>
#include <utility>

namespace {

// Leaves `line` at the first line, itself included, that contains the marker.
bool SkipTo(CMechStdioFile& file, std::string_view marker, CString& line)
{
    // The line passed in is tested before another is read. A second search therefore starts on the
    // line where the first one stopped.
    while (!Contains(line, marker)) {
        if (!file.ReadLine(line))
            return false;
    }
    return true;
}

std::optional<std::vector<StyleBlock>> ReadBlocks(const StyleFile& format)
{
    CMechStdioFile file;
    if (!file.Open(ModuleFile(format.name)))
        return std::nullopt;

    std::vector<StyleBlock> blocks;
    StyleBlock open;
    for (CString line; file.ReadLine(line);) {
        const bool opens = Contains(line, format.nameKey);
        // A block whose closing line was forgotten ends where the next style begins, so that it does not take
        // the next style's lines as its own.
        if (!open.empty() && (opens || Contains(line, format.endMarker)))
            blocks.push_back(std::exchange(open, {}));
        // The opening line is kept as the block's first line. The closing line is not: the
        // exchange above has just emptied `open`, and that line opens nothing.
        if (opens || !open.empty())
            open.push_back(line);
    }
    return blocks;
}

} // namespace

bool CMechStdioFile::Open(const CString& path)
{
    const std::optional<CString> text = ReadTextFile(path);
    m_lines = SplitLines(text.value_or(""));
    // Starting over at the first line lets the same object open another file.
    m_next = 0;
    return text.has_value();
}

bool CMechStdioFile::ReadLine(CString& line)
{
    if (m_next == m_lines.size())
        return false;
    line = m_lines[m_next++];
    return true;
}

std::optional<std::vector<StyleBlock>> ReadDimStyleBlocks()
{
    return ReadBlocks(kDimStyleFile);
}

std::optional<std::vector<StyleBlock>> ReadTextStyleBlocks()
{
    return ReadBlocks(kTextStyleFile);
}

std::optional<KeyValue> SplitKeyValue(const CString& line)
{
    const std::size_t blank = line.find(' ');
    if (blank == CString::npos)
        return std::nullopt;
    // "DIMSCALE  2.5" gives the key "DIMSCALE" and the value "2.5": the split is at the first
    // space, and trimming takes the others.
    KeyValue pair{Trim(line.substr(0, blank)), Trim(line.substr(blank))};
    return pair.value == "." ? std::nullopt : std::optional(std::move(pair));
}

StyleLines LinesFrom(StyleLines lines, std::string_view marker)
{
    return {std::ranges::find_if(lines, [marker](const CString& line) { return Contains(line, marker); }),
            lines.end()};
}

CString ValueAt(StyleLines lines, std::string_view marker)
{
    const StyleLines rest = LinesFrom(lines, marker);
    return rest.empty() ? "" : SplitKeyValue(rest.front()).value_or(KeyValue{}).value;
}

bool ReadSectionTag(const CString& file, const char* section, const char* tag, CString& value)
{
    if (!section || !*section) {
        value.clear();
        return false;
    }
    CMechStdioFile lines;
    CString line;
    if (!tag || !lines.Open(ModuleFile(file)) || !SkipTo(lines, Format("[%s]", section), line) ||
        !SkipTo(lines, tag, line))
        return false;

    // A tag line without a blank is taken whole as the value. One with nothing after the blank
    // leaves `value` alone, yet the answer is true, because the tag was found.
    const std::size_t blank = line.find(' ');
    if (CString found = Trim(blank == CString::npos ? line : line.substr(blank)); !found.empty())
        value = std::move(found);
    return true;
}

int GetSectionTagName(const CString& file, const char* section, const char* tag, CString& value)
{
    // Asking for a tag can thus change the drawing: the layers are made here when opening it does
    // not make them.
    InitStandardLayersOnDemand();
    return ReadSectionTag(file, section, tag, value);
}
