// A drop list of colours, each with its swatch, whose last entry opens the host's colour dialog.
#pragma once

#include "platform/ui/control.h"

// Takes names, their short forms and numbers; anything else is white.
int ColorNameToIndex(std::string_view text);
// The name, or the number of a colour that has none; "white" for what is no colour.
CString ColorIndexToName(int color);

class CColorComboBox {
public:
    explicit CColorComboBox(CControl list);
    CColorComboBox(const CColorComboBox&) = delete;
    CColorComboBox& operator=(const CColorComboBox&) = delete;

    // The layer whose colour BYLAYER shows; without one it is the current layer.
    void SetLayer(const CString& layer) { m_layer = layer; }
    void SetColor(int color);
    int GetColor() const { return m_color; }
    // Selects the colour's entry, adding one when there is none.
    void UpdateSelection();

private:
    bool IsDialogEntry(int index) const { return index == m_list.Count() - 1; }
    int ColorOfEntry(int index) const;
    unsigned SwatchOf(int index) const;
    void OnSelChange();
    void DrawItem(QPainter& painter, const QRect& area, const ItemState& item) const;

    CControl m_list;
    CString m_layer;
    int m_color = 0;
};
