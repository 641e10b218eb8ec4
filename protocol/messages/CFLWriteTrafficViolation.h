#pragma once
// "TolvaTWriteTrafficViolation" (2138): stores one traffic violation on the
// picture server; the answer (XML under "body") gives the stored id and the
// picture names, read up to the first element missing.
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuTrafficViolation.h"

class CFLWriteTrafficViolationRequest : public CuKvRequest<CFLWriteTrafficViolationRequest> {
public:
    CFLWriteTrafficViolationRequest();
    void bind(CuFieldSet& fs) { violation.bindWrite(fs); }

    CuTrafficViolation violation;
};

class CFLWriteTrafficViolationResponse : public CuXmlResponse<CFLWriteTrafficViolationResponse> {
public:
    CFLWriteTrafficViolationResponse();
    void bind(CuFieldSet& fs);
    void bindRead(CuFieldSet&) {}
    int readMore(const TiXmlElement* body);

    char id[128] = {0};
    char picName[6][256] = {};
    int32_t picNum = 0;
};
