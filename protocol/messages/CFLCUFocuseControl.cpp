#include "protocol/messages/CFLCUFocuseControl.h"

CFLCUFocuseControlRequest::CFLCUFocuseControlRequest() : CuKvRequest(OP_focuseControl, 256, 256) {}

void CFLCUFocuseControlRequest::bind(CuFieldSet& fs)
{
    fs.add("focuseControl", focuseControl);
    fs.add("id", id);
    fs.add("focus", focus);
    fs.add("zoom", zoom);
    fs.add("channelno", channelno);
}
