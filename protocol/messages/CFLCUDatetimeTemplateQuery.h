#pragma once
// "datetimeTempQuery" (169): the time templates; the answer is a large body with a "DTTList".
#include <cstdint>
#include <vector>

#include "protocol/messages/CuMessage.h"
#include "protocol/CFLLargeMessageResponse.h"

class CFLCUDatetimeTemplateQueryRequest : public CuKvRequest<CFLCUDatetimeTemplateQueryRequest> {
public:
    CFLCUDatetimeTemplateQueryRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
};

struct CuTimeTemplateRecord {
    int32_t DTIId = 0;
    char DTIName[64] = {0};
    char DTIRemark[256] = {0};
    char DTIFlag[512] = {0};
};

// Large answer: "Params" holds "DTTList" with one "DTT" per record.
class CFLCUDatetimeTemplateQueryResponse : public CFLLargeMessageResponse {
public:
    CFLCUDatetimeTemplateQueryResponse();

    std::vector<CuTimeTemplateRecord> timeTemplates;

protected:
    int writeParams(XmlCursor& c) override;
    int readParams(XmlCursor& c) override;
};
