#include "protocol/messages/CFLDeleteDvr.h"

CFLDeleteDvrRequest::CFLDeleteDvrRequest() : CuKvRequest(55, 128, 128) {}

void CFLDeleteDvrRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
}

CFLDeleteDvrResponse::CFLDeleteDvrResponse() : CuEmptyAnswer(55, false) {}
