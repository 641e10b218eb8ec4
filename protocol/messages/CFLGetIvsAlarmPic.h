#pragma once
// "cuGetIVSAlarmPic" (152): an intelligent-video alarm picture fetched by address; the answer is the picture with a length trailer.
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuOwnedText.h"

class CFLGetIvsAlarmPicRequest : public CuKvRequest<CFLGetIvsAlarmPicRequest> {
public:
    CFLGetIvsAlarmPicRequest();
    void bind(CuFieldSet& fs);

    char DeviceID[64] = {0};
    char url[1024] = {0};
};

// The answer body: the picture bytes, further bytes, then 8 characters
// giving the picture's length in decimal.
class CFLGetIvsAlarmPicResponse : public CuSeparateResponse {
public:
    CFLGetIvsAlarmPicResponse();
    // 0; -1 for no bytes or a body too short for its trailer or for the
    // length it gives; -2 when the trailer gives a length below 1.
    int parseBody(const char* bytes, int length);
    const char* picture() const { return m_picture.get(); }
    const char* extra() const { return m_extra.get(); }

    int32_t extraLen = 0;
    int32_t pictureLen = 0;

private:
    CuOwnedText m_extra;
    CuOwnedText m_picture;
};
