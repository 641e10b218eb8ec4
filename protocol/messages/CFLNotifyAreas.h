#pragma once
// "funAreasNotify" (1018): the area data of a device; the heap body
// "id=..&count=<n>&data=<text>" travels apart (the data may hold '&').
#include <cstdint>

#include "protocol/messages/CuDataRequest.h"
#include "protocol/messages/CuMessage.h"

class CFLNotifyAreasRequest : public CuDataRequest {
public:
    CFLNotifyAreasRequest();

    void setData(const char* bytes, uint32_t length) { keepData(bytes, length); }
    uint32_t getDataLength() const { return count; }
    // 0; -1 when a data length is set without data or "id" holds '&'
    // (the previous body stays).
    int buildBody();
    // Reads at most three pairs, the third taking the rest; the data length
    // is the "count" received. -1 for no text.
    int parseBody(const char* text, int length);

    char id[64] = {0};

private:
    void bind(CuFieldSet& fs);
};

using CFLNotifyAreasReponse = CuEmptyResponseOf<OP_funAreasNotify>;
