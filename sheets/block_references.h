// The references that the sheet commands look for across the whole drawing.
#pragma once

#include "hostlib/owners.h"

// The drawing's references to the blocks whose names match.
SelectionSet InsertsOf(const char* blockPattern);
