// The window around a running CDialog. Internal to this folder.
#pragma once

#include <QDialog>

#include <exception>
#include <functional>

class ModalWindow : public QDialog {
public:
    ModalWindow(QWidget* parent, std::function<void()> onCancel);

    // Runs the window, and throws what a handler threw meanwhile.
    int Run();
    void reject() override;

    // Runs a handler of a control. An exception must not pass through the event loop, so it ends the
    // control's dialog instead.
    static void Dispatch(const QWidget& control, const std::function<void()>& handler);

private:
    std::function<void()> m_onCancel;
    std::exception_ptr m_failure;
};
