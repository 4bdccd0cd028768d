// The records that a new workbook and a new worksheet begin with.
#pragma once

#include "platform/office/biff.h"

namespace biff {

// Without sheets and without shared strings.
Records BlankGlobals();
// Only the sheet that the workbook shows may be selected: selected sheets are edited together.
Records BlankWorksheet(bool selected);

} // namespace biff
