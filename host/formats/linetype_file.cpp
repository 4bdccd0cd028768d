/*
 * Reads linetype definitions and makes a table record of each. ReadLinetypes brings the file to
 * UTF-8, DefinitionsOf gathers headings with their patterns, and LinetypeOf turns each pair into
 * groups with the help of DashesOf. The helpers report faults as LineError with a line number, to
 * which ReadLinetypes adds the file name.
 */
#include "host/formats/linetype_file.h"

#include "host/formats/group_reader.h"
#include "host/formats/input_file.h"
#include "platform/system/code_page.h"
#include "platform/system/paths.h"

namespace host {
namespace {

constexpr int kDescriptionCode = 3;
constexpr int kPatternLengthCode = 40;
constexpr int kDashCode = 49;
constexpr int kAlignmentCode = 72;
constexpr int kDashCountCode = 73;
constexpr int kDashKindCode = 74;

// One heading without its asterisk, the line where it stands, and its pattern lines joined into
// one. Faults in the pattern are reported on the heading's line too.
struct Definition {
    std::size_t line;
    std::string heading;
    std::string pattern;
};

std::vector<Definition> DefinitionsOf(std::string_view text)
{
    std::vector<Definition> definitions;
    std::size_t number = 0;
    for (const std::string& untrimmed : SplitLines(text)) {
        // Blank lines and comments count as well, so that the number agrees with what an editor
        // shows.
        ++number;
        const std::string line = Trim(untrimmed);
        if (line.empty() || line.starts_with(';'))
            continue;
        // A heading opens a definition, and each other line is appended to the latest one, so a
        // pattern may run over several lines. They are joined with nothing between them, so a
        // comma at the break must be in the file.
        if (line.starts_with('*'))
            definitions.push_back({number, line.substr(1), {}});
        else if (definitions.empty())
            throw LineError(number, "此处应为以星号开头的线型标题。");
        else
            definitions.back().pattern += line;
    }
    return definitions;
}

// Texts and shapes stand in brackets, and a text in quotes may hold anything.
std::string WithoutOrnaments(std::string_view pattern)
{
    std::string plain;
    bool inBrackets = false;
    bool inQuotes = false;
    for (const char c : pattern) {
        // Quotes count only inside brackets, and a bracket inside quotes closes nothing. A pattern
        // A,.5,["A]B",STANDARD],-.2 becomes A,.5,,-.2, and DashesOf passes over the empty field.
        if (c == '"' && inBrackets)
            inQuotes = !inQuotes;
        else if ((c == '[' || c == ']') && !inQuotes)
            inBrackets = c == '[';
        else if (!inBrackets)
            plain += c;
    }
    return plain;
}

std::vector<double> DashesOf(const Definition& definition)
{
    const CStringArray fields = Split(WithoutOrnaments(definition.pattern), ',');
    if (!EqualsNoCase(Trim(fields.front()), "A"))
        throw LineError(definition.line, "该线型缺少以“A,”开头的图案行。");
    std::vector<double> dashes;
    // The first field is the alignment letter A, checked above. The rest are lengths, of which
    // blank ones are skipped.
    for (const std::string& field : std::span(fields).subspan(1)) {
        if (const std::optional<double> dash = ParseReal(field))
            dashes.push_back(*dash);
        else if (!Trim(field).empty())
            throw LineError(definition.line, "线型图案中的“" + field + "”不是长度。");
    }
    return dashes;
}

Record LinetypeOf(const Definition& definition)
{
    // Without a comma the whole heading is the name and the description stays empty.
    const std::size_t comma = definition.heading.find(',');
    const std::string name = Trim(definition.heading.substr(0, comma));
    if (name.empty())
        throw LineError(definition.line, "该线型没有名称。");
    const std::vector<double> dashes = DashesOf(definition);
    // Gaps are negative but take up length too, so magnitudes are added: 1.25, -.25, .25, -.25
    // give 2.
    double length = 0;
    for (const double dash : dashes)
        length += std::abs(dash);

    const std::string description =
        comma == std::string::npos ? "" : Trim(definition.heading.substr(comma + 1));
    Record record(Type::Linetype, {{code::kName, name},
                                   {code::kFlags, 0},
                                   {kDescriptionCode, description},
                                   {kAlignmentCode, 'A'},
                                   {kDashCountCode, dashes.size()},
                                   {kPatternLengthCode, length}});
    // The dash count and the total length are already in the record; each dash follows as a pair,
    // its length and then a kind of 0.
    for (const double dash : dashes)
        record.groups.insert(record.groups.end(), {{kDashCode, dash}, {kDashKindCode, 0}});
    return record;
}

} // namespace

std::vector<Record> ReadLinetypes(std::string_view path)
{
    const std::string file = ReadInputFile(path);
    std::string_view bytes = file;
    // A mark left in place would stand before the first asterisk and hide that heading.
    RemoveByteOrderMark(bytes);
    // Text that is valid UTF-8 is taken as such; only other bytes go through the code page.
    const std::string text = IsValidUtf8(bytes) ? std::string(bytes) : FromCodePage(bytes);
    try {
        std::vector<Record> records;
        for (const Definition& definition : DefinitionsOf(text))
            records.push_back(LinetypeOf(definition));
        return records;
    } catch (const LineError& error) {
        throw error.InFile(ToNativePath(path));
    }
}

} // namespace host
