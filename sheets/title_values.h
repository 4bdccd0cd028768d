// The values in a title block or column: the attributes of its reference, by tag.
#pragma once

#include "modulekit/config_records.h"

// The set's first reference to the block; no name when there is none.
sds_name FindInsert(const SelectionSet& set, const CString& blockName);

// Adds the values of that reference to the map. RTERROR when there are none.
int ReadInsertAttributes(SettingsMap& values, const CString& blockName, const SelectionSet& set);
// Sets the attributes whose tags the map holds, and fits the values to their cells. The others keep the
// values that the block's definitions gave them.
int WriteInsertAttributes(const SettingsMap& values, const sds_name& reference);
