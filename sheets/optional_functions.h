// The functions of modules outside the suite that the sheet commands call when they are there.
#pragma once

#include "platform/system/text.h"

// Calls the LISP function by name, without arguments; nothing happens when no module defines it.
void InvokeOptionalFunction(const CString& name);
