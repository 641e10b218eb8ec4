#pragma once
// The request body shared by the two "GetRecordStatusPlus" messages: the
// record status of a list of cameras on a day, sent as a "Record" document in
// a body built apart.
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuOwnedText.h"

class RecordStatusPlusRequest : public CuSeparateRequest {
public:
    explicit RecordStatusPlusRequest(uint32_t op);
    // Header only, content type 1; the body travels apart.
    int encode() override;
    // The "Record" document with a "list" per camera: 0, or -1 on a cursor error.
    int buildBody();
    // Appends the cameras of a "Record" document: 0, or -1 when it is not one.
    int parseBody(const char* text);
    const char* getBody() const { return m_body.get(); }
    uint32_t getBodyLength() const { return m_bodyLength; }

    uint32_t type = 0;
    char day[10] = {0};
    uint32_t count = 0;
    std::vector<std::string> cameras;

private:
    CuOwnedText m_body;
    uint32_t m_bodyLength = 0;
};
