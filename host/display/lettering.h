// Sets a line of characters in glyphs.
#pragma once

#include "host/display/font.h"

#include <string>
#include <string_view>

namespace host {

// A line of text 1 high, which starts at the origin.
struct Lettering {
    struct Letter {
        const Glyph* glyph;
        double x;
    };
    // An underline or an overline.
    struct Rule {
        double from;
        double to;
        double y;
    };

    std::vector<Letter> letters;
    std::vector<Rule> rules;
    double width = 0;
    double bottom = 0;
    double top = 1;

    void Append(const Glyph& glyph, bool underlined, bool overlined);
    Rect Box() const { return {{0, bottom}, {width, top}}; }
};

// Takes the first character off UTF-8 text, which must not be empty. %%c, %%d, %%p, %%% and %%nnn are the one
// character that they stand for.
char32_t TakeSymbol(std::string_view& text);

// Sets the value of a TEXT, in which %%u and %%o also switch the rules on and off.
Lettering SetText(std::string_view text, const Font& font);

} // namespace host
