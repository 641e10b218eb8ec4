#include "protocol/CFLMessage.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "protocol/CFLMessageFactory.h"
#include "protocol/CFLMessageRequest.h"
#include "protocol/CFLMessageResponse.h"
#include "protocol/CFLOperationTable.h"
#include "protocol/CFLUnknownPacketRequest.h"
#include "protocol/CFLUnknownPacketResponse.h"
#include "protocol/HTTPCommon.h"
#include "protocol/ProtocolText.h"

using namespace protocol_text;

CFLMessage::CFLMessage()
    : m_unit(0), m_operation(0), m_session(0), m_sequence(0), m_id(0), m_extraLength(0)
{
    strcpy(m_version, "1.0.0.0");
    m_useless[0] = '\0';
}

CFLMessage::~CFLMessage() = default;

void CFLMessage::setVersion(const char* v)
{
    const char* s = v ? v : "";
    copyCut(m_version, sizeof m_version, s, s + strlen(s));
}

void CFLMessage::setUseless(const char* u)
{
    const char* s = u ? u : "";
    copyCut(m_useless, sizeof m_useless, s, s + strlen(s));
}

int CFLMessage::contentLength() const
{
    return http().contentLength();
}

int CFLMessage::setUnitByName(const char* name)
{
    m_unit = CFLUnitOf(name);
    return 0;
}

int CFLMessage::getUnitName(char* buffer) const
{
    if (!buffer)
        return -1;
    const char* n = CFLUnitNameOf(m_unit);
    copyCut(buffer, 32, n, n + strlen(n));
    return 0;
}

int CFLMessage::setOperationByName(const char* name)
{
    m_operation = CFLOperationCodeOf(name);
    return 0;
}

int CFLMessage::getOperationName(char* buffer, int size) const
{
    if (!buffer || size <= 0)
        return -1;
    const char* n = CFLOperationNameOf(m_operation);
    copyCut(buffer, static_cast<size_t>(size), n, n + strlen(n));
    return 0;
}

int CFLMessage::setExtraData(const char* data, int length)
{
    if (!data)
        return -1;
    if (length < 1)
        return -2;
    std::unique_ptr<char[]> copy(new (std::nothrow) char[static_cast<size_t>(length) + 1]);
    if (!copy)
        return -1;
    memcpy(copy.get(), data, static_cast<size_t>(length));
    copy[static_cast<size_t>(length)] = '\0';
    m_extra = std::move(copy);
    m_extraLength = length;
    return 0;
}

int CFLMessage::writeAsynchHeader(char* output, int outputSize)
{
    if (!output || outputSize <= 0)
        return -1;
    char name[32];
    getOperationName(name, sizeof name);
    char unit[32];
    getUnitName(unit);
    char value[128];
    snprintf(value, sizeof value, "operation=%s&session=%u&sequence=%u&unit=%s&id=%u",
             name, m_session, m_sequence, unit, m_id);
    char line[128];
    int n = snprintf(line, sizeof line, "CFL_Asynch:%s\r\n", value);
    if (n >= static_cast<int>(sizeof line))
        n = sizeof line - 1;
    size_t used = strnlen(output, static_cast<size_t>(outputSize));
    if (used >= static_cast<size_t>(outputSize))
        return 0;
    size_t room = static_cast<size_t>(outputSize) - 1 - used;
    size_t take = static_cast<size_t>(n) < room ? static_cast<size_t>(n) : room;
    memcpy(output + used, line, take);
    output[used + take] = '\0';
    return 0;
}

namespace {

bool keyIs(const char* kb, size_t kl, const char* key, size_t keyLen)
{
    return kl == keyLen && memcmp(kb, key, kl) == 0;
}

} // namespace

int CFLMessage::parseAsynchHeader(const char* line)
{
    if (!line)
        return -1;
    size_t len = strlen(line);
    if (!(len >= 10 && memcmp(line, "CFL_Asynch", 10) == 0) && !strstr(line, "CFL_Asynch"))
        return -1;
    const char* colon = findByte(line, line + len, ':');
    if (!colon || colon == line)
        return -1;
    const char* p = colon + 1;
    const char* end = line + len;
    while (p < end) {
        const char* amp = static_cast<const char*>(memchr(p, '&', static_cast<size_t>(end - p)));
        const char* pe = (!amp || amp == p) ? end : amp;
        size_t span = static_cast<size_t>(pe - p) < 127 ? static_cast<size_t>(pe - p) : 127;
        const char* eq = static_cast<const char*>(memchr(p, '=', span));
        const char* cut = pe - p > 127 ? p + 127 : pe;
        if (eq) {
            const char* kb = p;
            const char* ke = eq;
            const char* vb = eq + 1;
            const char* ve = cut;
            trimRange(kb, ke);
            trimRange(vb, ve);
            size_t kl = static_cast<size_t>(ke - kb);
            size_t vl = static_cast<size_t>(ve - vb);
            uint32_t num = 0;
            if (keyIs(kb, kl, "unit", 4)) {
                m_unit = CFLUnitOf(vb, vl);
            } else if (keyIs(kb, kl, "operation", 9)) {
                // The factory already set the code of a name it was chosen by.
                const char* current = CFLOperationNameOf(m_operation);
                if (m_operation == 0 || strlen(current) != vl || memcmp(current, vb, vl) != 0) {
                    int i = CFLFindOperationByName(vb, vl);
                    int count = 0;
                    m_operation = i > 0 ? CFLGetOperationTable(count)[i].code : 0;
                }
            } else if (keyIs(kb, kl, "session", 7)) {
                if (readUInt32(vb, ve, num))
                    m_session = num;
            } else if (keyIs(kb, kl, "sequence", 8)) {
                if (readUInt32(vb, ve, num))
                    m_sequence = num;
            } else if (keyIs(kb, kl, "id", 2)) {
                if (readUInt32(vb, ve, num))
                    m_id = num;
            }
        }
        if (pe == end)
            break;
        p = pe + 1;
    }
    return 0;
}

int CFLMessage::decodeChecked(const char* text, int length, CFLBodyCheck check, int failCode)
{
    HTTPCommon& h = http();
    int rc = h.decode(text, length);
    if (rc < 0)
        return -1;
    if (check == CFL_CHECK_FULL && h.bodyLength() < h.contentLength())
        return failCode;
    if (check == CFL_CHECK_SHORT && h.contentLength() < kLargeBodyThreshold && h.bodyLength() < h.contentLength())
        return failCode;
    return rc;
}

CFLMessage* CFLMessage::createFromBuffer(const char* text, int length, int& consumed)
{
    if (!text || length <= 0)
        return nullptr;
    long he = findHeaderEnd(text, static_cast<size_t>(length));
    if (he <= 0)
        return nullptr;
    // Only the first 1023 characters of the header are looked at.
    size_t headLen = static_cast<size_t>(he) + 4 < 1023 ? static_cast<size_t>(he) + 4 : 1023;
    const char* b = text;
    const char* e = text + headLen;
    trimRange(b, e);
    size_t n = static_cast<size_t>(e - b);
    bool response;
    if (n >= 4 && memcmp(b, "HTTP", 4) == 0)
        response = true;
    else if ((n >= 3 && memcmp(b, "GET", 3) == 0) || (n >= 4 && memcmp(b, "POST", 4) == 0))
        response = false;
    else
        return nullptr;

    int entry = -1;
    // "operation=": found by its '=', which is rare in a header.
    const char* op = nullptr;
    for (const char* q = static_cast<const char*>(memchr(b, '=', n)); q;
         q = static_cast<const char*>(memchr(q + 1, '=', static_cast<size_t>(e - q - 1)))) {
        if (q - b >= 9 && memcmp(q - 9, "operation", 9) == 0) {
            op = q + 1;
            break;
        }
    }
    if (op) {
        const char* amp = findByte(op, e, '&');
        if (amp)
            entry = CFLFindOperationByName(op, static_cast<size_t>(amp - op));
    }
    int count = 0;
    const CFLOperationEntry* table = CFLGetOperationTable(count);
    CFLMessage* msg = nullptr;
    if (entry > 0) {
        if (response)
            msg = CFLCreateResponse(table[entry].code);
        else
            msg = CFLCreateRequest(table[entry].code);
    }
    if (!msg) {
        if (response)
            msg = new (std::nothrow) CFLUnknownPacketResponse;
        else
            msg = new (std::nothrow) CFLUnknownPacketRequest;
        if (!msg)
            return nullptr;
    }
    int rc = -1;
    setHeaderEndHint(text, static_cast<size_t>(length), he);
    try {
        rc = msg->decode(text, length);
    } catch (...) {
        rc = -1;
    }
    setHeaderEndHint(nullptr, 0, -1);
    consumed = rc;
    if (rc > 0)
        return msg;
    msg->release();
    return nullptr;
}

int popHostPort(std::string& list, std::string& host, int& port)
{
    std::string entry;
    int rc;
    size_t bar = list.find('|');
    if (bar != std::string::npos) {
        entry = list.substr(0, bar);
        list = list.substr(bar + 1);
        rc = 0;
    } else {
        entry = list;
        rc = 1;
    }
    if (entry.empty())
        return rc;
    std::string h;
    int p = 0;
    size_t first = entry.find(':');
    size_t last = entry.rfind(':');
    auto portOf = [](const std::string& s) {
        int32_t v = 0;
        return readInt32(s.data(), s.data() + s.size(), v) ? static_cast<int>(v) : 0;
    };
    if (first == std::string::npos) {
        h = entry;
    } else if (first == last) {
        h = entry.substr(0, first);
        p = portOf(entry.substr(first + 1));
    } else {
        size_t br = entry.rfind(']');
        if (br != std::string::npos && br < last) {
            h = entry.substr(0, last);
            p = portOf(entry.substr(last + 1));
        } else {
            h = entry;
        }
    }
    size_t lb = h.find('[');
    if (lb != std::string::npos) {
        size_t rb = h.rfind(']');
        h = rb != std::string::npos && rb > lb ? h.substr(lb + 1, rb - lb - 1) : h.substr(lb + 1);
    }
    size_t slash = h.rfind('/');
    if (slash != std::string::npos)
        h = h.substr(0, slash);
    host = h;
    port = p;
    return rc;
}

const char* CFLGetLibraryVersion()
{
    return "tolva_protocol 3.11.0 platform protocol core";
}
