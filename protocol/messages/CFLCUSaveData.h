#pragma once
// "cuSaveData" (86): saves a user file or data block; the request is a stored-data body travelling apart.
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuOwnedText.h"

class CFLCUSaveDataResponse : public CuEmptyAnswer {
public:
    CFLCUSaveDataResponse();
};

// The stored-data body: "clientid", "filename", "tvwallId", "taskId",
// "count", "desc", "type", "data" (the bytes unencoded), "devId",
// "remaintime"; encode writes the header only.
class CFLCUSaveDataRequest : public CuSeparateRequest {
public:
    CFLCUSaveDataRequest();

    void setData(const char* bytes, uint32_t length);
    const char* getData() const { return m_data.get(); }
    uint32_t getCount() const { return count; }
    // 0; -1 when a count is set without data, or when a text field holds '&'.
    int buildBody();
    const char* getBody() const { return m_body.get(); }
    uint32_t getBodyLength() const { return m_bodyLength; }
    // Reads a received body, cutting text at its first nine '&'; -1 for no text.
    int parseBody(char* text, int length);

    uint32_t clientid = 0;
    char filename[256] = {0};
    uint32_t tvwallId = 0;
    uint32_t taskId = 0;
    char desc[256] = {0};
    uint32_t type = 0;
    char devId[64] = {0};
    uint32_t remaintime = 0;
    uint32_t count = 0;

private:
    CuOwnedText m_data;
    CuOwnedText m_body;
    uint32_t m_bodyLength = 0;
};
