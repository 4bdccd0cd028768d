#include "modulekit/module_frame.h"
#include "tableexport/export_command.h"

namespace {

int HelloVelda(resbuf*)
{
    sds_printf("Function HelloVelda called\n");
    return RTNORM;
}

constexpr CommandRow kCommands[] = {
    {"c:HelloVelda", HelloVelda},
    {"c:OT", ExportTableCommand},
};

} // namespace

extern "C" VELDA_EXPORT void SDS_EntryPoint()
{
    RunModule({.commands = kCommands});
}
