/*
 * Turns each line of paper.txt that holds an equals sign into a size record, in file order, with a
 * section heading deciding which count as lengthened.
 */
#include "sheets/paper_sizes.h"

#include "platform/system/files.h"

namespace {

PaperSize ParseSizeLine(const CString& line, bool lengthened)
{
    // "A3=420,297,25,5" gives the name "A3", length 420, width 297 and margins 25 and 5.
    CStringArray numbers = Split(line.substr(line.find('=') + 1), ',');
    // Pads a short line with empty strings, so that the four reads below stay in range.
    numbers.resize(4);
    return {.name = line.substr(0, line.find_first_of(" \t=")),
            .length = LeadingInt(numbers[0]),
            .width = LeadingInt(numbers[1]),
            .marginA = LeadingInt(numbers[2]),
            .marginC = LeadingInt(numbers[3]),
            .lengthened = lengthened};
}

} // namespace

std::optional<std::vector<PaperSize>> ReadPaperSizes(const CString& folder)
{
    const auto text = ReadTextFile(folder + "\\paper.txt");
    if (!text)
        return std::nullopt;

    std::vector<PaperSize> sizes;
    bool lengthened = false;
    for (const CString& line : SplitLines(*text)) {
        // Nothing resets the flag, so every size after this heading counts as lengthened.
        if (line == "[jcfm]")
            lengthened = true;
        else if (!line.starts_with(';') && Contains(line, "="))
            sizes.push_back(ParseSizeLine(line, lengthened));
    }
    return sizes;
}
