// The wildcard patterns of names and selection filters.
#pragma once

#include <string_view>

namespace host {

// Without regard to case. `*` is any text, `?` a character, `#` a digit, `@` a letter, `.` any other
// character, `[a-c]` one of a class and `[~a-c]` one outside it. A comma separates patterns, a leading `~`
// negates one, and a back quote takes the next character as it is.
bool MatchesWildcard(std::string_view text, std::string_view pattern);

} // namespace host
