/*
 * Turns typed text into numbers, points, keywords and function calls with literal arguments. The
 * public parsers share small helpers and report unusable text as an empty optional rather than by
 * throwing. The helpers that take a reference to the remaining text consume it from the front, so
 * the order in which they run matters.
 */
#include "host/commands/parsing.h"

#include "platform/system/text.h"

#include <algorithm>
#include <charconv>

namespace host {
namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view text)
{
    // from_chars takes no leading plus. The plus stays on "+-5", so that it fails instead of
    // reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Text left over, as in "12abc", fails like a number out of range.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// Empty unless every piece is a number.
std::vector<double> ParseReals(std::string_view text, char separator)
{
    std::vector<double> reals;
    for (const std::string& piece : Split(text, separator)) {
        const auto real = ParseReal(piece);
        if (!real)
            return {};
        reals.push_back(*real);
    }
    return reals;
}

std::optional<Vec3> ParseCoordinates(std::string_view text)
{
    // "5<90" is a distance and an angle in degrees, about (0,5). Text without '<' such as "1,2" is
    // no single number, so it falls through to the commas.
    if (const auto polar = ParseReals(text, '<'); polar.size() == 2)
        return Direction(Radians(polar[1])) * polar[0];
    // A Chinese input method gives the wide comma.
    const auto reals = ParseReals(ReplaceAll(text, "，", ","), ',');
    if (reals.size() != 2 && reals.size() != 3)
        return std::nullopt;
    return Vec3{reals[0], reals[1], reals.size() == 3 ? reals[2] : 0};
}

void SkipBlanks(std::string_view& rest)
{
    // On blanks alone the search gives npos, which min turns into the whole length.
    rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(" \t")));
}

std::string_view TakeWord(std::string_view& rest)
{
    const std::string_view word = rest.substr(0, rest.find_first_of(" \t\""));
    rest.remove_prefix(word.size());
    return word;
}

std::optional<Argument> TakeString(std::string_view& rest)
{
    std::string text;
    // Starts past the opening quote. A backslash makes the next character literal, so \" does not
    // end the string and \n gives a plain n.
    for (std::size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] == '"') {
            rest.remove_prefix(i + 1);
            return text;
        }
        if (rest[i] == '\\' && i + 1 < rest.size())
            ++i;
        text += rest[i];
    }
    return std::nullopt;
}

std::optional<Argument> TakeArgument(std::string_view& rest)
{
    if (rest.starts_with('"'))
        return TakeString(rest);
    const std::string_view word = TakeWord(rest);
    // "3" stays an integer, while "3.0" and whole numbers too large for int become reals.
    if (const auto integer = ParseWhole<int>(word))
        return *integer;
    return ParseReal(word);
}

} // namespace

std::optional<double> ParseReal(std::string_view text)
{
    const auto real = ParseWhole<double>(Trim(text));
    // from_chars also reads "inf" and "nan".
    return real && std::isfinite(*real) ? real : std::nullopt;
}

std::optional<Vec3> ParsePoint(std::string_view text, const Vec3& last)
{
    const std::string trimmed = Trim(text);
    if (!trimmed.starts_with('@'))
        return ParseCoordinates(trimmed);
    // A lone "@" means the last point itself; "@2,3" after (1,1) gives (3,4).
    const auto offset = trimmed == "@" ? Vec3{} : ParseCoordinates(trimmed.substr(1));
    return offset && IsFinite(last + *offset) ? std::optional(last + *offset) : std::nullopt;
}

std::optional<std::string> MatchKeyword(std::string_view text, std::string_view keywords)
{
    std::string typed = Trim(text);
    if (typed.starts_with('_'))
        typed.erase(0, 1);
    if (typed.empty())
        return std::nullopt;
    for (const std::string& keyword : Split(keywords, ' ')) {
        const auto lower = std::ranges::find_if(keyword, [](char c) { return 'a' <= c && c <= 'z'; });
        // The part before the first small letter is the least to type: for "LType", "lt" matches
        // but "l" does not. The first match wins.
        if (std::ssize(typed) >= lower - keyword.begin() && StartsWithNoCase(keyword, typed))
            return keyword;
    }
    return std::nullopt;
}

std::optional<Expression> ParseExpression(std::string_view text)
{
    if (!text.starts_with('(') || !text.ends_with(')'))
        return std::nullopt;
    std::string_view rest = text.substr(1, text.size() - 2);
    SkipBlanks(rest);
    Expression expression{std::string(TakeWord(rest)), {}};
    // Each pass consumes text or fails, so the loop ends. A nested call fails, since "(f" is no
    // number.
    for (SkipBlanks(rest); !rest.empty(); SkipBlanks(rest)) {
        const auto argument = TakeArgument(rest);
        if (!argument)
            return std::nullopt;
        expression.arguments.push_back(*argument);
    }
    return expression.function.empty() ? std::nullopt : std::optional(expression);
}

} // namespace host
