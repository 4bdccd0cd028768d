// The two combo boxes in which a dialog offers the drawing scale DRAWD : REALD.
#pragma once

#include "platform/ui/control.h"

#include <optional>

// One side of a scale is always 1: when the user changes one box, its dialog resets the other.
class CScaleComboBox : public CControl {
public:
    explicit CScaleComboBox(const CControl& control) : CControl(control) {}

    void ResetToOne() const { SetCurSel(0); }
};

// Fills in the preferred values.
void FillScaleLists(const CScaleComboBox& drawD, const CScaleComboBox& realD);

// REALD / DRAWD, each text read whole as a number greater than 0; nothing when the texts give no scale that
// the drawing can hold. Every dialog that takes a scale refuses such texts at OK.
std::optional<double> ScaleOfTexts(const CString& drawD, const CString& realD);
