#include "protocol/messages/CFLAddDvrVolume.h"

CFLAddDvrVolumeResponse::CFLAddDvrVolumeResponse() : CuXmlResponse(OP_addDvrVolume) {}

void CFLAddDvrVolumeResponse::bind(CuFieldSet& fs)
{
    fs.add("session", session, CuRequired);
}
