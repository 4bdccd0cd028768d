// The controls that show a drawing file or a slide in a module's dialog.
#pragma once

#include "platform/com/classes.h"

namespace host {

// While it lives, both can be created by their ProgIDs. Each is an IControl that loads its file when the
// file's name is set, and throws CComError, showing nothing, when that fails.
//
//   DWGTHUMBNAILLib.DwgThumbnail   3 file, 4 fitting (the drawing is always fitted), DISPID_BACKCOLOR
//   Slide.Slide                    1 file or "library(slide)", 2 back colour, 6 keep proportions, 7 border
//
// Colours are 0x00BBGGRR, or a system colour from 0x80000000 on.
class PreviewClasses {
public:
    PreviewClasses();

private:
    ClassRegistration m_thumbnail;
    ClassRegistration m_slide;
};

} // namespace host
