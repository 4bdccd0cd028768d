// The base module's string table.
#pragma once

#include "modulekit/string_table.h"

// The numbers start at 3, and ModuleStrings has one row for each of them.
enum StringId : unsigned {
    kMenuGroupName = 3,
    kAskTrimEdges = 4,
    kAskEntityToTrim = 5,
    kAskAssociation = 6,
    kBadAssociationAnswer = 7,
    kAssociatedWithSuite = 8,
    kAssociatedWithHost = 9,
    kAssociationNotStored = 10,
};
