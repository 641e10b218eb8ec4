#pragma once
// "getIscsiStorePlan" (350): the iSCSI store plans of channels; the answer
// carries the list, whose XML text toXml/fromXml build and read apart from
// the body.
#include "protocol/messages/SsListItems.h"

using CFLGetIscsiStorePlanRequest = CuMessageOf<SsUselessRequest, OP_getIscsiStorePlan>;

class CFLGetIscsiStorePlanResponse : public SsXmlListResponse<StorePlanItem> {
public:
    CFLGetIscsiStorePlanResponse();
    // Appends the records of the text; 0, or -1 with fromXmlError() set.
    int fromXml(const char* text, int length);
};
