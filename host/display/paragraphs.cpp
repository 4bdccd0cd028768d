#include "host/display/paragraphs.h"

#include "platform/system/text.h"

#include <numbers>

namespace host {
namespace {

constexpr double kLinePitch = 5.0 / 3.0;
constexpr double kStackGap = 0.15;
// The parts of a stack are this much smaller than the text, as a deviation or a fraction is written.
constexpr double kStackScale = 0.7;
constexpr int kByLayer = 256;

// The smallest thing on a line: one character, or a stacked pair of texts.
struct Cell {
    CharacterFormat format;
    std::string plainText;
    char32_t character = 0;
    std::vector<TextRun> stack{};
    double width = 0;
    // How far it reaches above the baseline.
    double ascent = format.height;

    bool IsBlank() const { return plainText == " "; }
    bool IsIdeograph() const { return host::IsIdeograph(character); }
};

using Cells = std::vector<Cell>;

class Parser {
public:
    Parser(std::string_view text, const ParagraphLayout& layout)
        : m_rest(text), m_font(*layout.font), m_format(layout.format), m_textHeight(layout.format.height)
    {
    }

    std::vector<Cells> Paragraphs() &&
    {
        while (!m_rest.empty())
            ReadItem();
        return std::move(m_paragraphs);
    }

private:
    bool Take(std::string_view prefix)
    {
        const bool found = m_rest.starts_with(prefix);
        m_rest.remove_prefix(found ? prefix.size() : 0);
        return found;
    }

    std::string_view TakeArgument()
    {
        const std::string_view argument = m_rest.substr(0, m_rest.find(';'));
        m_rest.remove_prefix(argument.size());
        Take(";");
        return argument;
    }

    void ReadItem()
    {
        if (Take("{")) {
            m_outerFormats.push_back(m_format);
        } else if (Take("}")) {
            CloseGroup();
        } else if (Take("\n") || Take("^J")) {
            m_paragraphs.emplace_back();
        } else if (Take("^I")) {
            AddCharacter(U' ', " ");
        } else if (m_rest.size() > 1 && Take("\\")) {
            ReadCode();
        } else {
            ReadCharacter();
        }
    }

    void CloseGroup()
    {
        if (m_outerFormats.empty())
            return;
        m_format = m_outerFormats.back();
        m_outerFormats.pop_back();
    }

    void ReadCharacter()
    {
        const std::string_view before = m_rest;
        const char32_t character = TakeSymbol(m_rest);
        AddCharacter(character, before.substr(0, before.size() - m_rest.size()));
    }

    void ReadCode()
    {
        const char code = m_rest.front();
        if (!Contains("PXN~LlOoKkHWQCSAcFfTp", {&code, 1}))
            return ReadCharacter();
        m_rest.remove_prefix(1);
        if (code == 'P' || code == 'X' || code == 'N')
            m_paragraphs.emplace_back();
        else if (code == '~')
            AddCharacter(U' ', "\u00A0");
        else if (code == 'L' || code == 'l')
            m_format.underlined = code == 'L';
        else if (code == 'O' || code == 'o')
            m_format.overlined = code == 'O';
        else if (code != 'K' && code != 'k')
            Apply(code, TakeArgument());
    }

    // Fonts, tracking, indents and vertical alignment have no effect.
    void Apply(char code, std::string_view argument)
    {
        const double number = LeadingReal(argument);
        const auto resize = [&](double& size) {
            if (number > 0)
                size = EndsWithNoCase(argument, "x") ? size * number : number;
        };
        if (code == 'H')
            resize(m_format.height);
        else if (code == 'W')
            resize(m_format.widthFactor);
        else if (code == 'Q')
            m_format.oblique = number * std::numbers::pi / 180;
        else if (code == 'C')
            m_format.color =
                number > 0 && number < kByLayer ? std::optional(LeadingInt(argument)) : std::nullopt;
        else if (code == 'S')
            AddStack(argument);
    }

    void AddCharacter(char32_t character, std::string_view plainText)
    {
        const double width = m_font.GlyphOf(character).advance * m_format.height * m_format.widthFactor;
        m_paragraphs.back().push_back({m_format, std::string(plainText), character, {}, width});
    }

    // "a^b" is a pair of tolerances; "a/b" and "a#b" are fractions. The lower part stands on the baseline, as
    // a lower deviation does, and the upper one above it.
    void AddStack(std::string_view argument)
    {
        const std::size_t split = std::min(argument.find_first_of("^/#"), argument.size());
        const bool fraction = split < argument.size() && argument[split] != '^';
        const std::string_view upper = argument.substr(0, split);
        std::string_view lower = argument.substr(std::min(split + 1, argument.size()));
        if (!fraction && lower.starts_with(' '))
            lower.remove_prefix(1);

        // A stack whose height a code has lowered already, as a dimension writes its tolerances, keeps it.
        CharacterFormat part = m_format;
        if (part.height >= m_textHeight)
            part.height *= kStackScale;
        const double height = part.height;
        const char* between = upper.empty() || lower.empty() ? "" : fraction ? "/" : " ";
        Cell cell{m_format, CString(upper) + between + CString(lower)};
        cell.stack = {{SetText(upper, m_font), part, {0, height * (1 + 2 * kStackGap)}},
                      {SetText(lower, m_font), part, {0, 0}}};
        cell.ascent = height * (2 + 2 * kStackGap);
        const double width = std::max(cell.stack[0].lettering.width, cell.stack[1].lettering.width);
        cell.width = width * height * part.widthFactor;
        if (fraction) {
            for (TextRun& run : cell.stack)
                run.origin.x = (width - run.lettering.width) / 2 * height * part.widthFactor;
            Lettering& numerator = cell.stack[0].lettering;
            numerator.rules.push_back(
                {(numerator.width - width) / 2, (numerator.width + width) / 2, -kStackGap});
        }
        m_paragraphs.back().push_back(std::move(cell));
    }

    std::string_view m_rest;
    const Font& m_font;
    CharacterFormat m_format;
    double m_textHeight;
    std::vector<CharacterFormat> m_outerFormats;
    std::vector<Cells> m_paragraphs{1};
};

bool MayBreakBetween(const Cell& before, const Cell& after)
{
    constexpr std::u32string_view kNeverFirst = U"，。、；：！？）》”";
    if (after.IsBlank() || kNeverFirst.find(after.character) != kNeverFirst.npos)
        return false;
    return before.IsBlank() || before.IsIdeograph() || after.IsIdeograph();
}

// How many cells go on the next line. A word that is too long for any line sticks out.
std::size_t CellsThatFit(std::span<const Cell> cells, double wrapWidth)
{
    if (wrapWidth <= 0)
        return cells.size();
    std::size_t lastBreak = 0;
    double width = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0 && MayBreakBetween(cells[i - 1], cells[i]))
            lastBreak = i;
        width += cells[i].width;
        if (width > wrapWidth * (1 + 1e-9) && !cells[i].IsBlank() && lastBreak > 0)
            return lastBreak;
    }
    return cells.size();
}

TextLine SetLine(std::span<const Cell> cells, const ParagraphLayout& layout)
{
    while (!cells.empty() && cells.back().IsBlank())
        cells = cells.first(cells.size() - 1);
    TextLine line;
    line.height = cells.empty() ? layout.format.height : 0;
    line.ascent = line.height;
    const Cell* previous = nullptr;
    for (const Cell& cell : cells) {
        for (TextRun run : cell.stack) {
            run.origin.x += line.width;
            line.runs.push_back(std::move(run));
        }
        if (cell.stack.empty()) {
            if (!previous || !previous->stack.empty() || previous->format != cell.format)
                line.runs.push_back({{}, cell.format, {line.width, 0}});
            line.runs.back().lettering.Append(layout.font->GlyphOf(cell.character), cell.format.underlined,
                                              cell.format.overlined);
        }
        line.plainText += cell.plainText;
        line.width += cell.width;
        line.height = std::max(line.height, cell.format.height);
        line.ascent = std::max(line.ascent, cell.ascent);
        previous = &cell;
    }
    return line;
}

// Stacks the lines and puts the attachment point at the origin.
void Arrange(std::vector<TextLine>& lines, const ParagraphLayout& layout)
{
    const int attachment = std::clamp(layout.attachment, 1, 9) - 1;
    double baseLine = 0;
    for (TextLine& line : lines) {
        baseLine -= line.ascent * (&line == &lines.front() ? 1 : kLinePitch * layout.lineSpacing);
        line.origin = {-line.width * (attachment % 3) / 2, baseLine};
    }
    const int attachmentRow = attachment / 3;
    for (TextLine& line : lines) {
        line.origin.y -= baseLine * attachmentRow / 2;
        for (TextRun& run : line.runs)
            run.origin = run.origin + line.origin;
    }
}

} // namespace

std::vector<TextLine> LayOutParagraphs(std::string_view text, const ParagraphLayout& layout)
{
    std::vector<TextLine> lines;
    for (const Cells& paragraph : Parser(text, layout).Paragraphs()) {
        std::span<const Cell> rest = paragraph;
        do {
            const std::size_t count = CellsThatFit(rest, layout.wrapWidth);
            lines.push_back(SetLine(rest.first(count), layout));
            rest = rest.subspan(count);
        } while (!rest.empty());
    }
    Arrange(lines, layout);
    return lines;
}

} // namespace host
