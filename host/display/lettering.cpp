/*
 * Turns a string into glyphs set side by side, with the rules that run under and over them.
 * SetText eats its text from the front: a rule switch flips a flag, and TakeSymbol decodes
 * whatever else stands there for Append. The width that Append builds up is both the place of the
 * next glyph and, at the end, the length of the line.
 */
#include "host/display/lettering.h"

#include "host/include/special_codes.h"

#include "platform/system/text.h"

#include <bit>

namespace host {
namespace {

constexpr double kRuleGap = 0.2;

bool TakePrefix(std::string_view& text, std::string_view prefix)
{
    if (!StartsWithNoCase(text, prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead < ' ' ? U' ' : lead;
    // The leading ones give the sequence's length. For C3 A9 that is 2, the lead keeps 3, and 3 <<
    // 6 | 0x29 makes E9.
    const int length = std::countl_one(lead);
    if (length < 2 || length > 4)
        return U'?';
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in the text, so a plain letter there is still
        // read.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return U'?';
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

} // namespace

void Lettering::Append(const Glyph& glyph, bool underlined, bool overlined)
{
    // Only the address is kept, so the glyph must outlive the lettering.
    letters.push_back({&glyph, width});
    if (underlined)
        rules.push_back({width, width + glyph.advance, -kRuleGap});
    if (overlined)
        rules.push_back({width, width + glyph.advance, 1 + kRuleGap});
    width += glyph.advance;
    bottom = std::min({bottom, glyph.bottom, underlined ? -kRuleGap : 0});
    top = std::max({top, glyph.top, overlined ? 1 + kRuleGap : 1});
}

char32_t TakeSymbol(std::string_view& text)
{
    if (const std::optional<char32_t> symbol = TakeSpecialCode(text))
        return *symbol;
    return TakeCharacter(text);
}

Lettering SetText(std::string_view text, const Font& font)
{
    Lettering lettering;
    bool underlined = false;
    bool overlined = false;
    while (!text.empty()) {
        if (TakePrefix(text, "%%u"))
            underlined = !underlined;
        else if (TakePrefix(text, "%%o"))
            overlined = !overlined;
        else
            lettering.Append(font.GlyphOf(TakeSymbol(text)), underlined, overlined);
    }
    return lettering;
}

} // namespace host
