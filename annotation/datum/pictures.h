// The pictures of the four symbol styles.
#pragma once

#include "annotation/datum/settings.h"
#include "platform/ui/control.h"

// On a red ground when selected, else on a green one.
Painter StylePicture(DatumStyle style, bool isSelected);
