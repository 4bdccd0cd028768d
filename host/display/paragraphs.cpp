#include "host/display/paragraphs.h"

#include "platform/system/text.h"

#include <cctype>
#include <numbers>

namespace host {
namespace {

constexpr double kLinePitch = 5.0 / 3.0;
constexpr double kStackGap = 0.15;
// Of a diagonal fraction, in text heights: how far the numerator is raised, and how high the slash is.
constexpr double kRaisedNumerator = 0.6;
constexpr double kSlashHeight = 1.6;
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
    // A stacked fraction, which reads as a number of its own.
    bool isFraction = false;

    bool IsBlank() const { return plainText == " "; }
    bool IsIdeograph() const { return host::IsIdeograph(character); }
};

using Cells = std::vector<Cell>;

enum Alignment { kFlushLeft, kCentred, kFlushRight };

// What \p sets: it holds for its paragraph and those that follow.
struct ParagraphFormat {
    // From the left indent.
    double firstLineIndent = 0;
    double leftIndent = 0;
    double rightIndent = 0;
    // That of the attachment point when it is not set.
    std::optional<int> alignment{};
};

struct Paragraph {
    Cells cells;
    ParagraphFormat format;
    bool opensColumn = false;
};

class Parser {
public:
    Parser(std::string_view text, const ParagraphLayout& layout)
        : m_rest(text), m_font(*layout.font), m_format(layout.format), m_textHeight(layout.format.height),
          m_indentUnit(layout.format.height), m_hasColumns(layout.columns.count > 0),
          m_isDimensionText(layout.isDimensionText)
    {
    }

    std::vector<Paragraph> Paragraphs() &&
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
            m_outerSizedStacks.push_back(m_sizedStacks);
        } else if (Take("}")) {
            CloseGroup();
        } else if (Take("\n") || Take("^J")) {
            StartParagraph(false);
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
        m_sizedStacks = m_outerSizedStacks.back();
        m_outerSizedStacks.pop_back();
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
            StartParagraph(code == 'N' && m_hasColumns);
        else if (code == '~')
            AddCharacter(U' ', "\u00A0");
        else if (code == 'L' || code == 'l')
            m_format.underlined = code == 'L';
        else if (code == 'O' || code == 'o')
            m_format.overlined = code == 'O';
        else if (code != 'K' && code != 'k')
            Apply(code, TakeArgument());
    }

    void StartParagraph(bool opensColumn)
    {
        const ParagraphFormat format = m_paragraphs.back().format;
        m_paragraphs.push_back({{}, format, opensColumn});
    }

    // As "x" then items such as "i-2", "l2", "r1", "qc" and "t4,8", in units of the text height; "*" takes an
    // item back to its default.
    void SetParagraph(std::string_view argument)
    {
        ParagraphFormat& format = m_paragraphs.back().format;
        if (argument.starts_with('x'))
            argument.remove_prefix(1);
        bool inTabs = false;
        for (const CString& item : Split(argument, ',')) {
            if (item.empty())
                continue;
            const char key = item.front();
            const std::string_view value = std::string_view(item).substr(1);
            const double indent = value == "*" ? 0 : LeadingReal(value) * m_indentUnit;
            inTabs = key == 't' || (inTabs && !Contains("qil", {&key, 1}));
            if (inTabs)
                continue;
            if (key == 'i')
                format.firstLineIndent = indent;
            else if (key == 'l')
                format.leftIndent = indent;
            else if (key == 'r')
                format.rightIndent = indent;
            else if (key == 'q')
                format.alignment = value.starts_with('c')   ? std::optional(kCentred)
                                   : value.starts_with('r') ? std::optional(kFlushRight)
                                   : value.starts_with('*') ? std::nullopt
                                                            : std::optional(kFlushLeft);
            else if (key == '*')
                format = {};
        }
    }

    // Of the codes read, \A (vertical alignment), \T (tracking), \c (a true colour) and the names of fonts
    // have no effect.
    void Apply(char code, std::string_view argument)
    {
        const double number = LeadingReal(argument);
        const auto resize = [&](double& size) {
            if (number > 0)
                size = EndsWithNoCase(argument, "x") ? size * number : number;
        };
        if (code == 'H') {
            resize(m_format.height);
            m_sizedStacks = number > 0 && EndsWithNoCase(argument, "x");
        } else if (code == 'W')
            resize(m_format.widthFactor);
        else if (code == 'Q')
            m_format.oblique = number * std::numbers::pi / 180;
        else if (code == 'C')
            m_format.color =
                number > 0 && number < kByLayer ? std::optional(LeadingInt(argument)) : std::nullopt;
        else if (code == 'S')
            AddStack(argument);
        else if (code == 'p')
            SetParagraph(argument);
        else if (code == 'f')
            SetFontStyle(argument);
    }

    // As "name|b1|i0|c134|p34", where what is left out is off. The name and the code page do not matter here.
    void SetFontStyle(std::string_view argument)
    {
        m_format.bold = false;
        m_format.italic = false;
        const CStringArray items = Split(argument, '|');
        for (std::size_t i = 1; i < items.size(); ++i) {
            const std::string_view item = items[i];
            if (item.size() > 1 && (item.front() == 'b' || item.front() == 'i'))
                (item.front() == 'b' ? m_format.bold : m_format.italic) = item[1] == '1';
        }
    }

    void AddCharacter(char32_t character, std::string_view plainText)
    {
        const double width = m_font.GlyphOf(character).advance * m_format.height * m_format.widthFactor;
        m_paragraphs.back().cells.push_back({m_format, std::string(plainText), character, {}, width});
    }

    // "a^b" is a pair of tolerances; "a/b" is a fraction with a bar, and "a#b" one with a slash. The lower
    // part of a pair or a fraction with a bar stands on the baseline, as a lower deviation does, and the
    // upper one above it.
    void AddStack(std::string_view argument)
    {
        const std::size_t split = std::min(argument.find_first_of("^/#"), argument.size());
        if (split < argument.size() && argument[split] == '#')
            return AddDiagonalFraction(argument.substr(0, split), argument.substr(split + 1));
        const bool fraction = split < argument.size() && argument[split] != '^';
        const std::string_view upper = argument.substr(0, split);
        std::string_view lower = argument.substr(std::min(split + 1, argument.size()));
        if (!fraction && lower.starts_with(' '))
            lower.remove_prefix(1);

        const CharacterFormat part = StackPart();
        const double height = part.height;
        const char* between = upper.empty() || lower.empty() ? "" : fraction ? "/" : " ";
        Cell cell{m_format, CString(upper) + between + CString(lower)};
        cell.isFraction = fraction;
        cell.stack = {{SetText(upper, m_font), part, {0, height * (1 + 2 * kStackGap)}},
                      {SetText(lower, m_font), part, {0, 0}}};
        // In a dimension's text, one sized by a factor stands on the line as it is drawn there.
        if (!m_sizedStacks || !m_isDimensionText)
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
        m_paragraphs.back().cells.push_back(std::move(cell));
    }

    // The numerator stands raised at the left, and the denominator low at the right.
    void AddDiagonalFraction(std::string_view upper, std::string_view lower)
    {
        const CharacterFormat part = StackPart();
        const double height = part.height;
        const double stretch = height * part.widthFactor;
        CharacterFormat slashFormat = part;
        slashFormat.height *= kSlashHeight;
        Cell cell{m_format, CString(upper) + "/" + CString(lower)};
        cell.isFraction = true;
        Lettering slash = SetText("/", m_font);
        const double slashWidth = slash.width * slashFormat.height * slashFormat.widthFactor;
        const double drop = height * (kSlashHeight - 1 - kRaisedNumerator);
        cell.stack = {{SetText(upper, m_font), part, {0, height * kRaisedNumerator}},
                      {std::move(slash), slashFormat, {0, drop}},
                      {SetText(lower, m_font), part, {0, drop}}};
        cell.ascent = std::max(height * (1 + kRaisedNumerator), drop + slashFormat.height);
        cell.stack[1].origin.x = cell.stack[0].lettering.width * stretch;
        cell.stack[2].origin.x = cell.stack[1].origin.x + slashWidth;
        cell.width = cell.stack[2].origin.x + cell.stack[2].lettering.width * stretch;
        m_paragraphs.back().cells.push_back(std::move(cell));
    }

    // A stack whose height a code has lowered already, or sized by a factor as a dimension writes its
    // tolerances, keeps it.
    CharacterFormat StackPart() const
    {
        CharacterFormat part = m_format;
        if (part.height >= m_textHeight && !m_sizedStacks)
            part.height *= kStackScale;
        return part;
    }

    std::string_view m_rest;
    const Font& m_font;
    CharacterFormat m_format;
    double m_textHeight;
    std::vector<CharacterFormat> m_outerFormats;
    // Whether the height is one that a factor code gave, and so that of each group around.
    bool m_sizedStacks = false;
    std::vector<bool> m_outerSizedStacks;
    double m_indentUnit;
    bool m_hasColumns;
    bool m_isDimensionText;
    std::vector<Paragraph> m_paragraphs{1};
};

// A line with the room that its paragraph gives it.
struct PlacedLine {
    TextLine line;
    double indent;
    double rightIndent;
    std::optional<int> alignment;
    bool opensColumn;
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
        // Glued to a digit, a letter or another fraction, a fraction would change the number: G1 1/2, not
        // G11/2.
        const bool afterFigure = previous && previous->stack.empty() && previous->character < 0x80 &&
                                 std::isalnum(static_cast<int>(previous->character));
        if (cell.isFraction && (afterFigure || (previous && previous->isFraction)))
            line.plainText += ' ';
        line.plainText += cell.plainText;
        line.width += cell.width;
        line.height = std::max(line.height, cell.format.height);
        line.ascent = std::max(line.ascent, cell.ascent);
        previous = &cell;
    }
    return line;
}

class Arranger {
public:
    explicit Arranger(const ParagraphLayout& layout) : m_layout(layout) {}

    // Stacks the lines, column by column, and puts the attachment point at the origin.
    std::vector<TextLine> Arrange(std::vector<PlacedLine>& placed)
    {
        const int attachment = std::clamp(m_layout.attachment, 1, 9) - 1;
        double boxWidth = m_layout.wrapWidth;
        for (const PlacedLine& line : placed) {
            if (m_layout.wrapWidth <= 0)
                boxWidth = std::max(boxWidth, line.indent + line.line.width + line.rightIndent);
        }
        const int columns = std::max(m_layout.columns.count, 1);
        const double pitch = boxWidth + m_layout.columns.gutter;
        double lowest = 0;
        for (PlacedLine& line : placed) {
            PlaceVertically(line);
            lowest = std::min(lowest, m_baseLine);
            const double room = boxWidth - line.indent - line.rightIndent - line.line.width;
            const int alignment = line.alignment.value_or(attachment % 3);
            line.line.origin = {m_column * pitch + line.indent + room * alignment / 2, m_baseLine};
        }
        const int row = attachment / 3;
        const Vec2 shift{-(columns * pitch - m_layout.columns.gutter) * (attachment % 3) / 2,
                         -lowest * row / 2};
        std::vector<TextLine> lines;
        for (PlacedLine& line : placed) {
            line.line.origin = line.line.origin + shift;
            for (TextRun& run : line.line.runs)
                run.origin = run.origin + line.line.origin;
            lines.push_back(std::move(line.line));
        }
        return lines;
    }

private:
    double ColumnHeight() const
    {
        const std::vector<double>& heights = m_layout.columns.heights;
        return heights.empty() ? 0 : heights[std::min<std::size_t>(m_column, heights.size() - 1)];
    }

    void PlaceVertically(const PlacedLine& line)
    {
        const auto below = [&] {
            return m_baseLine - line.line.ascent * (m_firstInColumn ? 1 : kLinePitch * m_layout.lineSpacing);
        };
        const bool mayGoOn = m_column + 1 < m_layout.columns.count && !m_firstInColumn;
        if (mayGoOn && (line.opensColumn || (ColumnHeight() > 0 && -below() > ColumnHeight() * (1 + 1e-9)))) {
            ++m_column;
            m_baseLine = 0;
            m_firstInColumn = true;
        }
        m_baseLine = below();
        m_firstInColumn = false;
    }

    const ParagraphLayout& m_layout;
    int m_column = 0;
    double m_baseLine = 0;
    bool m_firstInColumn = true;
};

} // namespace

std::vector<TextLine> LayOutParagraphs(std::string_view text, const ParagraphLayout& layout)
{
    constexpr double kNarrowest = 1e-9;
    std::vector<PlacedLine> placed;
    for (const Paragraph& paragraph : Parser(text, layout).Paragraphs()) {
        const ParagraphFormat& format = paragraph.format;
        std::span<const Cell> rest = paragraph.cells;
        do {
            const bool first = rest.size() == paragraph.cells.size();
            const double indent = format.leftIndent + (first ? format.firstLineIndent : 0);
            const double width = layout.wrapWidth > 0
                                     ? std::max(layout.wrapWidth - indent - format.rightIndent, kNarrowest)
                                     : 0;
            const std::size_t count = CellsThatFit(rest, width);
            placed.push_back({SetLine(rest.first(count), layout), indent, format.rightIndent,
                              format.alignment, first && paragraph.opensColumn});
            rest = rest.subspan(count);
        } while (!rest.empty());
    }
    return Arranger(layout).Arrange(placed);
}

} // namespace host
