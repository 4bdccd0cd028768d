#include "modulekit/guards.h"

#include "host/include/sds.h"

CCmdEnvGuard::CCmdEnvGuard(PrepareDrawing prepareDrawing)
{
    if (prepareDrawing)
        prepareDrawing();
    sds_command(RTSTR, "undo", RTSTR, "BE");
}

CCmdEnvGuard::~CCmdEnvGuard()
{
    sds_command(RTSTR, "undo", RTSTR, "E");
}
