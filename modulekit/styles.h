// Putting dimension and text styles to use. The base module knows their names: see base/gb_styles.h.
#pragma once

#include "host/include/sds.h"
#include "platform/system/text.h"

void ActivateStyles(const CString& textStyle, const CString& dimStyle);

// Sets the style's DIMSCALE; a style that the drawing lacks is left alone.
void SetDimStyleScale(const CString& dimStyle, double scale);

// Overrides one dimension variable, given by its group code, on a DIMENSION or a LEADER.
int SetDimVarOverride(const sds_name& entity, int variable, double value);
int SetShortDimVarOverride(const sds_name& entity, int variable, int value);
