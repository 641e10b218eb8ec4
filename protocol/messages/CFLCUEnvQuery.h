#pragma once
// "cuEnvQuery" (133): environment readings; the answer is a large body with an "EnvList".
#include <cstdint>
#include <vector>

#include "protocol/messages/CuMessage.h"
#include "protocol/CFLLargeMessageResponse.h"

class CFLCUEnvQueryRequest : public CuKvRequest<CFLCUEnvQueryRequest> {
public:
    CFLCUEnvQueryRequest();
    void bind(CuFieldSet& fs);

    uint32_t userId = 0;
    char id[64] = {0};
    uint32_t devtype = 0;
    uint32_t subType = 0;
    uint32_t startTime = 0;
    uint32_t endtime = 0;
};

struct CuEnvRecord {
    int32_t DataType = 0;
    int32_t DataLen = 0;
    char Data[1024] = {0};
};

// Large answer: "Params" holds "EnvList" with one "EnvInfo" per record.
class CFLCUEnvQueryResponse : public CFLLargeMessageResponse {
public:
    CFLCUEnvQueryResponse();

    std::vector<CuEnvRecord> envList;

protected:
    int writeParams(XmlCursor& c) override;
    int readParams(XmlCursor& c) override;
};
