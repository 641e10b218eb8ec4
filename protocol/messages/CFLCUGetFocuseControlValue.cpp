#include "protocol/messages/CFLCUGetFocuseControlValue.h"

CFLCUGetFocuseControlValueRequest::CFLCUGetFocuseControlValueRequest() : CuKvRequest(OP_getFocuseControlValue, 256, 256)
{
}

void CFLCUGetFocuseControlValueRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("channelno", channelno);
}
