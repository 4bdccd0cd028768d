// The numbers of the module's texts, for LoadResString.
#pragma once

#include "modulekit/string_table.h"

// Numbers the texts from 1 upwards in the order of the lines, so kTextLengthBelow100 is 2. An
// entry put in the middle shifts those behind it; ModuleStrings names its entries by these
// constants and follows when it is compiled again.
enum SheetText : unsigned {
    kTextLengthBelow210 = 1,
    kTextLengthBelow100,
    kTextWidthBelow100,
    kTextWidthBelow210,
    kTextOddLengthZones,
    kTextOddWidthZones,
    kTextScaleTag,
    kTextNoFrameLayer,
    kTextNoThinLayer,
    kTextNoThickLayer,
    kTextNoTextLayer,
    kTextNoTrimmingLine,
    kTextNoFrame,
    kTextNoZones,
    kTextNoCentringMarks,
    kTextSwitchIsOff,
    kTextSwitchIsOn,
    kTextNoSuchSwitch,
    kTextBadSwitchValue,
    kTextAskFrameColor,
    kTextBadFrameColor,
    kTextBadInput,
    kTextPlaceSheet,
    kTextBadFrameTemplate,
    kTextNoFrameBlock,
    kTextDateTag,
    kTextSizeTag,
    kTextMaterial1Tag,
    kTextMaterial2Tag,
    kTextNoTemplate,
    kTextBlockInUse,
    kTextNoTemplateChosen,
};
