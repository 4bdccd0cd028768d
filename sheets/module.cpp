/*
 * Hands RunModule a constant table from the module's entry point; each row pairs a "c:" command
 * name with the function that carries it out.
 */
#include "modulekit/module_frame.h"
#include "sheets/commands.h"

namespace {

constexpr CommandRow kCommands[] = {
    {"c:PaperSet", PaperSetCommand},       //
    {"c:htbl", DrawScaleCommand},          //
    {"c:jxDimEdit", DimEditCommand},       //
    {"c:jxFrameColor", FrameColorCommand}, //
    {"c:jxmxbconfig", MxbConfigCommand},   //
    {"c:dztf", CustomPaperCommand},
};

} // namespace

extern "C" VELDA_EXPORT void SDS_EntryPoint()
{
    RunModule({.commands = kCommands});
}
