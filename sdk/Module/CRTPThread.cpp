#include "sdk/Module/CRTPThread.h"

#include "transport/AX_API/AX_Time.h"
#include "transport/RTP/CRTPServerBase.h"

namespace Pavo {

int CRTPThread::RunOnce()
{
    if (!m_server)
        return -1;
    if (m_server->Process() == 1 && (m_server->IsTcp() || m_server->SessionCount() == 0))
        AX_Sleep(kIdleSleepMs);
    return 0;
}

} // namespace Pavo
