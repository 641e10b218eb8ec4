#pragma once
// "iscsiStorePlanNotify" (351): a server announces the iSCSI store plans of
// one channel as a list beside the body.
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/messages/SsListItems.h"
#include "protocol/messages/SsMessage.h"

class CFLIscsiStorePlanNotifyRequest : public SsListRequest {
public:
    CFLIscsiStorePlanNotifyRequest();
    int toXml();
    // 0, or -1 on a cursor error (what was read before it stays).
    int fromXml(const char* text, int length);

    char devid[64] = {0};
    char channelid[64] = {0};
    std::vector<StorePlanItem> items;
    int32_t count = 0;
    std::string xmlText;
    int32_t xmlTextLength = 0;
};

class CFLIscsiStorePlanNotifyResponse : public CuEmptyAnswer {
public:
    CFLIscsiStorePlanNotifyResponse();
};
