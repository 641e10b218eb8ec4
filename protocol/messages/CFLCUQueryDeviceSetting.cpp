#include "protocol/messages/CFLCUQueryDeviceSetting.h"

CFLCUQueryDeviceSettingRequest::CFLCUQueryDeviceSettingRequest() : CuKvRequest(OP_cuQueryDevSetting, 192, 512) {}

void CFLCUQueryDeviceSettingRequest::bind(CuFieldSet& fs)
{
    fs.add("clientid", clientid);
    fs.add("channelno", channelno);
    fs.add("extend", extend);
    fs.add("cameraid", cameraid);
    fs.add("devid", devid);
}

CFLCUQueryDeviceSettingResponse::CFLCUQueryDeviceSettingResponse() : CuXmlResponse(OP_cuQueryDevSetting, CuShortWait) {}

void CFLCUQueryDeviceSettingResponse::bind(CuFieldSet& fs)
{
    fs.add("rate", rate, CuRequired);
    fs.add("quality", quality, CuRequired);
    fs.add("size", size, CuRequired);
    fs.add("stream", stream, CuRequired);
}
