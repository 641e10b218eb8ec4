#include "protocol/messages/CFLCUChangePassword.h"

CFLCUChangePasswordRequest::CFLCUChangePasswordRequest() : CuKvRequest(OP_cuChangePassword, 256, 1024) {}

void CFLCUChangePasswordRequest::bind(CuFieldSet& fs)
{
    fs.add("unitId", unitId);
    fs.add("newpassword", newpassword);
    fs.add("oldpassword", oldpassword);
}
