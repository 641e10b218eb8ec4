#pragma once
// "setMdsCfg" (334): the MDS configuration of devices; the answer carries the
// list, whose XML text toXml/fromXml build and read apart from the body.
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/messages/SsListItems.h"
#include "protocol/messages/SsMessage.h"

class CFLGetDevMdsCfgRequest : public SsUselessRequest {
public:
    CFLGetDevMdsCfgRequest();
};

class CFLGetDevMdsCfgResponse : public SsListResponse {
public:
    CFLGetDevMdsCfgResponse();
    // 0, or -1 on a cursor error (xmlText unchanged).
    int toXml();
    // Appends the records of the text; 0, or -1 on a cursor error, whose
    // text fromXmlError() then gives (records read before it stay).
    int fromXml(const char* text);
    const std::string& fromXmlError() const { return m_error; }

    std::vector<MdsCfgItem> items;
    int32_t count = 0;
    std::string xmlText;
    int32_t xmlTextLength = 0;

private:
    std::string m_error;
};
