/*
 * Builds dialogs and their controls from sizes in twips, each control owned by its parent widget,
 * and passes clicks on to plain functions.
 */
#include "blocklib/browser/form.h"

#include "platform/ui/application.h"

#include <QLabel>
#include <QPushButton>

QRect Twips::InPixels() const
{
    // Each value is rounded by itself: 1215 twips are 101.25 pixels and become 101.
    const auto pixels = [](int twips) { return qRound(1.0 * twips / kTwipsPerPixel); };
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

void ControlSignal::Raise() const
{
    if (handler)
        handler();
}

QLabel& AddLabel(QWidget& parent, std::string_view name, std::string_view caption, const Twips& place)
{
    auto& label = AddControl<QLabel>(parent, name, place);
    label.setTextFormat(Qt::PlainText);
    label.setText(ToQString(caption));
    return label;
}

Form::Form(std::string_view name, std::string_view caption, int width, int height)
{
    setObjectName(ToQString(name));
    setWindowTitle(ToQString(caption));
    resize(Twips{0, 0, width, height}.InPixels().size());
}

void Form::ShowModal()
{
    // The top window is the parent only meanwhile, for a parent would also own the form.
    setParent(TopWindow(), Qt::Dialog);
    exec();
    setParent(nullptr, Qt::Dialog);
}

QPushButton& Form::AddButton(std::string_view name, std::string_view caption, const Twips& place,
                             std::function<void()> onClick)
{
    auto& button = AddControl<QPushButton>(*this, name, place);
    button.setText(ToQString(caption));
    // In a dialog a button would otherwise become the default while it has the focus, and Enter
    // would press it instead of the one set as default.
    button.setAutoDefault(false);
    connect(&button, &QPushButton::clicked, this, std::move(onClick));
    return button;
}
