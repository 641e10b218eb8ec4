#pragma once
// "CU_UserPwdUpdate" (2195): a user's password change.
#include "protocol/messages/CuMessage.h"

class CFLCUUserPwdUpdateRequest : public CuKvRequest<CFLCUUserPwdUpdateRequest> {
public:
    CFLCUUserPwdUpdateRequest();
    void bind(CuFieldSet& fs);

    char userId[50] = {0};
    char oldPwd[50] = {0}; // never logged
    char newPwd[50] = {0}; // never logged
};
