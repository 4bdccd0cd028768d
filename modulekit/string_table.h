// The texts that a module shows to the draftsman, by number.
#pragma once

#include "platform/system/text.h"

#include <span>

struct StringResource {
    unsigned id;
    const char* text;
};
using StringTable = std::span<const StringResource>;

// Each module that loads strings defines this.
StringTable ModuleStrings();

// A missing id is reported in a message box and gives an empty text.
CString LoadResString(unsigned id);
