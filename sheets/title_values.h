// The values in a title block or column: the attributes of its reference, by tag.
#pragma once

#include "modulekit/config_records.h"

// The set's first reference to the block; no name when there is none.
sds_name FindInsert(const SelectionSet& set, const CString& blockName);

// Adds the values of that reference to the map. RTERROR when there are none.
int ReadInsertAttributes(SettingsMap& values, const CString& blockName, const SelectionSet& set);
// Sets every attribute, one without a value in the map to the empty text, and fits the values to their cells.
int WriteInsertAttributes(const SettingsMap& values, const sds_name& reference);
