// The module for datum and measured-element symbols after GB/T 1182-1996.
#include "annotation/datum/commands.h"
#include "annotation/datum/record.h"
#include "hostlib/group_codes.h"
#include "modulekit/entities.h"
#include "modulekit/guards.h"
#include "modulekit/module_frame.h"

namespace {

constexpr CommandRow kCommands[] = {
    {"c:pelmar", PlaceDatumCommand},
    {"c:dopelmaredit", EditDatumCommand},
};

} // namespace

extern "C" VELDA_EXPORT void SDS_EntryPoint()
{
    RunModule({.commands = kCommands, .afterDefine = [] { sds_regapp(kDatumApplication); }});
}

// Has the host run the edit of this piece as a command, once its command line is idle.
extern "C" VELDA_EXPORT int PelmarEdit(const sds_name& entity)
{
    const CString handle = TextOf(ReadEntity(entity).get(), dxf::kHandle);
    if (handle.empty())
        return RTERROR;
    const CCmdEchoGuard cmdEcho;
    return sds_sendmessage(Format("(c:dopelmaredit \"%s\")", handle.c_str()));
}
