// The windowing application of the process, with the look and the language that every dialog relies on.
#pragma once

#include <memory>

class QApplication;
class QWidget;

class UiApplication {
public:
    // A headless application needs no display, and paints a window only for QWidget::grab.
    explicit UiApplication(bool headless);
    UiApplication(const UiApplication&) = delete;
    UiApplication& operator=(const UiApplication&) = delete;
    ~UiApplication();

private:
    std::unique_ptr<QApplication> m_application;
};

// The modal dialog on top, or else the main window; null when no window is shown.
QWidget* TopWindow();
