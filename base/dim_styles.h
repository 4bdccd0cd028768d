// Making dimension styles from the blocks of mech.dim. Each function answers RTNORM or RTERROR.
#pragma once

#include "base/style_file.h"

int CreateDimStyle(const StyleBlock& block);
int UpdateDimStyle(const StyleBlock& block);
