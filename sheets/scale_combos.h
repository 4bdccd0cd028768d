// The two combo boxes in which a dialog offers the drawing scale DRAWD : REALD.
#pragma once

#include "platform/ui/control.h"

// One side of a scale is always 1: when the user changes one box, its dialog resets the other.
class CScaleComboBox : public CControl {
public:
    explicit CScaleComboBox(const CControl& control) : CControl(control) {}

    void ResetToOne() const { SetCurSel(0); }
};

// Fills in the preferred values.
void FillScaleLists(const CScaleComboBox& drawD, const CScaleComboBox& realD);
