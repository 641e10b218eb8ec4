#pragma once
// "CU_GetNews" (2057): news entries; the answer's XML body is read by the
// receiver. "CU_NotifyNewsRequest" (2058): the server's notice that news changed.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "protocol/messages/CuAttrCodec.h"
#include "protocol/messages/CuUrlRequest.h"

class CFLCU_GetNewsRequest : public CuUrlRequest {
public:
    CFLCU_GetNewsRequest() : CuUrlRequest(OP_CU_GetNews, CuShortFails) {}

    int32_t _type = 0;
    char _new[1024] = {0};

protected:
    void bind(CuFieldSet& fs) override;
};

class CFLCU_GetNewsResponse : public CuSeparateResponse {
public:
    CFLCU_GetNewsResponse() : CuSeparateResponse(OP_CU_GetNews) {}

    // The "News" answer into entries with dbid, effectiveDate, title and
    // content; elements whose "dbid" is 0 are left out. False when the body
    // is not that document.
    template <class E>
    static bool readNews(const char* body, int length, std::vector<E>& news)
    {
        if (!CuAttrCodec::readAnswer(body, length, "News", news, &bindNews<E>))
            return false;
        news.erase(std::remove_if(news.begin(), news.end(), [](const E& e) { return e.dbid == 0; }), news.end());
        return true;
    }
    template <class E>
    static void bindNews(CuFieldSet& fs, E& e)
    {
        fs.add("dbid", e.dbid);
        fs.add("effectivedata", e.effectiveDate);
        fs.add("title", e.title);
        fs.add("content", e.content);
    }
};

class CFLCU_NotifyNewsRequestRequest : public CuUrlRequest {
public:
    CFLCU_NotifyNewsRequestRequest() : CuUrlRequest(OP_CU_NotifyNewsRequest, CuShortFails) {}

    int32_t _flag = 0;
    char _newsId[1024] = {0};

protected:
    void bind(CuFieldSet& fs) override;
};

using CFLCU_NotifyNewsRequestResponse = CuMessageOf<CuNoBodyResponse, OP_CU_NotifyNewsRequest>;
