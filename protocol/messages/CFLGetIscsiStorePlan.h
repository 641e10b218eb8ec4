#pragma once
// "getIscsiStorePlan" (350): the iSCSI store plans of channels; the answer
// carries the list, whose XML text toXml/fromXml build and read apart from
// the body.
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/messages/SsListItems.h"
#include "protocol/messages/SsMessage.h"

class CFLGetIscsiStorePlanRequest : public SsUselessRequest {
public:
    CFLGetIscsiStorePlanRequest();
};

class CFLGetIscsiStorePlanResponse : public SsListResponse {
public:
    CFLGetIscsiStorePlanResponse();
    int toXml();
    // length characters of text; 0, or -1 with fromXmlError() set.
    int fromXml(const char* text, int length);
    const std::string& fromXmlError() const { return m_error; }

    std::vector<StorePlanItem> items;
    int32_t count = 0;
    std::string xmlText;
    int32_t xmlTextLength = 0;

private:
    std::string m_error;
};
