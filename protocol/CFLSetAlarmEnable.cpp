#include "protocol/CFLSetAlarmEnable.h"

#include <cstring>
#include <string>

#include "protocol/CFLAlarmKv.h"
#include "protocol/ProtocolText.h"
#include "qbx/DStr.h"

using namespace protocol_text;

CFLSetAlarmEnableRequest::CFLSetAlarmEnableRequest()
{
    setMethodCode(HTTP_METHOD_POST);
    setOperation(OP_SetAlarmEnable);
}

int CFLSetAlarmEnableRequest::setXml(const char* text, uint32_t size)
{
    if (size != 0 && !text)
        return -1;
    m_xml = text;
    m_size = size;
    m_prefix.reset(new char[1024]());
    char piece[64];
    qbx::DStr::sprintf_x(piece, sizeof piece, "%s=%u&", "size", size);
    qbx::DStr::strcat_x(m_prefix.get(), 1024, piece);
    qbx::DStr::strcat_x(m_prefix.get(), 1024, "xml=");
    m_prefixLength = static_cast<uint32_t>(strlen(m_prefix.get()));
    return 0;
}

int CFLSetAlarmEnableRequest::encode()
{
    setContentTypeCode(HTTP_CT_OCTET_STREAM);
    return encodeRequest();
}

int CFLSetAlarmEnableRequest::parseBody(const char* text, int length)
{
    if (!text || length < 0)
        return -1;
    const char* end = text + length;
    const char* p = text;
    static const char kSep[] = "&xml=";
    for (;;) {
        const char* sep = findIn(p, static_cast<size_t>(end - p), kSep, sizeof kSep - 1);
        if (!sep || sep == p)
            break;
        // Pieces before the separator: "size" is the only key.
        const std::string piece(p, sep);
        const char* kb = piece.data();
        const char* eq = static_cast<const char*>(memchr(kb, '=', piece.size()));
        if (eq) {
            const char* ke = eq;
            trimRange(kb, ke);
            if (std::string(kb, ke) == "size")
                CFLReadU32(std::string(eq + 1, piece.data() + piece.size()), m_size);
        }
        p = sep + 1;
    }
    const char* eq = static_cast<const char*>(memchr(p, '=', static_cast<size_t>(end - p)));
    if (eq) {
        const char* kb = p;
        const char* ke = eq;
        trimRange(kb, ke);
        if (std::string(kb, ke) == "xml") {
            m_xml = eq + 1;
            m_size = static_cast<uint32_t>(end - m_xml);
        }
    }
    return 0;
}
