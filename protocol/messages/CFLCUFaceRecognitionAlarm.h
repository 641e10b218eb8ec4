#pragma once
// "CU_FaceRecognitionAlarm" (2258): a face recognition alarm of the picture
// server, as key=value pairs whose last, "jsonData", carries the alarm's JSON
// text ("jsonLen" bytes); the body travels apart. Not answered.
#include <cstdint>
#include <string>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuOwnedText.h"

class CFLCUFaceRecognitionAlarmRequest : public CuSeparateRequest {
public:
    CFLCUFaceRecognitionAlarmRequest();
    int encode() override;

    // The JSON text; jsonLen follows it.
    void setJson(const std::string& json);
    const std::string& json() const { return m_json; }
    // The body: the pairs, then "jsonData=" and the text; -1 when a text
    // holds '&' (the previous body stays).
    int buildBody();
    const char* getBody() const { return m_body.get(); }
    uint32_t getBodyLength() const { return m_bodyLength; }
    // Reads the pairs and the JSON text (at most jsonLen bytes of it, and no
    // more than the body holds); -1 for no text or no "id".
    int parseBody(const char* text, int length);

    char id[64] = {0};
    char ptsIp[64] = {0};
    char ptsIpy[64] = {0};
    uint32_t picPort = 0;
    uint32_t picPorty = 0;
    uint32_t jsonLen = 0;

private:
    void bind(CuFieldSet& fs);
    std::string m_json;
    CuOwnedText m_body;
    uint32_t m_bodyLength = 0;
};

// Registers the class with the message factory (idempotent).
