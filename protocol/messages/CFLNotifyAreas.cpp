#include "protocol/messages/CFLNotifyAreas.h"

CFLNotifyAreasRequest::CFLNotifyAreasRequest() : CuDataRequest(OP_funAreasNotify) {}

void CFLNotifyAreasRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("count", count);
}

int CFLNotifyAreasRequest::buildBody()
{
    CuFieldSet fs;
    bind(fs);
    return writeTailBody(fs);
}

int CFLNotifyAreasRequest::parseBody(const char* text, int length)
{
    if (!text)
        return -1;
    size_t n = length > 0 ? (size_t)length : 0;
    CuFieldSet fs;
    bind(fs);
    readTailBody(text, n, 3, fs);
    return 0;
}
