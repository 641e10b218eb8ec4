#pragma once
// "cuIVSAlarmPic" (151): an alarm picture pushed with a short text head:
// "<x>:<id>:<n1>:<n2>#<picture bytes>". The sender builds the body itself.
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuOwnedText.h"

class CFLIvsAlarmPicRequest : public CuSeparateRequest {
public:
    CFLIvsAlarmPicRequest();
    // 0; -1 for no bytes or a negative length. Without '#' nothing is stored.
    int parseBody(const char* bytes, int length);
    const char* picture() const { return m_picture.get(); }

    char id[64] = {0};
    int32_t headNumber1 = 0;
    int32_t headNumber2 = 0;
    int32_t pictureLen = 0;

private:
    CuOwnedText m_picture;
};

using CFLIvsAlarmPicResponse = CuMessageOf<CuNoBodyResponse, OP_cuIVSAlarmPic>;
