// Prints the milliseconds that the block browser takes to show a folder, the best of several tries.
#include "blocklib/browser/library_form.h"
#include "host/previews/previews.h"
#include "platform/ui/application.h"

#include <QElapsedTimer>

#include <cstdio>

int main(int count, char** arguments)
{
    if (count != 2)
        return 2;
    const UiApplication application(true);
    const ComInitGuard com;
    const host::PreviewClasses previews;

    double best = 1e9;
    for (int attempt = 0; attempt < 10; ++attempt) {
        // A new form for each try begins with an empty store, so SetCurDir has to load the folder
        // afresh.
        const frmArchTuku form;
        ArchBlocks& blocks = form.Blocks();
        // LoadFolder reads both type lists, so they must be set before SetCurDir. The grid is
        // sized here too, which keeps the making of its cells out of the timing.
        blocks.SetPictureType("SLD,JPG,WMF,BMP,GIF,EMF");
        blocks.SetTargetType("DWG,DXF");
        blocks.SetPictureRows(3);
        blocks.SetPictureCols(3);

        QElapsedTimer timer;
        timer.start();
        blocks.SetCurDir(arguments[1]);
        best = std::min(best, 1e-6 * static_cast<double>(timer.nsecsElapsed()));
        // A folder that was not taken leaves CurDir empty, and the time would be that of showing
        // nothing.
        if (blocks.CurDir().empty())
            return 1;
    }
    std::printf("%f\n", best);
}
