#include "protocol/messages/CFLCUGetDevBurnerCDState.h"

CFLCUGetDevBurnerCDStateRequest::CFLCUGetDevBurnerCDStateRequest() : CuKvRequest(OP_CU_GetDevBurnerCDState, 256, 256) {}

void CFLCUGetDevBurnerCDStateRequest::bind(CuFieldSet& fs)
{
    fs.add("_deviceId", _deviceId);
    fs.add("_burnerId", _burnerId);
}

CFLCUGetDevBurnerCDStateResponse::CFLCUGetDevBurnerCDStateResponse()
    : CuKvResponse(OP_CU_GetDevBurnerCDState, 256, 256, HTTP_CT_OCTET_STREAM)
{
}

void CFLCUGetDevBurnerCDStateResponse::bind(CuFieldSet& fs)
{
    fs.add("_burnerId", _burnerId, CuRequired);
    fs.add("_burnerState", _burnerState);
    fs.add("_romType", _romType);
    fs.add("_operationType", _operationType);
    fs.add("_processState", _processState);
    fs.add("_startTime", _startTime);
    fs.add("_elapsedTime", _elapsedTime);
    fs.add("_totalSpace", _totalSpace);
    fs.add("_remainSpace", _remainSpace);
    fs.add("_burned", _burned);
    fs.add("_channelMask", _channelMask);
    fs.add("_emMode", _emMode);
    fs.add("_emPack", _emPack);
}
