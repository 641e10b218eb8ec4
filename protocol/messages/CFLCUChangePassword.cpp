#include "protocol/messages/CFLCUChangePassword.h"

CFLCUChangePasswordRequest::CFLCUChangePasswordRequest() : CuKvRequest(46, 256, 1024) {}

void CFLCUChangePasswordRequest::bind(CuFieldSet& fs)
{
    fs.add("unitId", unitId);
    fs.add("newpassword", newpassword);
    fs.add("oldpassword", oldpassword);
}

CFLCUChangePasswordResponse::CFLCUChangePasswordResponse() : CuEmptyAnswer(46, false) {}
