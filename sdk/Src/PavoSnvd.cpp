#include "sdk/Src/PavoSnvd.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoRecords.h"

namespace Pavo {

int PavoSnvd::RegisterToCms(const char* serverAddr, int serverPort, int peerId)
{
    if (!serverAddr) {
        QBX_INFO("sdk", "[PXK] login param error");
        return -1;
    }
    if (FuncBase::ModuleLogined(m_entity, PAVO_MDL_CMS_SNVD)) {
        QBX_INFO("sdk", "[PXK] login error, already logined");
        return -1;
    }
    PavoFuncRequest req = Request<RegisterToCmsMsg>();
    RegisterToCmsMsg* r = req.Get<RegisterToCmsMsg>();
    if (!r)
        return -1;
    CopyText(r->serverAddr, serverAddr);
    r->serverPort = serverPort;
    r->peerId = peerId;
    return req.Post(PAVO_MDL_CMS_SNVD);
}

} // namespace Pavo
