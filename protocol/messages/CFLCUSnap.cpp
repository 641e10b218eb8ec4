#include "protocol/messages/CFLCUSnap.h"

CFLCUSnapRequest::CFLCUSnapRequest() : CuKvRequest(OP_cuSnapPic, 128, 128) {}

void CFLCUSnapRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("channelno", channelno);
}

CFLCUSnapResponse::CFLCUSnapResponse() : CuHolderAnswer(OP_cuSnapPic) {}
