// The fonts of text styles, as outlines in units of the text height.
#pragma once

#include "host/display/plane.h"

#include <string_view>
#include <unordered_map>

namespace host {

// Its origin is the left end of its base line. A capital is 1 high, and so is a Chinese character.
struct Glyph {
    // To be filled by the non-zero rule.
    Loops outline;
    double advance = 0;
    // 0 and 1, but for a descender or an accent.
    double bottom = 0;
    double top = 1;
};

class Typeface;

class Font {
public:
    // The installed font of that file or family name, or else the standard font: drafting letters with a
    // Chinese script. The standard font also supplies every character that another one lacks.
    static const Font& Named(std::string_view name);

    // The glyph lives as long as the program.
    const Glyph& GlyphOf(char32_t character) const;

private:
    explicit Font(const Typeface* own) : m_own(own) {}

    const Typeface* m_own;
    mutable std::unordered_map<char32_t, Glyph> m_glyphs;
};

// True for the characters of the East Asian scripts, which fill a square.
bool IsIdeograph(char32_t character);

} // namespace host
