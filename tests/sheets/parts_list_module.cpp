// Stands where the optional parts-list module would, and shows when the sheet commands call it.

#include "modulekit/module_frame.h"

namespace {

constexpr CommandRow kCommands[] = {
    {"C:MX", [](resbuf*) { return sds_prompt("\n[MX]\n"); }},
    {"C:jx_szbt", [](resbuf*) { return sds_prompt("\n[jx_szbt]\n"); }},
};

} // namespace

extern "C" VELDA_EXPORT void SDS_EntryPoint()
{
    RunModule({.commands = kCommands});
}
