/*
 * Carries an exception from a control's handler around Qt's event loop: Dispatch stores it in the
 * control's window and closes that, and Run throws it again once exec has returned.
 */
#include "platform/ui/modal_window.h"

ModalWindow::ModalWindow(QWidget* parent, std::function<void()> onCancel)
    : QDialog(parent), m_onCancel(std::move(onCancel))
{
}

int ModalWindow::Run()
{
    const int result = exec();
    if (m_failure)
        std::rethrow_exception(m_failure);
    return result;
}

// The base class is not called, so the window stays open unless the handler ends it.
void ModalWindow::reject()
{
    Dispatch(*this, m_onCancel);
}

void ModalWindow::Dispatch(const QWidget& control, const std::function<void()>& handler)
{
    auto* window = dynamic_cast<ModalWindow*>(control.window());
    try {
        handler();
    } catch (...) {
        if (!window)
            throw;
        window->m_failure = std::current_exception();
        window->done(Rejected);
    }
}
