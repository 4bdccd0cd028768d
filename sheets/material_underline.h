// The fraction line between the two material designations of the title block.
#pragma once

#include "platform/system/text.h"

// Replaces the line when both attributes have a value, and only erases it when one has.
void DrawMaterialUnderline(const CString& upperTag, const CString& lowerTag);
