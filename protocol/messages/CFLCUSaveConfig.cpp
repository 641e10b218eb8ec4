#include "protocol/messages/CFLCUSaveConfig.h"

CFLCUSaveConfigRequest::CFLCUSaveConfigRequest() : CuKvRequest(1004, 1152, 1152) {}

void CFLCUSaveConfigRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("config", config);
}

CFLCUSaveConfigResponse::CFLCUSaveConfigResponse() : CuEmptyAnswer(1004, true) {}
