#include "sdk/Module/CmsJsonRequest.h"
#include "sdk/Module/CMSClientMdl.h"
#include "protocol/messages/CFLGeneralJsonTransport.h"
#include "protocol/CFLOperationIds.h"
#include "sdk/Src/PavoRet.h"
#include <new>
#include <string>

namespace Pavo {

int CmsSendJsonRequest(CMSClientMdl& m, PavoMessage* msg, const Json::Value& value, int sequence, bool addressed)
{
    CFLGeneralJsonTransportRequest* req = new (std::nothrow) CFLGeneralJsonTransportRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->setJsonMode(false); // the text is set as the body below
    std::string text = Json::StyledWriter().write(value);
    if (req->setBody(text.data(), int(text.size())) != 0) {
        delete req;
        return PAVO_RET_SERIALIZE_PDU_FAILED;
    }
    int rc = m.SendRequest(req, nullptr, sequence, !addressed);
    if (rc == 0)
        m.PushWaitingMsg(sequence, msg);
    return rc;
}

} // namespace Pavo
