#include "protocol/messages/CFLCUUserPwdUpdate.h"

CFLCUUserPwdUpdateRequest::CFLCUUserPwdUpdateRequest() : CuKvRequest(OP_CU_UserPwdUpdate, 128, 128) {}

void CFLCUUserPwdUpdateRequest::bind(CuFieldSet& fs)
{
    fs.add("userId", userId);
    fs.add("oldPwd", oldPwd);
    fs.add("newPwd", newPwd);
}
