// The commands through which the draftsman reaches the block library.
#include "blocklib/engine/dovrane.h"
#include "modulekit/blocks.h"
#include "modulekit/guards.h"
#include "modulekit/module_frame.h"

namespace {

int InsertCommand(resbuf*)
{
    const CCmdEnvGuard environment(EnsureDotBlock);
    InsertBlock();
    return Finish();
}

int ManageCommand(resbuf*)
{
    const CCmdEnvGuard environment(EnsureDotBlock);
    ManageBlock();
    return Finish();
}

int AddCommand(resbuf*)
{
    const CCmdEnvGuard environment(EnsureDotBlock);
    AddBlock();
    sds_redraw(nullptr, 1);
    return Finish();
}

constexpr CommandRow kCommands[] = {
    {"c:tkshch", InsertCommand},
    {"c:tkbj", ManageCommand},
    {"c:tkrk", AddCommand},
};

} // namespace

extern "C" VELDA_EXPORT void SDS_EntryPoint()
{
    RunModule({.commands = kCommands});
}

namespace undecorated {

// The engine's chooser, for programs that look it up by its plain name.
extern "C" VELDA_EXPORT int GetBlockFile(const char* code, char*& path, bool showTree)
{
    return ::GetBlockFile(code, path, showTree);
}

} // namespace undecorated
