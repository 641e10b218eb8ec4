#pragma once
// "CU_GetNews" (2057): news entries; the answer's XML body is read by the
// receiver. "CU_NotifyNewsRequest" (2058): the server's notice that news changed.
#include <cstdint>

#include "protocol/messages/CuUrlRequest.h"

class CFLCU_GetNewsRequest : public CuUrlRequest {
public:
    CFLCU_GetNewsRequest() : CuUrlRequest(OP_CU_GetNews, CuShortFails) {}

    int32_t _type = 0;
    char _new[1024] = {0};

protected:
    int write(UrlHelper& url) override;
    void read(UrlHelper& url) override;
};

class CFLCU_GetNewsResponse : public CuSeparateResponse {
public:
    CFLCU_GetNewsResponse() : CuSeparateResponse(OP_CU_GetNews) {}
};

class CFLCU_NotifyNewsRequestRequest : public CuUrlRequest {
public:
    CFLCU_NotifyNewsRequestRequest() : CuUrlRequest(OP_CU_NotifyNewsRequest, CuShortFails) {}

    int32_t _flag = 0;
    char _newsId[1024] = {0};

protected:
    int write(UrlHelper& url) override;
    void read(UrlHelper& url) override;
};

class CFLCU_NotifyNewsRequestResponse : public CuNoBodyResponse {
public:
    CFLCU_NotifyNewsRequestResponse() : CuNoBodyResponse(OP_CU_NotifyNewsRequest) {}
};
