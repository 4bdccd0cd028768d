#include "modulekit/module_frame.h"

#include "hostlib/owners.h"
#include "platform/system/paths.h"

namespace {

struct ModuleGlobals {
    // The module's exports may be called before the host has run its entry.
    CString path = GetModuleFileNameAt(reinterpret_cast<const void*>(&ModuleFolder));
    sds_window mainWindow = nullptr;
    void* instance = nullptr;
};

ModuleGlobals& Globals()
{
    static ModuleGlobals globals;
    return globals;
}

void RunStep(void (*step)())
{
    if (step)
        step();
}

int DefineCommands(CommandTable commands)
{
    int functionCode = 0;
    for (const CommandRow& row : commands) {
        if (sds_defun(row.name, functionCode++) == 0)
            return RTERROR;
    }
    return RTNORM;
}

int DispatchCommand(CommandTable commands)
{
    const int functionCode = sds_getfuncode();
    if (functionCode < 0 || functionCode >= std::ssize(commands)) {
        sds_fail("Received nonexistent function code.");
        return RTERROR;
    }
    const ResbufList args(sds_getargs());
    return commands[functionCode].handler(args.get());
}

int HandleRequest(const ModuleDefinition& module, int request)
{
    int status = RTNORM;
    if (request == RQXLOAD) {
        RunStep(module.beforeDefine);
        status = DefineCommands(module.commands);
        RunStep(module.afterDefine);
    } else if (request == RQSUBR) {
        status = DispatchCommand(module.commands);
    } else if (request == RQXUNLD) {
        RunStep(module.onUnload);
    }
    return status;
}

// An exception must not end the loop, for the host calls a module's entry only once.
short ReplyTo(const ModuleDefinition& module, int request)
{
    try {
        return HandleRequest(module, request) == RTNORM ? RSRSLT : RSERR;
    } catch (const std::exception& error) {
        sds_fail(error.what());
        return RSERR;
    }
}

[[noreturn]] void RunRequestLoop(const ModuleDefinition& module, int argc, const char* const argv[])
{
    sds_init(argc, argv);
    RunStep(module.onStart);
    for (short reply = RSRSLT;;) {
        const int request = sds_link(reply);
        if (request < 0) {
            sds_printf("Templt: bad status from sds_link() = %d\n", request);
            sds_exit(-1);
        }
        reply = ReplyTo(module, request);
    }
}

} // namespace

void RunModule(const ModuleDefinition& module)
{
    ModuleGlobals& globals = Globals();
    SDS_GetGlobals(globals.path, globals.mainWindow, globals.instance);
    const char* const argv[] = {globals.path.c_str()};
    RunRequestLoop(module, 1, argv);
}

CString ModuleFolder()
{
    return FolderOf(Globals().path);
}

int GetModuleFolder(CString& folder)
{
    folder = ModuleFolder() + "\\";
    return 1;
}

CString ModuleFile(std::string_view name)
{
    CString path;
    GetModuleFolder(path);
    return path.append(name);
}

sds_window MainWindow()
{
    return Globals().mainWindow;
}
