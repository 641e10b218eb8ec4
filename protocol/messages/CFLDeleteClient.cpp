#include "protocol/messages/CFLDeleteClient.h"

CFLDeleteClientRequest::CFLDeleteClientRequest() : CuKvRequest(9, 128, 128) {}

void CFLDeleteClientRequest::bind(CuFieldSet& fs)
{
    fs.add("clientSessionId", clientSessionId);
    bindUseless(fs);
}

CFLDeleteClientResponse::CFLDeleteClientResponse() : CuEmptyAnswer(9, false) {}
