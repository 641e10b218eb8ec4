#include "protocol/messages/CFLDeleteDMSClient.h"

CFLDeleteDMSClientRequest::CFLDeleteDMSClientRequest() : CuKvRequest(58, 128, 128) {}

void CFLDeleteDMSClientRequest::bind(CuFieldSet& fs)
{
    fs.add("session", session);
    fs.add("clientid", clientid);
}

CFLDeleteDMSClientResponse::CFLDeleteDMSClientResponse() : CuEmptyAnswer(58, true) {}
