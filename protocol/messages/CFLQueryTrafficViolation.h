#pragma once
// "TolvaTQueryTrafficViolation" (2139): reads one stored traffic violation
// back by its id; the answer is XML under "body" whose leading elements must
// all be there and whose later ones are read up to the first one missing.
#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuTrafficViolation.h"

class CFLQueryTrafficViolationRequest : public CuKvRequest<CFLQueryTrafficViolationRequest> {
public:
    CFLQueryTrafficViolationRequest();
    void bind(CuFieldSet& fs) { fs.add("id", id); }

    char id[128] = {0};
};

class CFLQueryTrafficViolationResponse : public CuXmlResponse<CFLQueryTrafficViolationResponse> {
public:
    CFLQueryTrafficViolationResponse();
    void bind(CuFieldSet& fs);
    void bindRead(CuFieldSet& fs) { violation.bindRequired(fs); }
    int readMore(const TiXmlElement* body);

    CuTrafficViolation violation;
};
