#pragma once
// "cuSaveData" (86): saves a user file or data block; the request is a stored-data body travelling apart.
#include <cstdint>

#include "protocol/messages/CuDataRequest.h"
#include "protocol/messages/CuMessage.h"

using CFLCUSaveDataResponse = CuEmptyResponseOf<OP_cuSaveData>;

// The stored-data body: "clientid", "filename", "tvwallId", "taskId",
// "count", "desc", "type", "data" (the bytes unencoded), "devId",
// "remaintime"; encode writes the header only.
class CFLCUSaveDataRequest : public CuDataRequest {
public:
    CFLCUSaveDataRequest();

    void setData(const char* bytes, uint32_t length);
    // 0; -1 when a count is set without data, or when a text field holds '&'.
    int buildBody();
    // Reads a received body, cutting text at its first nine '&' but within
    // the data when the "count" before it gives its length; -1 for no text.
    int parseBody(char* text, int length);

    uint32_t clientid = 0;
    char filename[256] = {0};
    uint32_t tvwallId = 0;
    uint32_t taskId = 0;
    char desc[256] = {0};
    uint32_t type = 0;
    char devId[64] = {0};
    uint32_t remaintime = 0;
};
