#include "protocol/messages/CFLCUSetElectricNet.h"

void CFLCUSetElectricNetRequest::bind(CuFieldSet& fs)
{
    CuTimedDeviceRequest::bind(fs);
    fs.add("ChnlId", ChnlId);
}
