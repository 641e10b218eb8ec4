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

CFLMessage::CFLMessage() : m_unit(0), m_operation(0), m_session(0), m_sequence(0), m_id(0), m_extraLength(0)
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
    snprintf(value, sizeof value, "operation=%s&session=%u&sequence=%u&unit=%s&id=%u", name, m_session, m_sequence,
             unit, m_id);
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

// Longest pair looked at; a longer value is cut.
const size_t kPairMax = 127;

enum AsynchKey { KEY_OTHER, KEY_UNIT, KEY_OPERATION, KEY_SESSION, KEY_SEQUENCE, KEY_ID };

AsynchKey asynchKeyOf(const char* kb, size_t kl)
{
    if (keyIs(kb, kl, "unit", 4))
        return KEY_UNIT;
    if (keyIs(kb, kl, "operation", 9))
        return KEY_OPERATION;
    if (keyIs(kb, kl, "session", 7))
        return KEY_SESSION;
    if (keyIs(kb, kl, "sequence", 8))
        return KEY_SEQUENCE;
    if (keyIs(kb, kl, "id", 2))
        return KEY_ID;
    return KEY_OTHER;
}

// Key of a pair written as the platform writes it ("key=" at p, no blanks),
// with the length of "key="; KEY_OTHER when p starts otherwise. rest: the
// characters from p to the end of the line.
AsynchKey plainAsynchKey(const char* p, size_t rest, size_t& keyLen)
{
    if (rest < 4)
        return KEY_OTHER;
    switch (p[0]) {
    case 'o': keyLen = 10; return rest > 10 && memcmp(p, "operation=", 10) == 0 ? KEY_OPERATION : KEY_OTHER;
    case 's':
        if (rest > 8 && memcmp(p, "session=", 8) == 0) {
            keyLen = 8;
            return KEY_SESSION;
        }
        keyLen = 9;
        return rest > 9 && memcmp(p, "sequence=", 9) == 0 ? KEY_SEQUENCE : KEY_OTHER;
    case 'u': keyLen = 5; return rest > 5 && memcmp(p, "unit=", 5) == 0 ? KEY_UNIT : KEY_OTHER;
    case 'i': keyLen = 3; return p[1] == 'd' && p[2] == '=' ? KEY_ID : KEY_OTHER;
    default: return KEY_OTHER;
    }
}

} // namespace

void CFLMessage::setAsynchNumber(int key, uint32_t value)
{
    if (key == KEY_SESSION)
        m_session = value;
    else if (key == KEY_SEQUENCE)
        m_sequence = value;
    else if (key == KEY_ID)
        m_id = value;
}

void CFLMessage::setAsynchField(int key, const char* vb, const char* ve)
{
    size_t vl = static_cast<size_t>(ve - vb);
    uint32_t num = 0;
    switch (key) {
    case KEY_UNIT: m_unit = CFLUnitOf(vb, vl); break;
    case KEY_OPERATION: {
        // The factory already set the code of a name it was chosen by.
        const char* current = CFLOperationNameOf(m_operation);
        if (m_operation == 0 || strncmp(current, vb, vl) != 0 || current[vl] != '\0') {
            int i = CFLFindOperationByName(vb, vl);
            int count = 0;
            m_operation = i > 0 ? CFLGetOperationTable(count)[i].code : 0;
        }
        break;
    }
    case KEY_SESSION:
        if (readUInt32(vb, ve, num))
            m_session = num;
        break;
    case KEY_SEQUENCE:
        if (readUInt32(vb, ve, num))
            m_sequence = num;
        break;
    case KEY_ID:
        if (readUInt32(vb, ve, num))
            m_id = num;
        break;
    default: break;
    }
}

int CFLMessage::parseAsynchHeader(const char* line)
{
    if (!line)
        return -1;
    size_t len = http().extLineLength(line);
    const char* end = line + len;
    const char* p;
    if (len >= 11 && memcmp(line, "CFL_Asynch:", 11) == 0) {
        p = line + 11;
    } else {
        if (!strstr(line, "CFL_Asynch"))
            return -1;
        const char* colon = findByte(line, end, ':');
        if (!colon || colon == line)
            return -1;
        p = colon + 1;
    }
    while (p < end) {
        // Pairs as the platform writes them are read in one pass up to their '&'.
        size_t keyLen = 0;
        AsynchKey key = plainAsynchKey(p, static_cast<size_t>(end - p), keyLen);
        if (key != KEY_OTHER) {
            const char* vb = p + keyLen;
            const char* ve;
            bool plain;
            if (key == KEY_UNIT || key == KEY_OPERATION) {
                ve = scanByte(vb, end, '&');
                if (!ve)
                    ve = end;
                plain = ve > vb && !isTrimChar(*vb) && !isTrimChar(ve[-1]);
                if (plain && static_cast<size_t>(ve - p) <= kPairMax)
                    setAsynchField(key, vb, ve);
            } else {
                uint32_t v = 0;
                unsigned d;
                for (ve = vb; ve < end && (d = static_cast<unsigned char>(*ve) - '0') <= 9; ++ve)
                    v = v * 10 + d;
                plain = ve > vb && ve - vb <= 9 && (ve == end || *ve == '&');
                if (plain)
                    setAsynchNumber(key, v);
            }
            if (plain && static_cast<size_t>(ve - p) <= kPairMax) {
                if (ve == end)
                    break;
                p = ve + 1;
                continue;
            }
        }
        const char* amp = static_cast<const char*>(memchr(p, '&', static_cast<size_t>(end - p)));
        const char* pe = (!amp || amp == p) ? end : amp;
        size_t span = static_cast<size_t>(pe - p) < kPairMax ? static_cast<size_t>(pe - p) : kPairMax;
        const char* eq = static_cast<const char*>(memchr(p, '=', span));
        const char* cut = static_cast<size_t>(pe - p) > kPairMax ? p + kPairMax : pe;
        if (eq) {
            const char* kb = p;
            const char* ke = eq;
            const char* vb = eq + 1;
            const char* ve = cut;
            trimRange(kb, ke);
            trimRange(vb, ve);
            setAsynchField(asynchKeyOf(kb, static_cast<size_t>(ke - kb)), vb, ve);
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

CFLMessage* CFLMessage::createFromBuffer(const char* text, int length, int& consumed, bool lendBody)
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
    for (const char* q = scanByte(b, e, '='); q; q = scanByte(q + 1, e, '=')) {
        if (q - b >= 9 && memcmp(q - 9, "operation", 9) == 0) {
            op = q + 1;
            break;
        }
    }
    if (op) {
        const char* amp = scanByte(op, e, '&');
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
    if (lendBody)
        msg->http().lendBody(text);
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
