#include "protocol/messages/CFLCUSetBurnRecordFormat.h"

CFLCUSetBurnRecordFormatRequest::CFLCUSetBurnRecordFormatRequest() : CuKvRequest(OP_CU_SET_BurnRecordFormat, 256, 256)
{
}

void CFLCUSetBurnRecordFormatRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("format", format);
    fs.add("reserved", reserved);
}
