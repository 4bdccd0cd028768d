// A row of values as one text: each value between double quotes, with a separator between them.
#pragma once

#include "platform/system/text.h"

// The text between the two marks, with each closing mark inside it doubled.
CString Enclose(std::string_view text, char opening, char closing);

CString JoinRowText(const CStringArray& values, std::string_view separator);
// A separator between quotes splits nothing. The quotes go only when every value of the row has them.
CStringArray SplitRowText(std::string_view text, std::string_view separator);
