#pragma once
// "cuQPersonCount" (330): one page of people-count records; the answer body is a people-count list.
#include <cstdint>
#include <deque>
#include <string>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuXmlBodyText.h"

class CFLCUQueryPersonCountRequest : public CuKvRequest<CFLCUQueryPersonCountRequest> {
public:
    CFLCUQueryPersonCountRequest();
    void bind(CuFieldSet& fs);

    char id[64] = {0};
    uint32_t querySession = 0;
    uint32_t beginNum = 0;
    uint32_t count = 0;
};

struct CuPersonCountRecord {
    int32_t channel = 0;
    char ruleName[64] = {0};
    uint32_t startTime = 0;
    uint32_t endTime = 0;
    int32_t enteredSubTotal = 0;
    int32_t exitedSubtotal = 0;
    int32_t avgInside = 0;
    int32_t maxInside = 0;
};

// The page answer: a "PersonInfo" document (attribute "count", one "Person"
// per record) carried as a separate body.
class CFLCUQueryPersonCountResponse : public CuSeparateResponse, public CuXmlBodyText {
public:
    CFLCUQueryPersonCountResponse();
    // 0; -1 for no text or a length of 0 or less (the list is kept); -2 for a
    // document of another shape; -3 for other failures.
    int parseBody(const char* text, int length);
    int buildBody();

    std::deque<CuPersonCountRecord> persons;
};
