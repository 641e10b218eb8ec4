#include "sdk/Module/CmsMediaKit.h"

#include "model/ChannelInfo.h"
#include "protocol/CFLGenericRequest.h"
#include "protocol/messages/CuMessage.h"
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Src/PavoRet.h"
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace Pavo {

int CmsCameraOfOrg(CMSClientMdl& m, const char* channelId, std::string& cameraId)
{
    Zqo::EncChannelInfo info;
    int rc = CmsLookupChannel(m, channelId, info);
    if (rc == 0)
        cameraId = std::string(info.strDeviceId.c_str()) + "$" + std::to_string(info.nChannelIndex);
    return rc;
}

int CmsSendKv(CMSClientMdl& m, uint32_t op, CmsKv& kv, PavoMessage* msg, bool keepAddress)
{
    if (!kv.ok())
        return PAVO_RET_SERIALIZE_PDU_FAILED;
    CFLGenericRequest* req = new (std::nothrow) CFLGenericRequest(op);
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    CuFamily::setUrlBody(req->http(), kv.url());
    return m.SendRequest(req, msg, m.NewSequence(), keepAddress);
}

std::vector<int32_t> CmsIdList(const char* text)
{
    std::vector<int32_t> ids;
    if (!text || !*text)
        return ids;
    for (const char* p = text;;) {
        ids.push_back(int32_t(strtol(p, nullptr, 10)));
        const char* comma = strchr(p, ',');
        if (!comma)
            break;
        p = comma + 1;
    }
    return ids;
}

} // namespace Pavo
