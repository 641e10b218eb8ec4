#pragma once
// "cuSetPtzCfg" (2199): a channel's PTZ timed-task configuration. Its XML
// body has the root "PtzCfgInfo" (the field codec's writer only makes
// "body" roots), built and read apart and sent after the header.
#include <cstdint>
#include <string>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuOwnedText.h"

class CFLCUSetPtzCfgRequest : public CuSeparateRequest {
public:
    CFLCUSetPtzCfgRequest() : CuSeparateRequest(OP_cuSetPtzCfg) {}
    void bind(CuFieldSet& fs);

    // Content type text/xml and the header; the owned body follows it.
    int encode() override;
    // The owned body from the fields: 0, or -1 when it cannot be printed.
    int buildBody();
    const char* getBody() const { return m_body.get(); }
    int getBodyLength() const { return int(m_body.length()); }
    // Fields from a received body: 0, or -1 for no text, a text that does
    // not parse or a root other than "PtzCfgInfo".
    int parseBody(const char* text, int length);

    char devCode[64] = {0};
    int32_t channelNo = 0;
    std::string cfg;

private:
    CuOwnedText m_body;
};
