// The datum module's string table.
#pragma once

#include "modulekit/string_table.h"

// The keys under which ModuleStrings lists the texts and LoadResString is asked for them. A new
// key needs an entry in that table too.
enum StringId : unsigned {
    kAskElement = 1,
    kAskPoint = 2,
    kAskPosition = 3,
    kStyleTab = 4,
    kExtraTextLabel = 5,
    kTargetSizeLabel = 6,
    kLetterWarning = 7,
    kNoBulge = 8,
    kNoEntityData = 9,
    kNoFirstVertex = 10,
    kNoSecondVertex = 11,
    kNoBulgeData = 12,
    kColorTab = 13,
    kAskSymbol = 14,
    kSymbolNotWhole = 15,
    kBadHeight = 16,
    kSettingsNotSaved = 17,
};
