// Function messages of the central server ("cuFunMessage", operation 47):
// one server request whose "code" says what happened. The message is looked
// up by code in the handler table; it is never answered to the server.
#include "sdk/Module/CMSClientMdl.h"
#include "protocol/messages/CFLCUMessage.h"
#include "qbx/DPrintLog.h"

namespace Pavo {

namespace {

int OnFunctionMessage(CMSClientMdl& m, CFLMessage* request, const char*, int)
{
    const CFLCUMessageRequest* message = dynamic_cast<const CFLCUMessageRequest*>(request);
    if (!message) {
        QBX_TRACE("sdk", "[PXK] CMSClientMdl: function message without its fields dropped");
        return 0;
    }
    int code = message->code;
    CmsFunctionFn fn = CmsHandlerTable::Instance().FindFunction(code);
    if (!fn) {
        QBX_TRACE("sdk", "[PXK] CMSClientMdl: function message code[%d] ignored", code);
        return 0;
    }
    int ret = fn(m, *message);
    if (ret != 0)
        QBX_TRACE("sdk", "[PXK] CMSClientMdl: function message code[%d] handled with %d", code, ret);
    return 0;
}

} // namespace

void RegisterCmsFunctionMessageGroup(CmsHandlerTable& t)
{
    t.AddNotify(47, &OnFunctionMessage);
}

} // namespace Pavo
