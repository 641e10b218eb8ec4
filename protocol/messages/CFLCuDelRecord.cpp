#include "protocol/messages/CFLCuDelRecord.h"

CFLCuDelRecordRequest::CFLCuDelRecordRequest() : CuKvRequest(OP_cuDeleteRecord, 256, 256) {}

void CFLCuDelRecordRequest::bind(CuFieldSet& fs)
{
    fs.add("ssId", ssId);
    fs.add("diskid", diskid);
    fs.add("handle", handle);
    fs.add("name", name);
}
