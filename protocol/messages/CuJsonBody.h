#pragma once
// JSON bodies of the general JSON transports: content type 7, the value
// written as indented text and packed (CFLPackJsonBody), the packing
// announced in the message's header; read back with CFLUnpackJsonBody.
#include <type_traits>

#include "protocol/CFLMessageRequest.h"
#include "protocol/CFLMessageResponse.h"
#include "protocol/HTTPCommon.h"
#include "qbx/DJson.h"

namespace CuJsonBody {
// Writes value as h's body; -1 when packing fails or the packed text does not
// fit the body (8192 bytes): it is never cut or left out silently.
int write(HTTPCommon& h, const qbx::Json::Value& value);
// The value of a body (h's own, or one that travelled apart) under h's
// packing headers; 0 or CFLUnpackJsonBody's negative code.
int read(const HTTPCommon& h, const char* body, int length, qbx::Json::Value& value);
} // namespace CuJsonBody

// The request and answer bases of a JSON transport operation. In JSON mode
// (the default) encode writes json as the body; with it off the body is the
// caller's (set on the message or sent apart) and only the content type is set.
// decode keeps the received body; readJson() turns it into a value.
template <class Base>
class CuJsonMessage : public Base {
public:
    int encode() override
    {
        this->setContentTypeCode(HTTP_CT_JSON);
        if (m_jsonMode && CuJsonBody::write(*this, json) != 0)
            return -1;
        if constexpr (std::is_base_of<CFLMessageRequest, Base>::value)
            return this->encodeRequest();
        else
            return this->encodeResponse();
    }
    int decode(const char* text, int length) override { return this->decodeChecked(text, length, CFL_CHECK_SHORT, -2); }

    void setJsonMode(bool on) { m_jsonMode = on; }
    bool jsonMode() const { return m_jsonMode; }
    int readJson(qbx::Json::Value& value) const { return readJson(value, this->body(), this->bodyLength()); }
    int readJson(qbx::Json::Value& value, const char* body, int length) const
    {
        return CuJsonBody::read(*this, body, length, value);
    }

    qbx::Json::Value json;

protected:
    explicit CuJsonMessage(uint32_t op)
    {
        this->setOperation(op);
        this->setMethodCode(HTTP_METHOD_POST);
        this->setContentTypeCode(HTTP_CT_JSON);
    }

private:
    bool m_jsonMode = true;
};
