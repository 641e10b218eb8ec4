#include "protocol/messages/CFLAddDvrVolume.h"

CFLAddDvrVolumeRequest::CFLAddDvrVolumeRequest() : CuSeparateRequest(1008) {}

CFLAddDvrVolumeResponse::CFLAddDvrVolumeResponse() : CuXmlResponse(1008) {}

void CFLAddDvrVolumeResponse::bind(CuFieldSet& fs)
{
    fs.add("session", session, CuRequired);
}
