#pragma once
// Requests and answers whose key=value body is written and read through
// UrlHelper (the trailing '&' dropped, content type 5), from the fields of
// bind().
#include <cstdint>
#include <type_traits>

#include "protocol/messages/CuMessage.h"

template <class Base>
class CuUrlMessage : public Base {
public:
    // -1 when a value would change the body ('&').
    int encode() override
    {
        CuFieldSet fs;
        bind(fs);
        if (CuFamily::writeUrlFields(*this, this->operation(), fs, kIsRequest ? "request" : "answer") != 0)
            return -1;
        if constexpr (kIsRequest)
            return this->encodeRequest();
        else
            return this->encodeResponse();
    }
    int decode(const char* text, int length) override
    {
        int rc = this->decodeChecked(text, length, CuFamily::checkOf(m_shortResult), m_shortResult);
        if (rc < 0)
            return rc;
        CuFieldSet fs;
        bind(fs);
        CuFamily::readUrlFields(*this, fs);
        return rc;
    }

protected:
    // shortResult: CuShortWait gives -2 while a body under 8192 bytes is
    // incomplete, CuShortFails -1 for any incomplete body.
    CuUrlMessage(uint32_t op, CuShortBody shortResult) : m_shortResult(shortResult)
    {
        this->setOperation(op);
        this->setMethodCode(HTTP_METHOD_POST);
    }
    virtual void bind(CuFieldSet& fs) = 0;

private:
    static constexpr bool kIsRequest = std::is_base_of<CFLMessageRequest, Base>::value;
    CuShortBody m_shortResult;
};

class CuUrlRequest : public CuUrlMessage<CFLMessageRequest> {
protected:
    explicit CuUrlRequest(uint32_t op, CuShortBody shortResult = CuShortWait) : CuUrlMessage(op, shortResult) {}
};
