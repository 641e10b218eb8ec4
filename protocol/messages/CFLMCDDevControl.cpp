#include "protocol/messages/CFLMCDDevControl.h"

CFLMCDDevControlRequest::CFLMCDDevControlRequest() : CuKvRequest(OP_mcdDevControl, 2112, 2112) {}

void CFLMCDDevControlRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("_ctrID", _ctrID);
    fs.add("label", label);
    fs.add("op", op);
    fs.add("param", param);
}
