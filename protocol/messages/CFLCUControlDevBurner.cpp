#include "protocol/messages/CFLCUControlDevBurner.h"

CFLCUControlDevBurnerRequest::CFLCUControlDevBurnerRequest() : CuKvRequest(OP_CU_ControlDevBurner, 256, 256) {}

void CFLCUControlDevBurnerRequest::bind(CuFieldSet& fs)
{
    fs.add("_deviceId", _deviceId);
    fs.add("_controlType", _controlType);
    fs.add("_channelMask", _channelMask);
    fs.add("_emMode", _emMode);
    fs.add("_emPack", _emPack);
    fs.add("_burntype", _burntype);
    fs.add("_startTime", _startTime);
    fs.add("_endTime", _endTime);
    fs.add("_burnerMask", _burnerMask);
}
