#include "protocol/messages/CFLWebPatrolMsgUpdate.h"

#include <cstring>
#include <string>

CFLWebPatrolMsgUpdateRequest::CFLWebPatrolMsgUpdateRequest() : SsWebRequest(OP_cuPatrolMsgUpdate, "") {}

int CFLWebPatrolMsgUpdateRequest::encode()
{
    memset(bodyBuffer(), 0, HTTPCommon::kBodySize);
    std::string uri = std::string("http://") + serverHost() + ":" + std::to_string(serverPort()) +
                      "/customize-patrol/reflash.action?type=" + std::to_string(type) + "&act=" + std::to_string(act);
    if (setUri(uri.c_str()) < 0)
        return -1;
    setContentTypeCode(0);
    setContentTypeString(kFormType);
    return HTTPCommon::encode() ? 0 : -1;
}
