#pragma once
// "TreskPicInPic" (2140): the picture-in-picture layout of the four screens
// of a wall decoder. The separate body is "clientid=<n>&matrixId=<id>&data="
// followed by the layout document; the session sends it with SendPduWithData.
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuOwnedText.h"

struct CuPipScreen {
    int32_t screenID = 0;
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    int32_t bigChn = 0;
    int32_t smallChn = 0;
    int32_t pip = 0;
};

class CFLTreskPicInPicRequest : public CuSeparateRequest {
public:
    static const int kScreens = 4;
    CFLTreskPicInPicRequest() : CuSeparateRequest(OP_TreskPicInPic) {}

    // The body from the fields: 0, or -1 when matrixId holds '&'.
    int buildBody();
    const char* getBody() const { return m_body.get(); }
    int getBodyLength() const { return int(m_body.textLength()); }

    uint32_t clientid = 0;
    char matrixId[64] = {0};
    CuPipScreen screens[kScreens];

private:
    CuOwnedText m_body;
};

// "body" holding "state".
class CFLTreskPicInPicResponse : public CuXmlResponse<CFLTreskPicInPicResponse> {
public:
    CFLTreskPicInPicResponse() : CuXmlResponse(OP_TreskPicInPic) {}
    void bind(CuFieldSet& fs) { fs.add("state", state); }

    int32_t state = 0;
};
