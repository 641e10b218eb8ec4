#include "protocol/messages/CFLCUToCU.h"

#include <cstdlib>
#include <new>

#include "qbx/DStr.h"

namespace {

// Keys and the name become element names: letters, digits, '_', '-', '.',
// not starting with a digit, '-' or '.'.
bool elementName(const std::string& s)
{
    if (s.empty() || (s[0] >= '0' && s[0] <= '9') || s[0] == '-' || s[0] == '.')
        return false;
    for (unsigned char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
              c == '.' || c >= 0x80))
            return false;
    return true;
}

} // namespace

// The keys and the root element are the caller's: a dynamic document the
// field-set codec cannot describe.
int CuToCUBody::writeBody(HTTPCommon& h, const char* from, const char* to, const int32_t* grade)
{
    m_kv.set("from", from);
    m_kv.set("to", to);
    if (grade)
        m_kv.set("grade", std::to_string(*grade));
    std::map<std::string, std::string> pairs;
    m_kv.getAll(pairs);
    std::string name = m_kv.getName();
    if (!name.empty()) {
        if (!elementName(name))
            return -1;
        for (const auto& p : pairs)
            if (!elementName(p.first))
                return -1;
    }
    int length = 0;
    h.bodyBuffer()[0] = '\0';
    m_kv.toXml(length, h.bodyBuffer());
    CuFamily::setBody(h, HTTP_CT_TEXT_XML, length);
    return 0;
}

void CuToCUBody::readBody(const char* text, int length, char (&from)[1024], char (&to)[1024])
{
    m_kv.fromXml(std::string(text ? text : "", text && length > 0 ? size_t(length) : 0).c_str());
    qbx::DStr::strcpy_x(from, sizeof from, m_kv.get("from"));
    qbx::DStr::strcpy_x(to, sizeof to, m_kv.get("to"));
}

CFLCUToCURequest::CFLCUToCURequest()
{
    setOperation(OP_CU_CUToCU);
    setMethodCode(HTTP_METHOD_POST);
}

int CFLCUToCURequest::encode()
{
    if (writeBody(*this, from, to, &grade) != 0)
        return -1;
    return encodeRequest();
}

int CFLCUToCURequest::decode(const char* text, int length)
{
    int rc = decodeChecked(text, length, CFL_CHECK_FULL, -1);
    if (rc < 0)
        return rc;
    readBody(body(), bodyLength(), from, to);
    grade = int32_t(strtol(m_kv.get("grade"), nullptr, 10));
    return rc;
}

CFLCUToCURequest* CFLCUToCURequest::copyBody() const
{
    CFLCUToCURequest* copy = new (std::nothrow) CFLCUToCURequest();
    if (copy)
        copy->m_kv = m_kv;
    return copy;
}

CFLCUToCUResponse::CFLCUToCUResponse()
{
    setOperation(OP_CU_CUToCU);
    setMethodCode(HTTP_METHOD_POST);
}

int CFLCUToCUResponse::encode()
{
    if (writeBody(*this, from, to, nullptr) != 0)
        return -1;
    return encodeResponse();
}

int CFLCUToCUResponse::decode(const char* text, int length)
{
    int rc = decodeChecked(text, length, CFL_CHECK_SHORT, -2);
    if (rc < 0)
        return rc;
    readBody(body(), bodyLength(), from, to);
    return rc;
}

CFLCUToCUResponse* CFLCUToCUResponse::copyBody() const
{
    CFLCUToCUResponse* copy = new (std::nothrow) CFLCUToCUResponse();
    if (copy)
        copy->m_kv = m_kv;
    return copy;
}
