#pragma once
// "funSingleSurAdd" (209): adds one survey (watch-list) entry.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLFUNSingleSurAddRequest : public CuKvRequest<CFLFUNSingleSurAddRequest> {
public:
    CFLFUNSingleSurAddRequest();
    void bind(CuFieldSet& fs);

    char optSurvet[30] = {0};
    uint32_t surveyId = 0;
    char optOrg[128] = {0};
    char captureOrg[128] = {0};
    char opteUser[128] = {0};
    uint32_t optAlart = 0;
    uint32_t optLevel = 0;
    uint32_t optState = 0;
    uint32_t carType = 0;
    char carTypeName[128] = {0};
    char carNum[128] = {0};
    uint32_t carNumColor = 0;
    char carLicenName[128] = {0};
    uint32_t carNumType = 0;
    char carnoTypeName[128] = {0};
    uint32_t carColor = 0;
    char carPower[128] = {0};
    uint32_t carLen = 0;
    char frameNo[128] = {0};
    uint32_t bckColor = 0;
    uint32_t optType = 0;
    uint64_t beginDate = 0;
    uint64_t endDate = 0;
    char identify[128] = {0};
    char ownName[128] = {0};
    char ownAddr[128] = {0};
    char ownPhone[128] = {0};
    char optNote[128] = {0};
    char orderlyPhone[32] = {0};
    char linkMan[16] = {0};
    char linkmanPhone[32] = {0};
    char oriUrl[1024] = {0};
};

class CFLFUNSingleSurAddResponse : public CuEmptyAnswer {
public:
    CFLFUNSingleSurAddResponse();
};
