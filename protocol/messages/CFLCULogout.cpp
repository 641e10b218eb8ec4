#include "protocol/messages/CFLCULogout.h"

CFLCULogoutRequest::CFLCULogoutRequest() : CuKvRequest(OP_cuLogout, 128, 128) {}

void CFLCULogoutRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
}
