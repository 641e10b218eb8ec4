#include "protocol/HTTPCommon.h"

#include <algorithm>
#include <climits>

#include <cstdio>
#include <cstring>
#include <new>

#include "protocol/HTTPRequest.h"
#include "protocol/HTTPResponse.h"
#include "protocol/MessageStorage.h"
#include "protocol/ProtocolText.h"

using namespace protocol_text;

namespace {

const HTTPHeaderInfo kHeaders[HTTP_HDR_COUNT] = {
    {"Content-Length", true, 0},
    {"Content-Type", false, 64},
    {"Content-Compress-TYPE", true, 0},
    {"Content-BeforeCompress-Length", true, 0},
    {"Content-BeforeBase64-Length", true, 0},
    {"From", false, 64},
    {"To", false, 64},
    {"Call-ID", false, 64},
    {"Contact", false, 64},
    {"CSeq", false, 64},
    {"Max-Forwards", true, 0},
    {"Date", false, 64},
    {"X-Client-Address", false, 64},
    {"X-Transaction-ID", false, 64},
    {"Via", false, 128},
    {"Server", false, 64},
    {"Set-Cookie", false, 64},
    {"Cookie", false, 64},
    {"Host", false, 64},
    {"Accept", false, 128},
    {"User-Agent", false, 64},
    {"Accept-Encoding", false, 64},
    {"Accept-Language", false, 64},
    {"Allow", false, 64},
    {"Conference", false, 64},
    {"Connection", false, 64},
    {"Content-Base", false, 64},
    {"Content-Encoding", false, 64},
    {"Content-Language", false, 64},
    {"Range", false, 64},
    {"RTP-Info", false, 64},
    {"Session", false, 64},
    {"Timestamp", false, 64},
    {"Transport", false, 128},
    {"WWW-Authenticate", false, 64},
    {"Scale", false, 64},
    {"Speed", false, 64},
    {"Unsupported", false, 64},
    {"Last-Modified", false, 64},
    {"Vary", false, 64},
    {"Expires", false, 64},
    {"Bandwidth", true, 0},
    {"Blocksize", true, 0},
    {"Cache-Control", false, 32},
    {"x-Accept-Retransmit", false, 32},
    {"x-Accept-Dynamic-Rate", false, 4},
    {"x-Dynamic-Rate", false, 16},
    {"Public", false, 64},
    {"Token", true, 0},
};

const char* const kContentTypes[8] = {
    nullptr,      "text/xml",        "application/sdp", "application/http", "text/html", "application/octet-stream",
    "image/jpeg", "application/json"};

inline char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Known names by length and first letter, so a line is compared with a few names only.
struct HeaderLengths {
    static const int kMaxName = 32;
    signed char bucket[kMaxName][26][3];
    HeaderLengths()
    {
        memset(bucket, -1, sizeof bucket);
        for (int i = 0; i < HTTP_HDR_COUNT; ++i) {
            size_t l = strlen(kHeaders[i].name);
            int f = lower(kHeaders[i].name[0]) - 'a';
            for (int k = 0; k < 3; ++k) {
                if (bucket[l][f][k] < 0) {
                    bucket[l][f][k] = static_cast<signed char>(i);
                    break;
                }
            }
        }
    }
};

const HeaderLengths& headerLengths()
{
    static const HeaderLengths l;
    return l;
}

bool namesEqualNoCase(const char* a, size_t alen, const char* b)
{
    for (size_t i = 0; i < alen; ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

} // namespace

void* HTTPCommon::operator new(size_t size)
{
    void* p = MessageStorage::allocate(size);
    if (!p)
        throw std::bad_alloc();
    return p;
}

void* HTTPCommon::operator new(size_t size, const std::nothrow_t&) noexcept
{
    return MessageStorage::allocate(size);
}

void HTTPCommon::operator delete(void* p, size_t size) noexcept
{
    MessageStorage::free(p, size);
}

void HTTPCommon::operator delete(void* p, const std::nothrow_t&) noexcept
{
    // Only reached when a constructor throws: the size is unknown here.
    ::operator delete(p, std::nothrow);
}

HTTPCommon::HTTPCommon()
    : m_kind(0), m_loan(nullptr), m_lendText(nullptr), m_parseText(nullptr), m_parseLen(0), m_parseCrs(nullptr),
      m_parseBody(nullptr), m_parseRoom(0), m_extLine(nullptr), m_extLineLength(0)
{
    reset();
}

int32_t HTTPCommon::addRef()
{
    int32_t n = AX_IAddRefAble::addRef();
    if (n > 1)
        ownBody();
    return n;
}

void HTTPCommon::copyLoan() const
{
    memcpy(m_body, m_loan, static_cast<size_t>(m_bodyLength));
    m_body[m_bodyLength] = '\0';
    m_loan = nullptr;
}

const HTTPHeaderInfo& HTTPCommon::headerInfo(int id)
{
    if (id < 0 || id >= HTTP_HDR_COUNT)
        id = 0;
    return kHeaders[id];
}

const char* HTTPCommon::contentTypeText(int code)
{
    return code >= 1 && code <= 7 ? kContentTypes[code] : nullptr;
}

void HTTPCommon::reset()
{
    m_method = HTTP_METHOD_NONE;
    m_contentType = HTTP_CT_NONE;
    m_contentLength = 0;
    m_uri[0] = '\0';
    m_contentTypeText[0] = '\0';
    m_body[0] = '\0';
    m_loan = nullptr;
    m_output[0] = '\0';
    m_bodyLength = 0;
    m_outputLength = 0;
    m_protocol = HTTP_PROTO_HTTP;
    m_outText = 0;
    m_outOverflow = false;
    static const struct Defaults {
        int32_t numbers[HTTP_HDR_COUNT];
        Defaults() : numbers()
        {
            numbers[HTTP_HDR_MAX_FORWARDS] = -1;
            numbers[HTTP_HDR_BANDWIDTH] = -1;
            numbers[HTTP_HDR_BLOCKSIZE] = -1;
        }
    } defaults;
    memcpy(m_headerNumbers, defaults.numbers, sizeof m_headerNumbers);
    m_textSet = 0;
}

int HTTPCommon::setContentTypeString(const char* text)
{
    if (hasLineBreak(text))
        return -1;
    const char* t = text ? text : "";
    copyCut(m_contentTypeText, sizeof m_contentTypeText, t, t + strlen(t));
    return 0;
}

int HTTPCommon::setUri(const char* uri)
{
    if (!uri || hasLineBreak(uri))
        return -1;
    size_t n = strlen(uri);
    if (n > kUriSize - 1)
        return -1;
    memcpy(m_uri, uri, n + 1);
    return 0;
}

const char* HTTPCommon::headerText(int id) const
{
    if (id == HTTP_HDR_CONTENT_TYPE)
        return m_contentTypeText;
    if (id < 0 || id >= HTTP_HDR_COUNT || kHeaders[id].isNumber)
        return "";
    return (m_textSet >> id) & 1 ? m_headerTexts[id] : "";
}

int HTTPCommon::setHeaderText(int id, const char* value)
{
    if (id == HTTP_HDR_CONTENT_TYPE)
        return setContentTypeString(value);
    if (id < 0 || id >= HTTP_HDR_COUNT || kHeaders[id].isNumber || hasLineBreak(value))
        return -1;
    const char* v = value ? value : "";
    copyCut(m_headerTexts[id], static_cast<size_t>(kHeaders[id].capacity), v, v + strlen(v));
    m_textSet |= uint64_t(1) << id;
    return 0;
}

int32_t HTTPCommon::headerNumber(int id) const
{
    if (id == HTTP_HDR_CONTENT_LENGTH)
        return m_contentLength;
    if (id < 0 || id >= HTTP_HDR_COUNT || !kHeaders[id].isNumber)
        return 0;
    return m_headerNumbers[id];
}

int HTTPCommon::setHeaderNumber(int id, int32_t value)
{
    if (id == HTTP_HDR_CONTENT_LENGTH) {
        m_contentLength = value;
        return 0;
    }
    if (id < 0 || id >= HTTP_HDR_COUNT || !kHeaders[id].isNumber)
        return -1;
    m_headerNumbers[id] = value;
    return 0;
}

int HTTPCommon::setBody(const char* data, int length)
{
    if (!data)
        return -2;
    if (length < 0 || length > kBodySize)
        return -1;
    m_loan = nullptr;
    memcpy(m_body, data, static_cast<size_t>(length));
    m_body[length] = '\0';
    m_bodyLength = length;
    return 0;
}

int HTTPCommon::appendBody(const char* data, int length)
{
    if (!data || length < 0 || m_bodyLength + length > kBodySize)
        return -1;
    ownBody();
    memcpy(m_body + m_bodyLength, data, static_cast<size_t>(length));
    m_bodyLength += length;
    m_body[m_bodyLength] = '\0';
    return m_bodyLength;
}

int HTTPCommon::setBodyLength(int length)
{
    if (length < 0 || length > kBodySize)
        return -1;
    ownBody();
    m_bodyLength = length;
    m_body[length] = '\0';
    return 0;
}

bool HTTPCommon::appendOutput(const char* text, size_t len)
{
    if (m_outOverflow || m_outText + len > static_cast<size_t>(kOutputSize - 1)) {
        m_outOverflow = true;
        return false;
    }
    memcpy(m_output + m_outText, text, len);
    m_outText += len;
    m_output[m_outText] = '\0';
    return true;
}

bool HTTPCommon::appendOutput(const char* text)
{
    return appendOutput(text, strlen(text));
}

int HTTPCommon::parseExtHeader(const char*)
{
    return 0;
}

int HTTPCommon::writeExtHeader()
{
    return 0;
}

int HTTPCommon::writeHeaders()
{
    char line[512];
    int n = snprintf(line, sizeof line, "%s: %d\r\n", kHeaders[0].name, m_contentLength);
    appendOutput(line, static_cast<size_t>(n));
    const char* ct = nullptr;
    if (m_contentType >= 0)
        ct = contentTypeText(m_contentType) ? contentTypeText(m_contentType) : m_contentTypeText;
    else if (m_contentTypeText[0])
        ct = m_contentTypeText;
    if (ct) {
        n = snprintf(line, sizeof line, "%s: %s\r\n", kHeaders[1].name, ct);
        appendOutput(line, static_cast<size_t>(n));
    }
    for (int i = 2; i < HTTP_HDR_COUNT; ++i) {
        if (kHeaders[i].isNumber) {
            if (m_headerNumbers[i] <= 0)
                continue;
            n = snprintf(line, sizeof line, "%s: %d\r\n", kHeaders[i].name, m_headerNumbers[i]);
        } else {
            if (!((m_textSet >> i) & 1) || !m_headerTexts[i][0])
                continue;
            n = snprintf(line, sizeof line, "%s: %s\r\n", kHeaders[i].name, m_headerTexts[i]);
        }
        appendOutput(line, static_cast<size_t>(n < static_cast<int>(sizeof line) ? n : sizeof line - 1));
    }
    writeExtHeader();
    return 0;
}

const char* HTTPCommon::encodeHeader()
{
    ownBody();
    m_outText = 0;
    m_outOverflow = false;
    m_output[0] = '\0';
    m_outputLength = 0;
    if (m_contentLength == 0)
        m_contentLength = static_cast<int>(strnlen(m_body, kBodySize));
    writeStartLine();
    // The extension writer may append to the output text on its own.
    m_outText = strnlen(m_output, kOutputSize - 1);
    appendOutput("\r\n", 2);
    if (m_outOverflow) {
        m_output[0] = '\0';
        m_outText = 0;
        return nullptr;
    }
    return m_output;
}

const char* HTTPCommon::encode()
{
    if (!encodeHeader())
        return nullptr;
    size_t total = m_outText;
    if (m_contentLength > 0 && m_contentLength < kBodySize) {
        size_t cl = static_cast<size_t>(m_contentLength);
        if (total + cl > static_cast<size_t>(kOutputSize - 1)) {
            m_output[0] = '\0';
            m_outText = 0;
            return nullptr;
        }
        size_t have = m_bodyLength < m_contentLength ? static_cast<size_t>(m_bodyLength) : cl;
        memcpy(m_output + total, m_body, have);
        memset(m_output + total + have, 0, cl - have);
        m_output[total + cl] = '\0';
    }
    // A body sent on its own still counts in the output length; one that cannot be counted is refused.
    long long outLength = static_cast<long long>(total) + (m_contentLength > 0 ? m_contentLength : 0);
    if (outLength > INT_MAX) {
        m_output[0] = '\0';
        m_outText = 0;
        return nullptr;
    }
    m_outputLength = static_cast<int>(outLength);
    return m_output;
}

int HTTPCommon::encodeWithLength(int& outLength)
{
    outLength = 0;
    if (!encodeHeader())
        return -1;
    size_t total = m_outText;
    size_t n = static_cast<size_t>(m_bodyLength);
    if (total + n > static_cast<size_t>(kOutputSize - 1)) {
        m_output[0] = '\0';
        return -1;
    }
    memcpy(m_output + total, m_body, n);
    m_output[total + n] = '\0';
    m_outputLength = static_cast<int>(total + n);
    outLength = m_outputLength;
    return 0;
}

void HTTPCommon::firstLine(const char* text, const char*& begin, const char*& end)
{
    begin = text;
    end = text + strcspn(text, "\r\n");
    trimRange(begin, end);
}

int HTTPCommon::parseHeaderLine(const char* begin, const char* end)
{
    // Longer lines, names and values are cut, never refused.
    if (end - begin > kLineMax)
        end = begin + kLineMax;
    trimRange(begin, end);
    const char* colon = findByte(begin, end, ':');
    const char* nb = begin;
    const char* ne = colon ? colon : begin;
    trimRange(nb, ne);
    int id = -1;
    if (colon && ne > nb) {
        const HeaderLengths& hl = headerLengths();
        size_t nl = static_cast<size_t>(ne - nb);
        int f = lower(*nb) - 'a';
        for (int k = 0; nl < HeaderLengths::kMaxName && f >= 0 && f < 26 && k < 3 && hl.bucket[nl][f][k] >= 0; ++k) {
            int i = hl.bucket[nl][f][k];
            // Peers write the names as listed; other letter cases take the slower compare.
            if (memcmp(nb, kHeaders[i].name, nl) == 0 || namesEqualNoCase(nb, nl, kHeaders[i].name)) {
                id = i;
                break;
            }
        }
    }
    if (id < 0) {
        if (m_parseText && begin >= m_parseText && end < m_parseText + m_parseLen) {
            // decode's own header copy: the line is ended in place for the reader.
            parseExtInPlace(const_cast<char*>(begin), const_cast<char*>(end));
            return 0;
        }
        char line[kLineMax + 1];
        copyCut(line, sizeof line, begin, end);
        parseExtHeader(line);
        return 0;
    }
    const char* vb = colon + 1;
    const char* ve = end;
    trimRange(vb, ve);
    if (ve - vb > kNameValueMax) {
        ve = vb + kNameValueMax;
        trimRange(vb, ve);
    }
    if (kHeaders[id].isNumber) {
        int32_t v = 0;
        if (!readInt32(vb, ve, v) || (id == HTTP_HDR_CONTENT_LENGTH && v < 0))
            return -1;
        if (id == HTTP_HDR_CONTENT_LENGTH)
            m_contentLength = v;
        else
            m_headerNumbers[id] = v;
        return 0;
    }
    if (id == HTTP_HDR_CONTENT_TYPE) {
        copyCut(m_contentTypeText, sizeof m_contentTypeText, vb, ve);
        matchContentType(vb, static_cast<size_t>(ve - vb));
        return 0;
    }
    copyCut(m_headerTexts[id], static_cast<size_t>(kHeaders[id].capacity), vb, ve);
    m_textSet |= uint64_t(1) << id;
    return 0;
}

bool HTTPCommon::parsePlainLine(char* begin, char* end)
{
    // The lines every platform message carries, written as the platform
    // writes them; any other form takes the general reader.
    size_t n = static_cast<size_t>(end - begin);
    if (n < 12 || n > static_cast<size_t>(kLineMax) || begin[0] != 'C' || isTrimChar(end[-1]))
        return false;
    if (begin[1] == 'F') {
        if (memcmp(begin, "CFL_Asynch:", 11) != 0)
            return false;
        parseExtInPlace(begin, end);
        return true;
    }
    if (n > 15 && memcmp(begin, "Content-Length:", 15) == 0) {
        const char* d = begin + 15;
        if (*d == ' ')
            ++d;
        if (end - d < 1 || end - d > 9)
            return false;
        int32_t v = 0;
        for (; d < end; ++d) {
            unsigned c = static_cast<unsigned char>(*d) - '0';
            if (c > 9)
                return false;
            v = v * 10 + static_cast<int32_t>(c);
        }
        m_contentLength = v;
        prefetchBehindBody(static_cast<size_t>(v));
        return true;
    }
    if (n > 14 && memcmp(begin, "Content-Type: ", 14) == 0) {
        const char* vb = begin + 14;
        size_t vl = static_cast<size_t>(end - vb);
        if (vl >= sizeof m_contentTypeText || isTrimChar(*vb))
            return false;
        memcpy(m_contentTypeText, vb, vl);
        m_contentTypeText[vl] = '\0';
        matchContentType(vb, vl);
        return true;
    }
    return false;
}

void HTTPCommon::prefetchBehindBody(size_t bodyLength) const
{
    // A stream's next message is most often right behind: its header is
    // fetched while the rest of this one is parsed.
    if (!m_parseBody)
        return;
    for (size_t at = bodyLength; at < m_parseRoom && at <= bodyLength + 128; at += 64)
        __builtin_prefetch(m_parseBody + at);
}

void HTTPCommon::parseExtInPlace(char* begin, char* end)
{
    char keep = *end;
    *end = '\0';
    m_extLine = begin;
    m_extLineLength = static_cast<size_t>(end - begin);
    parseExtHeader(begin);
    m_extLine = nullptr;
    *end = keep;
}

void HTTPCommon::matchContentType(const char* text, size_t length)
{
    m_contentType = HTTP_CT_NONE;
    static const size_t kTypeLen[8] = {0, 8, 15, 16, 9, 24, 10, 16};
    for (int c = 1; c <= 7; ++c) {
        if (kTypeLen[c] == length && memcmp(kContentTypes[c], text, length) == 0) {
            m_contentType = c;
            return;
        }
    }
}

int HTTPCommon::parseHeaders(const char* text)
{
    // decode hands over its header copy with the length and end already
    // known, and the CRs marked while it copied.
    size_t len;
    const char* end;
    const uint64_t* crs = nullptr;
    if (text == m_parseText) {
        len = m_parseLen;
        end = text + len - 4;
        crs = m_parseCrs;
    } else {
        len = strlen(text);
        long he = findHeaderEnd(text, len);
        end = he >= 0 ? text + he : text + len;
    }
    const char* stop = text + len;
    auto nextCr = [&](const char* from) {
        return crs ? nextMarked(crs, text, from, stop) : scanByte(from, stop, '\r');
    };
    const char* p = nextCr(text);
    while (p && p + 1 < stop && p[1] != '\n')
        p = nextCr(p + 1);
    if (!p || p + 1 >= stop || p >= end)
        return 0;
    p += 2;
    while (p <= end) {
        // The line runs to the next CR; it ends at the next CR LF.
        const char* cr = nextCr(p);
        if (!cr || cr + 1 >= stop)
            break;
        const char* eol = cr;
        while (eol[1] != '\n') {
            eol = nextCr(eol + 1);
            if (!eol || eol + 1 >= stop)
                return 0;
        }
        // decode's own header copy may be ended in place for the readers.
        if (text != m_parseText || !parsePlainLine(const_cast<char*>(p), const_cast<char*>(cr))) {
            if (parseHeaderLine(p, cr) < 0)
                return -1;
        }
        if (eol >= end)
            break;
        p = eol + 2;
    }
    return 0;
}

int HTTPCommon::decode(const char* text, int length)
{
    bool lend = text && text == m_lendText;
    m_lendText = nullptr;
    ownBody();
    if (!text || length <= 0)
        return kIncomplete;
    long he = findHeaderEnd(text, static_cast<size_t>(length));
    if (he <= 0)
        return kIncomplete;
    size_t h = static_cast<size_t>(he) + 4;
    // A longer header is cut to the scratch copy: only the parse sees less.
    const size_t copied = std::min(h, static_cast<size_t>(kHeaderScratch - 1));
    char scratch[kHeaderScratch];
    uint64_t crs[kHeaderScratch / 64];
    bool clean = copyHeader(scratch, text, copied, crs);
    scratch[copied] = '\0';
    if (!clean)
        return kRejected;
    m_parseText = copied == h ? scratch : nullptr;
    m_parseLen = copied;
    m_parseCrs = crs;
    m_parseBody = text + h;
    m_parseRoom = static_cast<size_t>(length) - h;
    int started = parseStartLine(scratch);
    m_parseText = nullptr;
    m_parseCrs = nullptr;
    m_parseBody = nullptr;
    if (started != 0)
        return kRejected;
    if (m_contentLength <= 0) {
        m_bodyLength = 0;
        m_body[0] = '\0';
        return static_cast<int>(h);
    }
    size_t n = static_cast<size_t>(m_contentLength);
    size_t avail = static_cast<size_t>(length) - h;
    if (n > avail)
        n = avail;
    if (n > static_cast<size_t>(kBodySize))
        n = kBodySize;
    m_bodyLength = static_cast<int>(n);
    if (lend) {
        m_loan = text + h;
    } else {
        memcpy(m_body, text + h, n);
        m_body[n] = '\0';
    }
    return static_cast<int>(h + n);
}

int HTTPCommon::parse(const char* text)
{
    if (!text)
        return kRejected;
    ownBody();
    size_t len = strlen(text);
    long he = findHeaderEnd(text, len);
    char scratch[kHeaderScratch];
    scratch[0] = '\0';
    size_t h = 0;
    if (he > 0) {
        h = static_cast<size_t>(he) + 4;
        const size_t copied = std::min(h, static_cast<size_t>(kHeaderScratch - 1));
        memcpy(scratch, text, copied);
        scratch[copied] = '\0';
    }
    int rc = parseStartLine(scratch);
    if (rc != 0)
        return rc;
    if (m_contentLength > 0 && h > 0) {
        size_t n = static_cast<size_t>(m_contentLength);
        if (n > static_cast<size_t>(kBodySize))
            n = kBodySize;
        size_t avail = len - h;
        if (n > avail)
            n = avail;
        memcpy(m_body, text + h, n);
        m_body[n] = '\0';
        m_bodyLength = static_cast<int>(n);
    }
    return 0;
}

HTTPCommon* HTTPCommon::classify(const char* text, size_t len)
{
    char line[kLineMax + 1];
    const char* e = text;
    const char* stop = text + len;
    while (e < stop && *e && *e != '\r' && *e != '\n')
        ++e;
    const char* b = text;
    trimRange(b, e);
    copyCut(line, sizeof line, b, e);
    if (HTTPRequest::methodOfLine(line, true) >= 0)
        return new (std::nothrow) HTTPRequest;
    if (strncmp(line, "HTTP", 4) == 0 || strncmp(line, "SIP", 3) == 0 || strncmp(line, "RTSP", 4) == 0)
        return new (std::nothrow) HTTPResponse;
    return nullptr;
}

HTTPCommon* HTTPCommon::createFromStream(const char* text, int length, int& consumed)
{
    if (!text || length <= 0)
        return nullptr;
    HTTPCommon* m = classify(text, static_cast<size_t>(length));
    if (!m)
        return nullptr;
    consumed = m->decode(text, length);
    if (consumed < 0 || m->m_bodyLength < m->m_contentLength) {
        m->release();
        return nullptr;
    }
    return m;
}

long HTTPCommon::streamLength(const char* text, int length)
{
    if (!text || length <= 0)
        return -1;
    HTTPCommon* m = classify(text, static_cast<size_t>(length));
    if (!m)
        return -1;
    const int decoded = m->decode(text, length);
    const long whole = decoded < 0 ? -1 : decoded - m->m_bodyLength + std::max(0L, long(m->m_contentLength));
    m->release();
    return whole;
}

HTTPCommon* HTTPCommon::createFromText(const char* text)
{
    if (!text)
        return nullptr;
    HTTPCommon* m = classify(text, strlen(text));
    if (!m)
        return nullptr;
    if (m->parse(text) < 0) {
        m->release();
        return nullptr;
    }
    return m;
}
