#include "protocol/messages/CFLCUGetFocuseControlValue.h"

CFLCUGetFocuseControlValueRequest::CFLCUGetFocuseControlValueRequest() : CuKvRequest(OP_getFocuseControlValue, 256, 256)
{
}

void CFLCUGetFocuseControlValueRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("channelno", channelno);
}

CFLCUGetFocuseControlValueResponse::CFLCUGetFocuseControlValueResponse()
    : CuKvResponse(OP_getFocuseControlValue, 256, 256, HTTP_CT_OCTET_STREAM)
{
}

void CFLCUGetFocuseControlValueResponse::bind(CuFieldSet& fs)
{
    fs.add("focus", focus, CuRequired);
    fs.add("zoom", zoom, CuRequired);
    fs.add("statue", statue);
}
