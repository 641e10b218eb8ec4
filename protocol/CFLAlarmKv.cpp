#include "protocol/CFLAlarmKv.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <vector>

#include "protocol/ProtocolText.h"
#include "qbx/DStr.h"

using namespace protocol_text;

CFLAlarmKvWriter::CFLAlarmKvWriter(char* body, size_t bodySize, size_t pieceSize)
    : m_body(body), m_bodySize(bodySize), m_pieceSize(pieceSize), m_refused(false)
{
    m_body[0] = '\0';
}

void CFLAlarmKvWriter::put(const char* piece)
{
    qbx::DStr::strcat_x(m_body, m_bodySize, piece);
}

void CFLAlarmKvWriter::u32(const char* key, uint32_t v, bool last)
{
    std::vector<char> piece(m_pieceSize);
    qbx::DStr::sprintf_x(piece.data(), m_pieceSize, last ? "%s=%u" : "%s=%u&", key, v);
    put(piece.data());
}

void CFLAlarmKvWriter::i64(const char* key, int64_t v, bool last)
{
    std::vector<char> piece(m_pieceSize);
    qbx::DStr::sprintf_x(piece.data(), m_pieceSize, last ? "%s=%" PRId64 : "%s=%" PRId64 "&", key, v);
    put(piece.data());
}

void CFLAlarmKvWriter::text(const char* key, const char* v, bool last)
{
    const char* s = v ? v : "";
    if (strpbrk(s, "&=\r\n"))
        m_refused = true;
    std::vector<char> piece(m_pieceSize);
    qbx::DStr::sprintf_x(piece.data(), m_pieceSize, last ? "%s=%s" : "%s=%s&", key, s);
    put(piece.data());
}

int CFLAlarmKvWriter::length() const
{
    return static_cast<int>(strnlen(m_body, m_bodySize));
}

void CFLWalkKvBody(const char* body, size_t length, size_t pieceMax, CFLKvVisitor& visitor, bool trimValue)
{
    if (!body || pieceMax == 0)
        return;
    const char* p = body;
    const char* end = body + length;
    while (p < end) {
        const char* amp = static_cast<const char*>(memchr(p, '&', static_cast<size_t>(end - p)));
        bool last = !amp || amp == p;
        const char* pe = last ? end : amp;
        if (static_cast<size_t>(pe - p) > pieceMax - 1)
            pe = p + (pieceMax - 1);
        const char* eq = static_cast<const char*>(memchr(p, '=', static_cast<size_t>(pe - p)));
        if (eq) {
            const char* kb = p;
            const char* ke = eq;
            const char* vb = eq + 1;
            const char* ve = pe;
            trimRange(kb, ke);
            if (trimValue)
                trimRange(vb, ve);
            visitor.field(std::string(kb, ke), std::string(vb, ve));
        }
        if (last)
            break;
        p = amp + 1;
    }
}

void CFLReadU32(const std::string& v, uint32_t& field)
{
    uint32_t n = 0;
    if (readUInt32(v.data(), v.data() + v.size(), n))
        field = n;
}

void CFLReadI64(const std::string& v, int64_t& field)
{
    int64_t n = 0;
    if (readInt64(v.data(), v.data() + v.size(), n))
        field = n;
}

CFLAlarmKvRequest::CFLAlarmKvRequest(uint32_t operation)
{
    setMethodCode(HTTP_METHOD_POST);
    setOperation(operation);
}

int CFLAlarmKvRequest::encode()
{
    CFLAlarmKvWriter w(bodyBuffer(), kBodySize, pieceSize());
    writeFields(w);
    if (w.refused())
        return -1;
    setBodyLength(w.length());
    setContentTypeCode(HTTP_CT_OCTET_STREAM);
    setContentLength(w.length());
    return encodeRequest();
}

int CFLAlarmKvRequest::decode(const char* text, int length)
{
    int rc = decodeChecked(text, length, CFL_CHECK_FULL, -1);
    if (rc < 0)
        return rc;
    CFLWalkKvBody(body(), static_cast<size_t>(bodyLength()), pieceSize(), *this);
    return rc;
}
