// A file is shown in the slide control: as a slide, and as a library that holds the slide "second".

#include "host/previews/previews.h"
#include "platform/com/control.h"
#include "platform/system/files.h"
#include "platform/ui/application.h"
#include "tests/fuzz/target.h"

#include <QWidget>

namespace {

constexpr DISPID kFile = 1;
constexpr DISPID kKeepsProportions = 6;

void Show(const CString& name, bool keepsProportions)
{
    const auto control = CreateControl("Slide.Slide");
    const COleDispatchDriver driver{DispatchPtr(control)};
    driver.SetProperty(kKeepsProportions, keepsProportions);
    try {
        driver.SetProperty(kFile, name);
    } catch (const CComError&) {
        return;
    }
    control->Widget().resize(40, 30);
    control->Widget().grab();
}

} // namespace

void Fuzz(std::string_view bytes)
{
    // These end before the statics do on which Qt's own ending relies.
    thread_local const UiApplication application(true);
    const ComInitGuard com;
    const host::PreviewClasses classes;
    const TemporaryFolder folder;

    const CString file = folder.Path() + "\\input.slb";
    PutFile(file, bytes);
    for (const CString& name : {file, file + "(second)"})
        Show(name, bytes.size() % 2 == 0);
}
