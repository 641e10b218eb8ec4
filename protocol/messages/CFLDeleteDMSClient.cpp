#include "protocol/messages/CFLDeleteDMSClient.h"

CFLDeleteDMSClientRequest::CFLDeleteDMSClientRequest() : CuKvRequest(OP_dmsDeleteClient, 128, 128) {}

void CFLDeleteDMSClientRequest::bind(CuFieldSet& fs)
{
    fs.add("session", session);
    fs.add("clientid", clientid);
}
