// Lays out the text of an MTEXT: its format codes, stacked fractions and line breaks.
#pragma once

#include "host/display/lettering.h"

namespace host {

struct CharacterFormat {
    double height = 1;
    double widthFactor = 1;
    double oblique = 0; // radians
    std::optional<int> color{};
    bool underlined = false;
    bool overlined = false;
    // Shown by a heavier stroke and a slant, whatever the font.
    bool bold = false;
    bool italic = false;

    bool operator==(const CharacterFormat&) const = default;
};

struct TextRun {
    Lettering lettering;
    CharacterFormat format;
    Vec2 origin;
};

// Places are measured from the insertion point, X along the text.
struct TextLine {
    std::vector<TextRun> runs;
    // As a TEXT would hold it.
    std::string plainText;
    Vec2 origin;
    double width = 0;
    // That of its largest characters, which an exploded line takes.
    double height = 0;
    // How far it reaches above its baseline: its height, or more where a stack stands on it.
    double ascent = 0;
};

// Text set in columns side by side, each as wide as the wrapping width.
struct Columns {
    int count = 0;
    double gutter = 0;
    // One for each column, or one for all. A column that is full goes on in the next one, and none is full
    // without a height.
    std::vector<double> heights{};
};

struct ParagraphLayout {
    const Font* font = nullptr;
    // Its height is also the unit of paragraph indents.
    CharacterFormat format;
    // Lines are never wrapped when this is 0. Paragraphs are aligned within it, or else within the widest
    // line.
    double wrapWidth = 0;
    // 1 is top left, 2 top centre, and so on to 9, bottom right.
    int attachment = 1;
    double lineSpacing = 1;
    // \N starts a column when there are columns, and a paragraph when there are none.
    Columns columns{};
    // A dimension's text, whose stacks sized by a factor, as it writes its tolerances, add nothing to the
    // height of their line: the text stays where the program that placed it meant it to be.
    bool isDimensionText = false;
};

std::vector<TextLine> LayOutParagraphs(std::string_view text, const ParagraphLayout& layout);

} // namespace host
