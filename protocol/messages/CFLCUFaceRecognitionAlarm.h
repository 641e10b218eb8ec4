#pragma once
// "CU_FaceRecognitionAlarm" (2258, from the picture server): a face
// recognition alarm of a device, as key=value pairs ending in the alarm's JSON
// text ("jsonData", of "jsonLen" bytes). A large body travels apart and is read
// with parseBody(). It is not answered.
#include <cstdint>
#include <string>

#include "protocol/messages/CuMessage.h"

class CFLCUFaceRecognitionAlarmRequest : public CuKvRequest<CFLCUFaceRecognitionAlarmRequest> {
public:
    CFLCUFaceRecognitionAlarmRequest();
    void bind(CuFieldSet& fs);

    // Header and body; a body of more than 8192 bytes is left out, to be sent
    // apart as builtBody().
    int encode() override;
    // The whole pairs body (also for a body sent apart), "jsonLen" set to the
    // JSON text's length; "" when a text value would change the pairs.
    std::string builtBody();
    // A header whose body is complete is read with it; the header of a body
    // that travels apart decodes alone. -2 for a short body under 8192 bytes,
    // -1 for a bad header or a "jsonLen" beyond the JSON text.
    int decode(const char* text, int length) override;
    // Fields from a body received apart: 0, or -1 for no text or a bad "jsonLen".
    int parseBody(const char* text, int length);

    char id[64] = {0};
    char ptsIp[64] = {0};
    char ptsIpy[64] = {0};
    int32_t picPort = 0;
    int32_t picPorty = 0;
    int32_t jsonLen = 0;
    std::string jsonData;

private:
    void bindHead(CuFieldSet& fs);
    int readPairs(const char* text, size_t length);
};
