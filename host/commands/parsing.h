// Reads what the user types: numbers, points, keywords and expressions.
#pragma once

#include "host/commands/applications.h"
#include "host/drawing/geometry.h"

#include <vector>

namespace host {

// The whole text but for blanks around it; never a value that is not finite.
std::optional<double> ParseReal(std::string_view text);

// "x,y", "x,y,z" or "distance<degrees"; after an "@" it is measured from `last`.
std::optional<Vec3> ParsePoint(std::string_view text, const Vec3& last);

// The one of the blank-separated keywords that the text abbreviates, down to its leading capitals.
std::optional<std::string> MatchKeyword(std::string_view text, std::string_view keywords);

struct Expression {
    std::string function;
    std::vector<Argument> arguments;
};

// (function "text" 1 2.5)
std::optional<Expression> ParseExpression(std::string_view text);

} // namespace host
