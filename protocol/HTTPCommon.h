#pragma once
// HTTP-style text codec shared by the platform protocol (HTTP/1.1), RTSP/1.0
// and SIP/2.0: a start line, 49 known header fields written in a fixed order,
// and a body of at most 8192 bytes, all held in fixed fields of the object.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

#include "protocol/AX_IAddRefAble.h"

// The 49 known header fields, in writing order.
enum HTTPHeaderId {
    HTTP_HDR_CONTENT_LENGTH = 0,
    HTTP_HDR_CONTENT_TYPE,
    HTTP_HDR_CONTENT_COMPRESS_TYPE,
    HTTP_HDR_CONTENT_BEFORE_COMPRESS_LENGTH,
    HTTP_HDR_CONTENT_BEFORE_BASE64_LENGTH,
    HTTP_HDR_FROM,
    HTTP_HDR_TO,
    HTTP_HDR_CALL_ID,
    HTTP_HDR_CONTACT,
    HTTP_HDR_CSEQ,
    HTTP_HDR_MAX_FORWARDS,
    HTTP_HDR_DATE,
    HTTP_HDR_X_CLIENT_ADDRESS,
    HTTP_HDR_X_TRANSACTION_ID,
    HTTP_HDR_VIA,
    HTTP_HDR_SERVER,
    HTTP_HDR_SET_COOKIE,
    HTTP_HDR_COOKIE,
    HTTP_HDR_HOST,
    HTTP_HDR_ACCEPT,
    HTTP_HDR_USER_AGENT,
    HTTP_HDR_ACCEPT_ENCODING,
    HTTP_HDR_ACCEPT_LANGUAGE,
    HTTP_HDR_ALLOW,
    HTTP_HDR_CONFERENCE,
    HTTP_HDR_CONNECTION,
    HTTP_HDR_CONTENT_BASE,
    HTTP_HDR_CONTENT_ENCODING,
    HTTP_HDR_CONTENT_LANGUAGE,
    HTTP_HDR_RANGE,
    HTTP_HDR_RTP_INFO,
    HTTP_HDR_SESSION,
    HTTP_HDR_TIMESTAMP,
    HTTP_HDR_TRANSPORT,
    HTTP_HDR_WWW_AUTHENTICATE,
    HTTP_HDR_SCALE,
    HTTP_HDR_SPEED,
    HTTP_HDR_UNSUPPORTED,
    HTTP_HDR_LAST_MODIFIED,
    HTTP_HDR_VARY,
    HTTP_HDR_EXPIRES,
    HTTP_HDR_BANDWIDTH,
    HTTP_HDR_BLOCKSIZE,
    HTTP_HDR_CACHE_CONTROL,
    HTTP_HDR_X_ACCEPT_RETRANSMIT,
    HTTP_HDR_X_ACCEPT_DYNAMIC_RATE,
    HTTP_HDR_X_DYNAMIC_RATE,
    HTTP_HDR_PUBLIC,
    HTTP_HDR_TOKEN,
    HTTP_HDR_COUNT
};

// Description of one known header: its name, whether it is a number, and the
// capacity of its text field in bytes (terminator included; 0 for numbers).
struct HTTPHeaderInfo {
    const char* name;
    bool isNumber;
    int capacity;
};

enum HTTPMethod {
    HTTP_METHOD_NONE = -1,
    HTTP_METHOD_GET = 0,
    HTTP_METHOD_PUT = 1,
    HTTP_METHOD_POST = 2,
    HTTP_METHOD_OPTIONS = 5,
    HTTP_METHOD_UNKNOWN = 7,
    HTTP_METHOD_OTHER = 9, // DELETE, CONNECT, TRACE: parsed, never written
    HTTP_METHOD_INVITE = 11,
    HTTP_METHOD_ACK = 12,
    HTTP_METHOD_BYE = 13,
    HTTP_METHOD_INFO = 14,
    HTTP_METHOD_REGISTER = 15,
    HTTP_METHOD_DESCRIBE = 22,
    HTTP_METHOD_ANNOUNCE = 23,
    HTTP_METHOD_SETUP = 24,
    HTTP_METHOD_PLAY = 25,
    HTTP_METHOD_PAUSE = 26,
    HTTP_METHOD_TEARDOWN = 27,
    HTTP_METHOD_GET_PARAMETER = 28,
    HTTP_METHOD_SET_PARAMETER = 29,
    HTTP_METHOD_REDIRECT = 30,
    HTTP_METHOD_RECORD = 31
};

enum HTTPContentType {
    HTTP_CT_NONE = -1,
    HTTP_CT_TEXT_XML = 1,
    HTTP_CT_SDP = 2,
    HTTP_CT_HTTP = 3,
    HTTP_CT_HTML = 4,
    HTTP_CT_OCTET_STREAM = 5,
    HTTP_CT_JPEG = 6,
    HTTP_CT_JSON = 7
};

enum HTTPKind { HTTP_KIND_REQUEST = 1, HTTP_KIND_RESPONSE = 2 };
enum HTTPProtocol { HTTP_PROTO_HTTP = 1, HTTP_PROTO_SIP = 2, HTTP_PROTO_RTSP = 3 };

class HTTPCommon : public virtual AX_IAddRefAble {
public:
    static const int kUriSize = 1024;
    static const int kContentTypeSize = 64;
    static const int kBodySize = 8192;
    static const int kOutputSize = 9216;
    static const int kHeaderScratch = 2048; // longest header the parse takes: 2047 characters
    static const int kLineMax = 255;        // longest start or header line
    static const int kNameValueMax = 127;   // longest header name or value
    static const int kHeaderFieldMax = 128; // largest text field

    // Decode results besides the bytes consumed.
    static const int kIncomplete = -100;
    static const int kRejected = -1;
    static const int kUnknownMethod = -101;

    HTTPCommon();
    ~HTTPCommon() override = default;

    // Codec and message objects come from MessageStorage.
    static void* operator new(size_t size);
    static void* operator new(size_t size, const std::nothrow_t&) noexcept;
    static void operator delete(void* p, size_t size) noexcept;
    static void operator delete(void* p, const std::nothrow_t&) noexcept;

    static const HTTPHeaderInfo& headerInfo(int id);
    // Text of a content type code 1..7, or null.
    static const char* contentTypeText(int code);

    void reset();

    // Serialises start line, headers, blank line and (below 8192) the body into
    // the output. Returns the output, or null when the message cannot be
    // written whole (header beyond the output, or header and body together
    // beyond 9215 bytes); the output length is 0 then.
    const char* encode();
    // As encode, but copies body length bytes behind the header; -1 when they do not fit.
    int encodeWithLength(int& outLength);

    // Parses start line, headers and up to Content-Length (at most 8192) body
    // bytes. Returns the bytes consumed, kIncomplete without a complete header,
    // kRejected for a start line or header that is rejected.
    int decode(const char* text, int length);
    // The same on a NUL-terminated text.
    int parse(const char* text);
    int parseHeaders(const char* text);
    int writeHeaders();

    int setBody(const char* data, int length);
    int appendBody(const char* data, int length);

    // The body is the object's own NUL-terminated copy. A received body may
    // still refer to the received bytes (see lendBody): it is copied in on
    // first use, on a write or encode, or when the message is kept.
    const char* body() const
    {
        ownBody();
        return m_body;
    }
    char* bodyBuffer()
    {
        ownBody();
        return m_body;
    }
    const char* body(int& length) const
    {
        length = m_bodyLength;
        return body();
    }
    int bodyLength() const { return m_bodyLength; }
    // The next decode of exactly these bytes leaves the body in them instead
    // of copying it; they must stay unchanged until the message is released
    // or kept (a second reference).
    void lendBody(const char* text) { m_lendText = text; }
    // A message kept past its receive callback takes a copy of a lent body.
    int32_t addRef() override;
    // For writers that filled bodyBuffer() themselves; -1 when out of 0..8192.
    int setBodyLength(int length);
    const char* output() const { return m_output; }
    const char* output(int& length) const
    {
        length = m_outputLength;
        return m_output;
    }
    int outputLength() const { return m_outputLength; }
    int kind() const { return m_kind; }
    int protocol() const { return m_protocol; }
    void setProtocol(int p) { m_protocol = p; }
    void setProtocolRtsp() { m_protocol = HTTP_PROTO_RTSP; }

    int methodCode() const { return m_method; }
    void setMethodCode(int m) { m_method = m; }
    int contentTypeCode() const { return m_contentType; }
    void setContentTypeCode(int c) { m_contentType = c; }
    const char* contentTypeString() const { return m_contentTypeText; }
    // -1 when the text holds CR or LF; a longer text is cut to 63 characters.
    int setContentTypeString(const char* text);
    int contentLength() const { return m_contentLength; }
    void setContentLength(int n) { m_contentLength = n; }
    const char* uri() const { return m_uri; }
    // -1 for null, CR or LF, or more than 1023 characters (the URI is left unchanged).
    int setUri(const char* uri);

    // Known header fields by id. Text setters cut to the field capacity and
    // refuse (-1) a value with CR or LF; numeric fields take any value.
    const char* headerText(int id) const;
    int setHeaderText(int id, const char* value);
    int32_t headerNumber(int id) const;
    int setHeaderNumber(int id, int32_t value);

    // Builds an HTTPRequest or HTTPResponse from received bytes; null unless a
    // complete message (body included) was decoded. consumed gets the decode result.
    static HTTPCommon* createFromStream(const char* text, int length, int& consumed);
    // Header plus declared body length of the message the bytes begin with,
    // as decoding reads it; -1 when its header is incomplete or rejected.
    static long streamLength(const char* text, int length);
    static HTTPCommon* createFromText(const char* text);

    // Length of a line handed to parseExtHeader: known for the line decode is
    // handing over right now, else counted.
    size_t extLineLength(const char* line) const { return line == m_extLine ? m_extLineLength : strlen(line); }

protected:
    virtual int parseStartLine(const char* text) = 0;
    virtual int writeStartLine() = 0;
    virtual int parseExtHeader(const char* line);
    virtual int writeExtHeader();

    // Bounded append to the output header text; false when it does not fit.
    bool appendOutput(const char* text, size_t len);
    bool appendOutput(const char* text);
    char* outputBuffer() { return m_output; }
    size_t outputTextLength() const { return m_outText; }
    // Length of the first line of text (up to CR, LF or NUL); the line is
    // trimmed into [begin, end).
    static void firstLine(const char* text, const char*& begin, const char*& end);

    int m_kind;

private:
    static HTTPCommon* classify(const char* text, size_t len);
    int parseHeaderLine(const char* begin, const char* end);
    // One line of decode's header copy in its usual exact form; false when it
    // is left to parseHeaderLine.
    bool parsePlainLine(char* begin, char* end);
    // Starts fetching the received bytes that follow a body of this length.
    void prefetchBehindBody(size_t bodyLength) const;
    // Hands [begin, end) of decode's header copy to parseExtHeader, ended in place.
    void parseExtInPlace(char* begin, char* end);
    void matchContentType(const char* text, size_t length);
    const char* encodeHeader();
    void ownBody() const
    {
        if (m_loan)
            copyLoan();
    }
    void copyLoan() const;

    int m_method;
    int m_contentType;
    int m_contentLength;
    char m_uri[kUriSize];
    char m_contentTypeText[kContentTypeSize];
    mutable char m_body[kBodySize + 1];
    mutable const char* m_loan; // received bytes the body still refers to, or null
    const char* m_lendText;     // bytes the next decode may lend the body from
    char m_output[kOutputSize];
    int m_bodyLength;
    int m_outputLength;
    int m_protocol;
    size_t m_outText;
    bool m_outOverflow;
    const char* m_parseText; // decode's header copy while it is parsed
    size_t m_parseLen;
    const uint64_t* m_parseCrs; // CR marks of the copy (see protocol_text::copyHeader)
    const char* m_parseBody;    // decode's received bytes behind the header while it is parsed
    size_t m_parseRoom;         // and their count
    const char* m_extLine;      // line parseExtInPlace is handing over, and its length
    size_t m_extLineLength;
    int32_t m_headerNumbers[HTTP_HDR_COUNT];
    uint64_t m_textSet; // bit per header: its text field holds a value
    char m_headerTexts[HTTP_HDR_COUNT][kHeaderFieldMax];
};
