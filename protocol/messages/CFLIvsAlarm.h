#pragma once
// "cuIVSAlarm" (149): an intelligent-video alarm with attached data; the
// request body is key=value text whose data travels in Base64.
#include <cstdint>

#include "protocol/messages/CuDataRequest.h"
#include "protocol/messages/CheckpointFields.h"
#include "protocol/messages/CuMessage.h"

class CFLIvsAlarmRequest : public CuDataRequest, public CuIvsAlarmHead {
public:
    CFLIvsAlarmRequest();

    // Keeps the Base64 text of length bytes as data (count = its length):
    // getData() gives that text after setData, the decoded bytes after parseBody.
    void setData(const char* bytes, uint32_t length);
    // 0; -1 when a count is set without data, or when "id" or "url" holds
    // '&' (it would change the pairs).
    int buildBody();
    // Reads a received alarm body (a copy of it is kept as the body); -1 for no text.
    int parseBody(const char* text, int length);

    using CuIvsAlarmHead::id;
    char url[1024] = {0};

private:
    void bind(CuFieldSet& fs);
};

using CFLIvsAlarmResponse = CuMessageOf<CuNoBodyResponse, OP_cuIVSAlarm>;
