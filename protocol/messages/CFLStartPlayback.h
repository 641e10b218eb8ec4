#pragma once
// "startPlayback" (20): starts the playback of a record file; the answer
// gives its URL and session.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLStartPlaybackRequest : public CuKvRequest<CFLStartPlaybackRequest> {
public:
    CFLStartPlaybackRequest();
    void bind(CuFieldSet& fs);

    uint32_t token = 0;
    uint32_t id = 0;
    uint32_t ssId = 0;
    uint32_t handle = 0;
    uint8_t source = 0;
    char diskid[32] = {0};
    char cameraid[64] = {0};
    char filename[64] = {0};
    char remoteChnlIP[64] = {0};
    uint32_t playbackMode = 0;
};

// "url", "prot", "session" required, "token" optional; no "useless".
class CFLStartPlaybackResponse : public CuXmlResponse<CFLStartPlaybackResponse> {
public:
    CFLStartPlaybackResponse();
    void bind(CuFieldSet& fs);

    char url[1024] = {0};
    uint8_t prot = 0;
    uint32_t session = 0;
    uint32_t token = 0;
};
