/*
 * Prepares a drawing, first the block _DOT and then the styles.
 */
#include "base/drawing_setup.h"

#include "base/style_loader.h"
#include "modulekit/blocks.h"
#include "modulekit/guards.h"
#include "modulekit/module_frame.h"

int SetupDrawingStyles()
{
    CString folder;
    GetModuleFolder(folder);
    EnsureDotBlockFrom(folder, kBaseInsert);
    LoadMechStyles(PendingDrawingSetup);
    // Cleared so that a later set-up does not overwrite the styles again.
    PendingDrawingSetup = false;
    return RTNORM;
}

void SetupDrawingStylesInCmdEnv()
{
    const CCmdEnvGuard environment(SetupDrawingStyles);
}
