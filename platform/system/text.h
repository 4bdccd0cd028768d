// The string type and its helpers. Text is UTF-8; only ASCII letters have a case.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

using CString = std::string;
using CStringArray = std::vector<CString>;

// As printf, with a decimal point in every locale.
[[gnu::format(printf, 1, 2)]] CString Format(const char* format, ...);
[[gnu::format(printf, 1, 0)]] CString FormatV(const char* format, va_list arguments);

CString ToUpper(std::string_view text);
CString ToLower(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool EndsWithNoCase(std::string_view text, std::string_view suffix);
bool Contains(std::string_view text, std::string_view part);

struct LessNoCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

// These remove ASCII white space.
CString Trim(std::string_view text);
CString TrimLeft(std::string_view text);
CString TrimRight(std::string_view text);

CString ReplaceAll(std::string_view text, std::string_view part, std::string_view replacement);
// Keeps empty pieces, so an empty text gives one.
CStringArray Split(std::string_view text, char separator);
CString Join(const CStringArray& pieces, std::string_view separator);
// Takes either line end; the last line needs none.
CStringArray SplitLines(std::string_view text);

std::size_t CharacterCount(std::string_view text);
// The first `count` characters, none of them split.
CString LeftCharacters(std::string_view text, std::size_t count);

// The number at the start of the text, or 0: atoi and atof, but in every locale and without overflow.
int LeadingInt(std::string_view text);
double LeadingReal(std::string_view text);
