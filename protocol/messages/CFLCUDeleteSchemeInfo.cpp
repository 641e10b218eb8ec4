#include "protocol/messages/CFLCUDeleteSchemeInfo.h"

CFLCUDeleteSchemeInfoRequest::CFLCUDeleteSchemeInfoRequest() : CuKvRequest(OP_deleteSchemeInfo, 4224, 4224) {}

void CFLCUDeleteSchemeInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("Param", Param);
}
