#pragma once
// "cuChangePassword" (46): changes a user's password (digests after a digest login).
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUChangePasswordRequest : public CuKvRequest<CFLCUChangePasswordRequest> {
public:
    CFLCUChangePasswordRequest();
    void bind(CuFieldSet& fs);

    uint32_t unitId = 0;
    char newpassword[64] = {0};
    char oldpassword[64] = {0};
};

using CFLCUChangePasswordResponse = CuEmptyResponseOf<OP_cuChangePassword, false>;
