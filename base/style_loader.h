// Brings the styles of txtstyle.dat and mech.dim into the drawing.
#pragma once

#include "platform/system/text.h"

// The first styles of the files as last read: what the style getters answer for a file without sections.
inline CString CachedGbDimStyleName;
inline CString CachedTextStyleName;
inline CString CachedNumberTextStyleName;

// Makes the styles that are missing; with `overwrite` the others get the files' values too.
// RTERROR when no drawing is open or mech.dim cannot be read.
int LoadMechStyles(bool overwrite);
