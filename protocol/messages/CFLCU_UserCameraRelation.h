#pragma once
// "CU_GetUserCameraId" (2052): the resources bound to a user; the answer's
// XML body is read by the receiver. "CU_NotifyRelation" (2051): the server's
// notice that such bindings changed. Both carry "_flag", "_userId", "_domainId".
#include <cstdint>
#include <vector>

#include "protocol/messages/CuAttrCodec.h"
#include "protocol/messages/CuUrlRequest.h"

class CuUserRelationRequest : public CuUrlRequest {
public:
    int32_t _flag = 0;
    char _userId[3072] = {0};
    char _domainId[512] = {0};

protected:
    explicit CuUserRelationRequest(uint32_t op) : CuUrlRequest(op, CuShortFails) {}
    void bind(CuFieldSet& fs) override;
};

class CFLCU_GetUserCameraIdRequest : public CuUserRelationRequest {
public:
    CFLCU_GetUserCameraIdRequest() : CuUserRelationRequest(OP_CU_GetUserCameraId) {}
};

class CFLCU_NotifyRelationRequest : public CuUserRelationRequest {
public:
    CFLCU_NotifyRelationRequest() : CuUserRelationRequest(OP_CU_NotifyRelation) {}
};

class CFLCU_GetUserCameraIdResponse : public CuSeparateResponse {
public:
    CFLCU_GetUserCameraIdResponse() : CuSeparateResponse(OP_CU_GetUserCameraId) {}

    // The answer read by CuAttrCodec::readAnswerOf: userId, user, cameraId,
    // tel and level of every binding.
    static constexpr const char* kAnswerRoot = "ResourceBandInfo";
    template <class E>
    static void bindEntry(CuFieldSet& fs, E& e)
    {
        fs.add("userid", e.userId);
        fs.add("user", e.user);
        fs.add("id", e.cameraId);
        fs.add("tel", e.tel);
        fs.add("level", e.level);
    }
};

using CFLCU_NotifyRelationResponse = CuMessageOf<CuSeparateResponse, OP_CU_NotifyRelation>;
