#include "protocol/messages/CFLPtz.h"

CFLPtzRequest::CFLPtzRequest() : CuKvRequest(OP_internalPtz, 128, 128) {}

void CFLPtzRequest::bind(CuFieldSet& fs)
{
    fs.add("direct", direct);
    fs.add("step", step);
    fs.add("id", id);
}
