// c:OT, which reads a table that is drawn with lines and texts and exports it to a workbook.
#pragma once

#include "host/include/sds.h"

// RTNORM, or RTCAN when the question about the row order is cancelled.
int ExportTableCommand(resbuf* args);
