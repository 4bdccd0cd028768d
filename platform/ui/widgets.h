// The widgets behind the kinds of control. Internal to this folder.
#pragma once

#include "platform/ui/control.h"
#include "platform/ui/dialog_template.h"

#include <QRect>

class QComboBox;

constexpr int kPixelsPerDialogUnit = 2;

// The parent owns the widget.
QWidget* CreateWidget(const ControlTemplate& control, QWidget& parent);

// A widget that its dialog draws.
class Painted {
public:
    virtual ~Painted() = default;
    void SetPainter(Painter painter) { m_painter = std::move(painter); }

protected:
    void PaintInto(QPainter& painter, const QRect& area) const;

private:
    Painter m_painter;
};

bool IsSorted(const QComboBox& list);
void MakeOwnerDrawn(QComboBox& list, ItemPainter painter);
