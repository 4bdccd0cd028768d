// The slides that the browser shows as the previews of library drawings.
#pragma once

#include "host/include/sds.h"
#include "platform/system/text.h"

// Writes what the view shows from that direction to the name with ".sld" added. Always 1.
int MakeSlide(const CString& name, const sds_point& viewDirection);

// Writes the slide of a drawing file beside it, under its name in lower case. 1, or RTERROR, with nothing
// changed, for a file that is no .dwg or cannot be opened.
int MakeSlideForFile(const CString& path);
