// Making text styles from the blocks of the style files. Each function answers RTNORM or RTERROR.
#pragma once

#include "base/style_file.h"

int CreateTextStyle(const StyleBlock& block);
int UpdateTextStyle(const StyleBlock& block);

// Makes the text style that a block of mech.dim names and describes, unless it exists.
int CreateDimTextStyle(const StyleBlock& block, CString& name);
