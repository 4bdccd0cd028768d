// What a person does with mouse and keyboard, as the events that a widget then gets.
#pragma once

#include <QPointF>

#include <functional>
#include <stdexcept>
#include <vector>

class QLineEdit;
class QString;
class QWidget;

namespace host {

// Why a line of a script cannot be played.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Any event may open a dialog and not return before that is closed. So a gesture is a list of steps, and each
// step is taken once the program waits for its user again.
using Step = std::function<void()>;
using Gesture = std::vector<Step>;

Gesture operator+(Gesture first, const Gesture& second);

// A step that is left out when the widget has meanwhile gone, or has been hidden or covered by a dialog.
Step WhileInReach(QWidget& widget, Step step);

void PressKey(QWidget& widget, Qt::Key key);
// Selects all and enters the text in its place, in one edit.
void ReplaceText(QLineEdit& field, const QString& text);
void MoveMouse(QWidget& widget, QPointF position);
// For a widget that does nothing before the button is released.
void ClickAtOnce(QWidget& widget, QPointF position);

Gesture Focus(QWidget& widget);
Gesture Click(QWidget& widget, QPointF position, Qt::MouseButton button = Qt::LeftButton);
Gesture DoubleClick(QWidget& widget, QPointF position);

} // namespace host
