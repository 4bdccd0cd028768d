// The datum module's commands.
#pragma once

#include "host/include/sds.h"

int PlaceDatumCommand(resbuf* args);
// Edits the symbol whose handle is the first argument, or else the one that the draftsman picks.
int EditDatumCommand(resbuf* args);
