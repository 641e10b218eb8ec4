#pragma once
// "cuSaveCarInfo" (162): saves a door or road-gate passage record.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

using CFLCUSaveCarInfoResponse = CuEmptyResponseOf<OP_cuSaveCarInfo>;

class CFLCUSaveCarInfoRequest : public CuKvRequest<CFLCUSaveCarInfoRequest> {
public:
    CFLCUSaveCarInfoRequest();
    void bind(CuFieldSet& fs);
    int encode() override;
    int decode(const char* text, int length) override;

    char doorID[64] = {0};
    char doorName[256] = {0};
    char orgCode[2048] = {0};
    char orgName[256] = {0};
    char cardID[32] = {0};
    char swipeName[64] = {0};
    uint64_t time = 0; // the low 32 bits travel
    char username[64] = {0};
    uint32_t open = 0;
    uint64_t operation = 0; // the low 32 bits travel
    char url[256] = {0};
    char url2[256] = {0};
    char url3[256] = {0};
    char url4[256] = {0};
    uint32_t type = 0;
    char tfzId[32] = {0};
    char carNum[32] = {0};
    char carColor[32] = {0};
    char state[32] = {0};
    char remark[256] = {0};

private:
    uint32_t m_time32 = 0;
    uint32_t m_operation32 = 0;
};
