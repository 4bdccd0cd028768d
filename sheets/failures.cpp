/*
 * Prints a message and answers 0 for callers to return.
 */
#include "sheets/failures.h"

#include "hostlib/owners.h"

int ReportFailure(const CString& message)
{
    sds_prompt(message);
    return 0;
}
