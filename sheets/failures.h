// How a step of a sheet command tells the draftsman that it failed.
#pragma once

#include "platform/system/text.h"

// Prints the message on the command line and answers 0.
int ReportFailure(const CString& message);
