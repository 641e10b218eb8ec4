#pragma once
// "notifyDevMdsCfg" (335): a server announces the MDS configuration of
// devices, with the address it comes from, as a list beside the body.
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/messages/SsListItems.h"
#include "protocol/messages/SsMessage.h"

class CFLDevDMSCFGNotifyRequest : public SsListRequest {
public:
    CFLDevDMSCFGNotifyRequest();
    int toXml();
    // 0, or -1 on a cursor error (what was read before it stays).
    int fromXml(const char* text, int length);

    char ip[64] = {0};
    uint32_t port = 0;
    std::vector<MdsCfgItem> items;
    int32_t count = 0;
    std::string xmlText;
    int32_t xmlTextLength = 0;
};

class CFLDevDMSCFGNotifyResponse : public CuEmptyAnswer {
public:
    CFLDevDMSCFGNotifyResponse();
};
