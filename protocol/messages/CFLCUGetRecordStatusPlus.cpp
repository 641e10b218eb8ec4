#include "protocol/messages/CFLCUGetRecordStatusPlus.h"

CFLCUGetRecordStatusPlusRequest::CFLCUGetRecordStatusPlusRequest() : RecordStatusPlusRequest(OP_cuGetRecordStatusPlus)
{
}

CFLCUGetRecordStatusPlusResponse::CFLCUGetRecordStatusPlusResponse() : CuXmlResponse(OP_cuGetRecordStatusPlus) {}

void CFLCUGetRecordStatusPlusResponse::bind(CuFieldSet& fs)
{
    fs.add("day", day);
}
