// The handlers of the module's commands.
#pragma once

#include "host/include/sds.h"

int PaperSetCommand(resbuf* args);
int CustomPaperCommand(resbuf* args);
int DrawScaleCommand(resbuf* args);

int DimEditCommand(resbuf* args);
int FrameColorCommand(resbuf* args);
int MxbConfigCommand(resbuf* args);
