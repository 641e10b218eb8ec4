#pragma once
// "setMdsCfg" (334): the MDS configuration of devices; the answer carries the
// list, whose XML text toXml/fromXml build and read apart from the body.
#include "protocol/messages/SsListItems.h"

using CFLGetDevMdsCfgRequest = CuMessageOf<SsUselessRequest, OP_setMdsCfg>;

class CFLGetDevMdsCfgResponse : public SsXmlListResponse<MdsCfgItem> {
public:
    CFLGetDevMdsCfgResponse();
    // Appends the records of the text; 0, or -1 with fromXmlError() set.
    int fromXml(const char* text);
};
