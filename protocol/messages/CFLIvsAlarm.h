#pragma once
// "cuIVSAlarm" (149): an intelligent-video alarm with attached data; the
// request body is key=value text whose data travels in Base64.
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuOwnedText.h"

class CFLIvsAlarmRequest : public CuSeparateRequest {
public:
    CFLIvsAlarmRequest();

    // Keeps the Base64 text of length bytes as data (count = its length).
    void setData(const char* bytes, uint32_t length);
    // The Base64 text after setData, the decoded bytes after parseBody.
    const char* getData() const { return m_data.get(); }
    uint32_t getCount() const { return count; }
    // 0; -1 when a count is set without data, or when "id" or "url" holds
    // '&' (it would change the pairs).
    int buildBody();
    const char* getBody() const { return m_body.get(); }
    uint32_t getBodyLength() const { return m_bodyLength; }
    // Reads a received alarm body (a copy of it is kept as the body); -1 for no text.
    int parseBody(const char* text, int length);

    uint32_t channelno = 0;
    char id[64] = {0};
    uint32_t type = 0;
    uint32_t status = 0;
    uint32_t alarmLevel = 0;
    uint32_t alarmTime = 0;
    uint32_t devtype = 0;
    uint32_t alarmSeq = 0;
    char url[1024] = {0};
    uint32_t count = 0;

private:
    CuOwnedText m_data;
    CuOwnedText m_body;
    uint32_t m_bodyLength = 0;
};

class CFLIvsAlarmResponse : public CuNoBodyResponse {
public:
    CFLIvsAlarmResponse();
};
