// A drop list of lineweights, each drawn as a line of its width beside its value.
#pragma once

#include "platform/ui/control.h"

// For -3 to -1 the host's codes of those numbers, from 0 on the standard lineweights; else the default.
int LineWeightByIndex(int index);
// The lineweight's entry in the list; -1 when it has none.
int IndexOfLineWeight(int lineWeight);

class CLineWeightSample {
public:
    explicit CLineWeightSample(int lineWeight);

    // In millimetres or in inches, as LWUNITS says.
    CString Text() const;
    void Draw(QPainter& painter, const QRect& area, bool isSelected) const;

private:
    int PixelWidth(int dotsPerInch) const;

    int m_lineWeight;
    double m_millimetres;
};

class CLineWeightComboBox {
public:
    explicit CLineWeightComboBox(CControl list);
    CLineWeightComboBox(const CLineWeightComboBox&) = delete;
    CLineWeightComboBox& operator=(const CLineWeightComboBox&) = delete;

    void SetLineWeight(int lineWeight);
    int GetLineWeight() const { return m_lineWeight; }
    // Fills the list and selects the lineweight's entry.
    void FillList();

private:
    void OnSelChange();
    void DrawItem(QPainter& painter, const QRect& area, const ItemState& item) const;

    CControl m_list;
    int m_lineWeight = 0;
};
