#include "protocol/messages/CFLFunGetRecordStatusPlus.h"

CFLFunGetRecordStatusPlusRequest::CFLFunGetRecordStatusPlusRequest()
    : RecordStatusPlusRequest(OP_funGetRecordStatusPlus)
{
}

CFLFunGetRecordStatusPlusResponse::CFLFunGetRecordStatusPlusResponse() : CuXmlResponse(OP_funGetRecordStatusPlus) {}

void CFLFunGetRecordStatusPlusResponse::bind(CuFieldSet& fs)
{
    fs.add("day", day);
}
