/*
 * Compares a text with a pattern in two ways. A pattern of plain names and commas is split and
 * compared directly. Otherwise both sides become one number per character in upper case, the
 * pattern is cut at its commas, and each piece is matched from left to right, going back to its
 * latest star on failure. ElementLength alone decides where an element ends, and the cutting and
 * the matching both rely on it.
 */
#include "host/drawing/wildcard.h"

#include "platform/system/text.h"

#include <algorithm>
#include <string>

namespace host {
namespace {

using Text = std::u32string_view;

// One number for each character, in upper case. The bytes of UTF-8 side by side keep the characters' order.
std::u32string Characters(std::string_view text)
{
    // The bytes E4 B8 AD become the one number 0xE4B8AD, so `?` takes the whole character and a
    // range in a class compares in order. Four bytes just fill the 32 bits.
    std::u32string characters;
    for (const unsigned char byte : text) {
        if ((byte & 0xC0) == 0x80 && !characters.empty())
            characters.back() = characters.back() << 8 | byte;
        else
            characters.push_back('a' <= byte && byte <= 'z' ? byte - 'a' + 'A' : byte);
    }
    return characters;
}

// The length of the pattern's first element. A bracket without its partner is an ordinary character.
std::size_t ElementLength(Text pattern)
{
    // A back quote at the very end has nothing to quote and stands for itself. The pattern must
    // not be empty.
    if (pattern.front() == '`' && pattern.size() > 1)
        return 2;
    // The search starts at 2 so that a class has at least one member: `[]]` is a class holding
    // `]`, while `[]` is two ordinary characters.
    const std::size_t close = pattern.front() == '[' ? pattern.find(']', 2) : Text::npos;
    return close == Text::npos ? 1 : close + 1;
}

bool IsInClass(char32_t character, Text members)
{
    if (members.size() > 1 && members.front() == '~')
        return !IsInClass(character, members.substr(1));
    for (std::size_t at = 0; at < members.size(); ++at) {
        const char32_t first = members[at];
        // A hyphen makes a range only between two members. In `A-` the hyphen is a member itself.
        if (at + 2 < members.size() && members[at + 1] == '-')
            at += 2;
        if (first <= character && character <= members[at])
            return true;
    }
    return false;
}

bool MatchesElement(char32_t character, Text element)
{
    if (element.size() > 1)
        return element.front() == '`' ? character == element[1]
                                      : IsInClass(character, element.substr(1, element.size() - 2));
    const bool isDigit = '0' <= character && character <= '9';
    // All characters beyond ASCII count as letters, so `@` takes a Chinese character and `.` does
    // not.
    const bool isLetter = ('A' <= character && character <= 'Z') || character > 0x7F;
    switch (element.front()) {
    case '?':
        return true;
    case '#':
        return isDigit;
    case '@':
        return isLetter;
    case '.':
        return !isDigit && !isLetter;
    default:
        return character == element.front();
    }
}

// Only the latest star is ever tried again, which keeps the time from exploding.
bool MatchesOne(Text text, Text pattern)
{
    bool sawStar = false;
    Text textAtStar;
    Text patternAfterStar;
    while (!text.empty()) {
        const std::size_t length = pattern.empty() ? 0 : ElementLength(pattern);
        // A star takes nothing at first. For the text ABAC and the pattern *AC, A fits but B does
        // not, so the star takes A, then B, and then AC fits.
        if (pattern.starts_with('*')) {
            pattern.remove_prefix(1);
            sawStar = true;
            textAtStar = text;
            patternAfterStar = pattern;
        } else if (length > 0 && MatchesElement(text.front(), pattern.substr(0, length))) {
            text.remove_prefix(1);
            pattern.remove_prefix(length);
        } else if (sawStar) {
            textAtStar.remove_prefix(1);
            text = textAtStar;
            pattern = patternAfterStar;
        } else {
            return false;
        }
    }
    // Stars that are left over match the empty rest, and an empty pattern matches only an empty
    // text.
    return pattern.find_first_not_of('*') == Text::npos;
}

} // namespace

bool MatchesWildcard(std::string_view text, std::string_view pattern)
{
    // A filter asks this of every entity, and mostly for a plain name or a list of them.
    const auto isPlain = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; };
    if (!pattern.empty() && std::ranges::all_of(pattern, [&](char c) { return isPlain(c) || c == ','; })) {
        for (std::string_view rest = pattern;;) {
            const std::size_t end = std::min(rest.find(','), rest.size());
            if (EqualsNoCase(text, rest.substr(0, end)))
                return true;
            if (end == rest.size())
                return false;
            rest.remove_prefix(end + 1);
        }
    }

    const std::u32string characters = Characters(text);
    const std::u32string patterns = Characters(pattern);
    for (Text rest = patterns;;) {
        std::size_t end = 0;
        // Going by whole elements keeps a comma inside brackets or after a back quote from ending
        // the piece: `[a,b],c` gives `[a,b]` and `c`.
        while (end < rest.size() && rest[end] != ',')
            end += ElementLength(rest.substr(end));
        const Text one = rest.substr(0, end);
        const bool negated = one.size() > 1 && one.front() == '~';
        // The pieces are alternatives, so a negated one that refuses the text does not stop a
        // later one from accepting it.
        if (MatchesOne(characters, one.substr(negated ? 1 : 0)) != negated)
            return true;
        if (end == rest.size())
            return false;
        rest.remove_prefix(end + 1);
    }
}

} // namespace host
