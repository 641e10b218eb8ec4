#pragma once
// "CU_CommonSentence" (2079): saves or reads the common sentences of a
// user. Both directions carry "m_userId", "_len" and then "_data" of _len
// bytes, the data running to the end of the body.
#include <cstdint>
#include <string>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuPayloadRequest.h"

class CFLCUCommonSentenceRequest : public CuPayloadRequest {
public:
    CFLCUCommonSentenceRequest() : CuPayloadRequest(OP_CU_CommonSentence, "_data") {}

    char m_userId[32] = {0};
    uint32_t m_dbOperator = 0;

protected:
    void bindPairs(CuFieldSet& fs) override;

private:
    uint32_t m_length = 0;
};

class CFLCUCommonSentenceResponse : public CuSeparateResponse {
public:
    CFLCUCommonSentenceResponse() : CuSeparateResponse(OP_CU_CommonSentence) {}
    // Reads length bytes of a received body: 0, or -1 when it holds no
    // "_data" pair. The data is cut to _len and to what arrived.
    int parseBody(const char* text, int length);

    char m_userId[32] = {0};
    uint32_t _len = 0;
    std::string _data;
};
