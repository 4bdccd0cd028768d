/*
 * Makes mouse, key and input method events and sends them straight to a widget, which has handled
 * them by the time the call returns. Focus, Click and DoubleClick only build steps, with press and
 * release apart, and each step checks its widget when it runs. The other functions that send
 * events act at once, so their caller must know that the widget can be reached.
 */
#include "host/app/gestures.h"

#include "platform/ui/application.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace host {
namespace {

// As the window system would, this gives the event to the innermost widget at that place.
void SendMouse(QWidget& widget, QEvent::Type type, QPointF position, Qt::MouseButton button)
{
    // A place outside the widget goes to the widget itself. An inner widget gets the place in its
    // own coordinates.
    QWidget* inner = QRectF(widget.rect()).contains(position) ? widget.childAt(position.toPoint()) : nullptr;
    QWidget& target = inner ? *inner : widget;
    // A release reports no button as still held, and a move has none to begin with.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, inner ? inner->mapFrom(&widget, position) : position,
                      widget.mapToGlobal(position), button, held, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

Gesture PressAndRelease(QWidget& widget, QEvent::Type press, QPointF position, Qt::MouseButton button)
{
    Gesture gesture;
    // The step holds the widget by reference, which is sound only because WhileInReach tests a
    // guarded pointer before it runs the step.
    for (const QEvent::Type type : {press, QEvent::MouseButtonRelease})
        gesture.push_back(WhileInReach(widget, [=, &widget] { SendMouse(widget, type, position, button); }));
    return gesture;
}

} // namespace

Gesture operator+(Gesture first, const Gesture& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Step WhileInReach(QWidget& widget, Step step)
{
    // A step that cannot be taken is passed over without an error.
    return [target = QPointer(&widget), step = std::move(step)] {
        if (target && target->isVisible() && target->window() == TopWindow())
            step();
    };
}

void PressKey(QWidget& widget, Qt::Key key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

void ReplaceText(QLineEdit& field, const QString& text)
{
    field.selectAll();
    // With no text to commit, a key press deletes the selection instead.
    if (text.isEmpty())
        return PressKey(field, Qt::Key_Backspace);
    // This is how an input method delivers text.
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(&field, &event);
}

void MoveMouse(QWidget& widget, QPointF position)
{
    SendMouse(widget, QEvent::MouseMove, position, Qt::NoButton);
}

void ClickAtOnce(QWidget& widget, QPointF position)
{
    MoveMouse(widget, position);
    SendMouse(widget, QEvent::MouseButtonPress, position, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseButtonRelease, position, Qt::LeftButton);
}

Gesture Focus(QWidget& widget)
{
    return {WhileInReach(widget, [&widget] {
        // Like a real click, this leaves the focus alone when the widget does not take it by
        // mouse.
        if (widget.focusPolicy() & Qt::ClickFocus)
            widget.setFocus(Qt::MouseFocusReason);
    })};
}

Gesture Click(QWidget& widget, QPointF position, Qt::MouseButton button)
{
    return PressAndRelease(widget, QEvent::MouseButtonPress, position, button);
}

Gesture DoubleClick(QWidget& widget, QPointF position)
{
    // This makes four steps: press, release, double click, release.
    return Click(widget, position) +
           PressAndRelease(widget, QEvent::MouseButtonDblClick, position, Qt::LeftButton);
}

} // namespace host
