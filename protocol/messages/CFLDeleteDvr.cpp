#include "protocol/messages/CFLDeleteDvr.h"

CFLDeleteDvrRequest::CFLDeleteDvrRequest() : CuKvRequest(OP_deleteDvr, 128, 128) {}

void CFLDeleteDvrRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
}
