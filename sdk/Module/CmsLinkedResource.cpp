// Linked resources of the access-control module: the query without a body
// and the change with the caller's body; the answer's body goes back unread.
#include "sdk/Module/CMSClientMdl.h"
#include "protocol/messages/CFLGetLinkedResource.h"
#include "sdk/Src/PavoRecordsPec.h"
#include "sdk/Src/PavoRet.h"
#include <algorithm>
#include <new>

namespace Pavo {

namespace {

LinkResourceFields* FieldsOf(PavoMessage* msg)
{
    PavoCBMessage* inner = msg ? msg->GetInnerMsg() : nullptr;
    if (GetLinkResourceMsg* get = dynamic_cast<GetLinkResourceMsg*>(inner))
        return get;
    return dynamic_cast<GetLinkChangeResourceMsg*>(inner);
}

int HandleLinkedResource(CMSClientMdl& m, PavoMessage* msg)
{
    LinkResourceFields* fields = FieldsOf(msg);
    if (!fields)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLGetLinkedResourceRequest* req = new (std::nothrow) CFLGetLinkedResourceRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    if (msg->GetInnerMsg()->nCmd == PAVO_CMD_GET_LINK_RESOURCE)
        return m.SendRequest(req, msg, m.NewSequence());
    // The caller's body, never past what the record holds.
    int length = int(std::min(fields->data.size(), size_t(std::max(fields->dataLen, 0))));
    return m.SendRequest(req, msg, m.NewSequence(), false, fields->data.data(), length);
}

int OnLinkedResourceAnswer(CMSClientMdl&, CFLMessage*, const char* body, int length, PavoMessage* parked)
{
    LinkResourceFields* fields = FieldsOf(parked);
    if (fields) {
        bool change = parked->GetInnerMsg()->nCmd != PAVO_CMD_GET_LINK_RESOURCE;
        if (change) {
            fields->data.clear();
            fields->dataLen = 0;
        }
        if (length > 0) {
            fields->data.assign(body, body + length);
            fields->data.push_back('\0');
            fields->dataLen = length;
        }
    }
    parked->Reply(0);
    return 0;
}

} // namespace

void RegisterCmsLinkedResourceGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_GET_LINK_RESOURCE, &HandleLinkedResource);
    t.AddRequest(PAVO_CMD_GET_LINK_CHANGE_RESOURCE, &HandleLinkedResource);
    t.AddAnswer(OP_linkedResource, &OnLinkedResourceAnswer);
}

} // namespace Pavo
