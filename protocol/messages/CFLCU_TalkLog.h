#pragma once
// "CU_TalkLog" (2054): the record of one finished talk, an XML text the
// sender puts in as the body. The answer carries nothing.
#include <string>

#include "protocol/messages/CuMessage.h"

class CFLCU_TalkLogRequest : public CFLMessageRequest {
public:
    CFLCU_TalkLogRequest();
    // The body text; a text of 8192 bytes or more is not taken (empty body).
    void setText(const std::string& text);
    // URI, the body text with its length, no content type.
    int encode() override;
    // -1 for a malformed or short message; the body is not read.
    int decode(const char* text, int length) override;

private:
    int m_textLength = 0;
};

class CFLCU_TalkLogResponse : public CuNoBodyResponse {
public:
    CFLCU_TalkLogResponse() : CuNoBodyResponse(OP_CU_TalkLog) {}
};
