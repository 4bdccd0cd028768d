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

void CCmdEnvGuard::Restore() const
{
    m_cmdEcho.Restore();
    m_blipMode.Restore();
    m_attDia.Restore();
    m_attReq.Restore();
}
