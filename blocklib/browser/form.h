// What the browser's windows and controls share. They are laid out in twips, and scripts find each control
// by its name.
#pragma once

#include "platform/ui/qt_text.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

constexpr int kTwipsPerPixel = 12;

struct Twips {
    int left;
    int top;
    int width;
    int height;

    QRect InPixels() const;
};

// What a control tells its owner, who need not listen.
struct ControlSignal {
    std::function<void()> handler;

    void Raise() const;
};

// The parent owns the control.
template <class Widget>
Widget& AddControl(QWidget& parent, std::string_view name, const Twips& place = {})
{
    auto* control = new Widget(&parent);
    control->setObjectName(ToQString(name));
    control->setGeometry(place.InPixels());
    return *control;
}

QLabel& AddLabel(QWidget& parent, std::string_view name, std::string_view caption, const Twips& place = {});

class Form : public QDialog {
public:
    // Returns when the form is hidden or closed.
    void ShowModal();

protected:
    // The size is that of the client area.
    Form(std::string_view name, std::string_view caption, int width, int height);

    QPushButton& AddButton(std::string_view name, std::string_view caption, const Twips& place,
                           std::function<void()> onClick);
};
