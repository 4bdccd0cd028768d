// The module that the host starts: it prepares each drawing and loads the rest of the suite.
#include "base/commands.h"
#include "base/drawing_setup.h"
#include "base/gb_styles.h"
#include "base/host_registry.h"
#include "base/layer_define.h"
#include "base/standard_layers.h"
#include "base/suite_loader.h"
#include "modulekit/guards.h"
#include "modulekit/ini_file.h"
#include "modulekit/module_frame.h"

namespace {

int OnHostEvent(int event)
{
    if (event == SDS_CBNEWDRAWING)
        PendingDrawingSetup = true;
    return RTNORM;
}

void OnStart()
{
    sds_setcallbackfunc(OnHostEvent);
    SetupHostRegistry(ChosenAssociation());
    if (GetSysVarShort("DWGTITLED") == 0)
        PendingDrawingSetup = true;
    sds_readaliasfile(ModuleFile("VELDA.PGP"));
}

void ApplyCommandLineSetting()
{
    const CString value = CMechIniFile(kMechConfigFile).GetString("VLCMDLINE", "Value", kMissingValue);
    if (!IsMissingValue(value) && LeadingInt(value) == 0)
        SetSysVarShort("VLCMDLINE", 0);
}

void OnLoad()
{
    // A load request follows each NEW and OPEN: only a drawing that is new has its styles overwritten.
    PendingDrawingSetup = GetSysVarShort("DWGTITLED") == 0;
    if (IsAutoInitStyle())
        SetupDrawingStylesInCmdEnv();

    const CCmdEchoGuard cmdEcho;
    if (IsAutoInitLayer())
        InitStandardLayers();
    LoadSuiteModules();
    if (IsAutoInitLayer())
        ActivateGbStyles();
    ApplyCommandLineSetting();
}

void OnUnload()
{
    SetupHostRegistry(ChosenAssociation());
    ResetCurrentProfile();
    FreeSuiteLibraries();
    CLayerDefine::ClearDict();
}

} // namespace

extern "C" VELDA_EXPORT void SDS_EntryPoint()
{
    RunModule(
        {.commands = CorvaneCommands(), .onStart = OnStart, .afterDefine = OnLoad, .onUnload = OnUnload});
}
