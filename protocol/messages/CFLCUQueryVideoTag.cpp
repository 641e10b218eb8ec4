#include "protocol/messages/CFLCUQueryVideoTag.h"

CFLCUQueryVideoTagRequest::CFLCUQueryVideoTagRequest() : CuKvRequest(OP_cuQueryVideoTag, 192, 256) {}

void CFLCUQueryVideoTagRequest::bind(CuFieldSet& fs)
{
    fs.add("type", type);
    bindPlace(fs);
    fs.add("begintime", begintime);
    fs.add("endtime", endtime);
    fs.add("begintime2", begintime2);
    fs.add("endtime2", endtime2);
    fs.add("userId", userId);
    fs.add("keywords", keywords);
}
