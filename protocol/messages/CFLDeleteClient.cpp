#include "protocol/messages/CFLDeleteClient.h"

CFLDeleteClientRequest::CFLDeleteClientRequest() : CuKvRequest(OP_deleteClient, 128, 128) {}

void CFLDeleteClientRequest::bind(CuFieldSet& fs)
{
    fs.add("clientSessionId", clientSessionId);
    bindUseless(fs);
}
