#pragma once
#include "protocol/HTTPCommon.h"

// Response side of the codec: "<version> <status> <reason>\r\n".
class HTTPResponse : public HTTPCommon {
public:
    static const int kReasonSize = 64;

    HTTPResponse();

    int statusCode() const { return m_status; }
    void setStatusCode(int code) { m_status = code; }
    const char* reason() const { return m_reason; }
    // -1 when the text holds CR or LF; a longer text is cut to 63 characters.
    int setReason(const char* reason);

protected:
    int parseStartLine(const char* text) override;
    int writeStartLine() override;

private:
    int m_status;
    char m_reason[kReasonSize];
};
