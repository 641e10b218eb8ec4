#pragma once
// "funBatchSurvey" (207): a batch of survey entries as data in a body
// travelling apart.
#include <cstdint>

#include "protocol/messages/CuDataRequest.h"
#include "protocol/messages/CuMessage.h"

class CFLFUNBatchSurveyRequest : public CuDataRequest {
public:
    CFLFUNBatchSurveyRequest();
    // URI and content type 5; the body travels apart.
    int encode() override;

    void setData(const char* bytes, uint32_t length) { keepData(bytes, length); }
    uint32_t getDataLength() const { return count; }
    // 0; -1 when a data length is set without data or a text holds '&', '=',
    // CR or LF (the previous body stays).
    int buildBody();
    // Keeps a copy of the text; at most 4 pairs, then the data to the end
    // (it may hold '&' and '='). -1 for no text.
    int parseBody(const char* text, int length);

    char optSurvet[30] = {0};
    uint32_t surComplete = 0;
    uint32_t surNum = 0;

private:
    void bind(CuFieldSet& fs);
};

class CFLFUNBatchSurveyResponse : public CuEmptyAnswer {
public:
    CFLFUNBatchSurveyResponse();
};
