// The frame of every module that the host runs: its entry, request loop and command table.
#pragma once

#include "host/include/sds.h"
#include "platform/system/loader.h"
#include "platform/system/text.h"

#include <span>

struct CommandRow {
    const char* name;
    int (*handler)(resbuf* args);
};

// A row's index is its function code.
using CommandTable = std::span<const CommandRow>;

// A module's commands, and the steps that it adds to the plain request loop.
struct ModuleDefinition {
    CommandTable commands;
    void (*onStart)() = nullptr;
    void (*beforeDefine)() = nullptr;
    void (*afterDefine)() = nullptr;
    void (*onUnload)() = nullptr;
};

// The body of a module's one entry:
//     extern "C" VELDA_EXPORT void SDS_EntryPoint() { RunModule({.commands = kCommands}); }
[[noreturn]] void RunModule(const ModuleDefinition& module);

// The module's folder in suite form, without a closing backslash.
CString ModuleFolder();
// The same with the backslash. Always 1.
int GetModuleFolder(CString& folder);
// The path of something in that folder.
CString ModuleFile(std::string_view name);
sds_window MainWindow();

// Ends a command that returns no value: `return Finish();`
inline int Finish(int status = RTNORM)
{
    sds_retvoid();
    return status;
}
