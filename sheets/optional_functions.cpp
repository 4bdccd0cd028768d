/*
 * Passes the name to sds_invoke as a one-string list and drops the result.
 */
#include "sheets/optional_functions.h"

#include "hostlib/owners.h"

void InvokeOptionalFunction(const CString& name)
{
    const ResbufList call(sds_buildlist(RTSTR, name));
    sds_invoke(call.get(), nullptr);
}
