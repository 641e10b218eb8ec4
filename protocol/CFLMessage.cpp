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

int CFLMessage::parseAsynchHeader(const char* line)
{
    if (!line || !strstr(line, "CFL_Asynch"))
        return -1;
    const char* colon = strchr(line, ':');
    if (!colon || colon == line)
        return -1;
    const char* p = colon + 1;
    const char* end = p + strlen(p);
    while (p < end) {
        const char* amp = static_cast<const char*>(memchr(p, '&', static_cast<size_t>(end - p)));
        const char* pe = (!amp || amp == p) ? end : amp;
        char pair[128];
        copyCut(pair, sizeof pair, p, pe);
        char* eq = strchr(pair, '=');
        if (eq) {
            const char* kb = pair;
            const char* ke = eq;
            const char* vb = eq + 1;
            const char* ve = pair + strlen(pair);
            trimRange(kb, ke);
            trimRange(vb, ve);
            size_t kl = static_cast<size_t>(ke - kb);
            size_t vl = static_cast<size_t>(ve - vb);
            auto is = [&](const char* k) { return strlen(k) == kl && memcmp(k, kb, kl) == 0; };
            uint32_t num = 0;
            if (is("unit")) {
                m_unit = CFLUnitOf(vb, vl);
            } else if (is("operation")) {
                int i = CFLFindOperationByName(vb, vl);
                int count = 0;
                m_operation = i > 0 ? CFLGetOperationTable(count)[i].code : 0;
            } else if (is("session") && readUInt32(vb, ve, num)) {
                m_session = num;
            } else if (is("sequence") && readUInt32(vb, ve, num)) {
                m_sequence = num;
            } else if (is("id") && readUInt32(vb, ve, num)) {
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
    char head[1024];
    const char* hb = text;
    const char* hend = text + he + 4;
    copyCut(head, sizeof head, hb, hend);
    const char* b = head;
    const char* e = head + strlen(head);
    trimRange(b, e);
    bool response;
    if (strncmp(b, "HTTP", 4) == 0)
        response = true;
    else if (strncmp(b, "GET", 3) == 0 || strncmp(b, "POST", 4) == 0)
        response = false;
    else
        return nullptr;

    int entry = -1;
    const char* op = strstr(b, "operation=");
    if (op) {
        op += 10;
        const char* amp = strchr(op, '&');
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
    try {
        rc = msg->decode(text, length);
    } catch (...) {
        rc = -1;
    }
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
