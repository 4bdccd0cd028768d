// A fixture for the browser's windows, which it works as a script does.
#pragma once

#include "host/app/dialog_gestures.h"
#include "host/previews/previews.h"
#include "platform/ui/application.h"
#include "tests/platform/system/folder_test.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

class WindowTest : public FolderTest {
protected:
    // What the user does once events are next handled, as they are in a dialog. It is closed after a failure.
    static void Soon(const std::function<void()>& user)
    {
        QTimer::singleShot(0, [user] {
            QApplication::setActiveWindow(TopWindow());
            EXPECT_NO_THROW(user());
            if (HasFailure() && TopWindow())
                TopWindow()->close();
        });
    }

    static void Do(const host::Gesture& gesture)
    {
        for (const host::Step& step : gesture)
            step();
    }
    static void Click(std::string_view control) { Do(host::ClickControl(control)); }

private:
    const UiApplication m_application{true};
    const ComInitGuard m_com;
    const host::PreviewClasses m_previews;
};
