// The two combo boxes in which a dialog offers the drawing scale DRAWD : REALD.
#pragma once

#include "platform/ui/control.h"

// Fills in the preferred values and couples the boxes: typing or choosing in one sets the other to 1.
void SetUpScaleCombos(const CControl& drawD, const CControl& realD);
