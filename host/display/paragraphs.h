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

struct ParagraphLayout {
    const Font* font = nullptr;
    CharacterFormat format;
    // Lines are never wrapped when this is 0.
    double wrapWidth = 0;
    // 1 is top left, 2 top centre, and so on to 9, bottom right.
    int attachment = 1;
    double lineSpacing = 1;
};

std::vector<TextLine> LayOutParagraphs(std::string_view text, const ParagraphLayout& layout);

} // namespace host
