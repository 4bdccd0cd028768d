// Asking the draftsman for a straight line: a LINE or a segment of a polyline, either of them also in a
// block.
#pragma once

#include "annotation/chamfer/plane_geometry.h"
#include "platform/system/text.h"

enum class PickKind { Required, Optional };

// Asks until such a line is hit, and gives its ends in the UCS: RTNORM. An optional line can be skipped,
// which is OL_ENTSELNULL or RTNONE. Everything else is RTERROR.
int PickChamferLine(const CString& prompt, Segment& line, PickKind kind);
