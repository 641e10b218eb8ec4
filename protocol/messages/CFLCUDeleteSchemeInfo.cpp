#include "protocol/messages/CFLCUDeleteSchemeInfo.h"

CFLCUDeleteSchemeInfoRequest::CFLCUDeleteSchemeInfoRequest() : CuKvRequest(1035, 4224, 4224) {}

void CFLCUDeleteSchemeInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("Param", Param);
}
