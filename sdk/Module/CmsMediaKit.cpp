#include "sdk/Module/CmsMediaKit.h"

#include "model/ChannelInfo.h"
#include "model/DGroupParser.h"
#include "protocol/CFLGenericRequest.h"
#include "protocol/messages/CuMessage.h"
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Src/PavoRet.h"
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace Pavo {

namespace {
const int kStoreOrg = 2;
}

int CmsChannelOfOrg(CMSClientMdl& m, const char* channelId, std::string& deviceId, int& channelIndex)
{
    Zqo::DGroupParser* store = m.Parser(kStoreOrg);
    Zqo::EncChannelInfo info;
    if (!store || !channelId || store->GetChnlInfo(&info, channelId) != 0)
        return PAVO_RET_UNKNOW_CHANNEL;
    deviceId = info.deviceId.c_str();
    channelIndex = info.channelIndex;
    return 0;
}

int CmsCameraOfOrg(CMSClientMdl& m, const char* channelId, std::string& cameraId)
{
    std::string device;
    int index = 0;
    int rc = CmsChannelOfOrg(m, channelId, device, index);
    if (rc == 0)
        cameraId = device + "$" + std::to_string(index);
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
