#include "protocol/messages/CFLCUSaveConfig.h"

CFLCUSaveConfigRequest::CFLCUSaveConfigRequest() : CuKvRequest(OP_cuSaveConfig, 1152, 1152) {}

void CFLCUSaveConfigRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("config", config);
}
