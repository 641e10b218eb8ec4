#include "protocol/messages/CFLAddDvrVolume.h"

CFLAddDvrVolumeRequest::CFLAddDvrVolumeRequest() : CuSeparateRequest(OP_addDvrVolume) {}

CFLAddDvrVolumeResponse::CFLAddDvrVolumeResponse() : CuXmlResponse(OP_addDvrVolume) {}

void CFLAddDvrVolumeResponse::bind(CuFieldSet& fs)
{
    fs.add("session", session, CuRequired);
}
