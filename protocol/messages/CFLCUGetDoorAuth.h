#pragma once
// "cuGetDoorAuth" (165): the card authorisations of a door; the answer is a large body with a "DAList".
#include <cstdint>
#include <vector>

#include "protocol/messages/CuMessage.h"
#include "protocol/CFLLargeMessageResponse.h"

class CFLCUGetDoorAuthRequest : public CuKvRequest<CFLCUGetDoorAuthRequest> {
public:
    CFLCUGetDoorAuthRequest();
    void bind(CuFieldSet& fs);

    char doorID[64] = {0};
    char cardID[64] = {0};
};

struct DoorAuthRecord {
    int32_t tgId = 0;
    char tgName[128] = {0};
    char subName[128] = {0};
    int32_t weekDay = 0;
    char BT[64] = {0};
    char ET[64] = {0};
    int32_t HS = 0;
};

// Large answer: "Params" holds "DAList" with one "DAInfo" per record.
class CFLCUGetDoorAuthResponse : public CFLLargeMessageResponse {
public:
    CFLCUGetDoorAuthResponse();

    std::vector<DoorAuthRecord> doorAuths;

protected:
    int writeParams(XmlCursor& c) override;
    int readParams(XmlCursor& c) override;
};
