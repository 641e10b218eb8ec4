// Codec bytes written out by hand from the wire rules: start lines, the header
// order, the body and the buffer limits.
#include <gtest/gtest.h>

#include <climits>

#include <string>

#include "protocol/HTTPRequest.h"
#include "protocol/HTTPResponse.h"

namespace {

std::string out(HTTPCommon& m)
{
    const char* o = m.encode();
    return o ? std::string(o, static_cast<size_t>(m.outputLength())) : std::string("<null>");
}

struct Counted : HTTPRequest {
    static int alive;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
};
int Counted::alive = 0;

} // namespace

TEST(AddRefAble, NewObjectDiesOnOneReleaseAndCountedOneOnTheSecond)
{
    auto* a = new Counted;
    EXPECT_EQ(a->refCount(), 0);
    EXPECT_EQ(a->release(), 0);
    EXPECT_EQ(Counted::alive, 0);

    auto* b = new Counted;
    EXPECT_EQ(b->addRef(), 1);
    EXPECT_EQ(b->addRef(), 2);
    EXPECT_EQ(b->release(), 1);
    EXPECT_EQ(Counted::alive, 1);
    EXPECT_EQ(b->release(), 0);
    EXPECT_EQ(Counted::alive, 0);
}

TEST(HTTPEncode, PlatformPostRequest)
{
    HTTPRequest r;
    r.setMethodCode(HTTP_METHOD_POST);
    ASSERT_EQ(r.setUri("http://10.0.0.1:9000/cuLogin"), 0);
    r.setContentTypeCode(HTTP_CT_OCTET_STREAM);
    ASSERT_EQ(r.setBody("a=1&b=2", 7), 0);
    r.setContentLength(7);
    EXPECT_EQ(out(r), "POST http://10.0.0.1:9000/cuLogin HTTP/1.1\r\n"
                      "Content-Length: 7\r\n"
                      "Content-Type: application/octet-stream\r\n"
                      "\r\n"
                      "a=1&b=2");
}

TEST(HTTPEncode, HttpResponse)
{
    HTTPResponse r;
    r.setContentTypeCode(HTTP_CT_TEXT_XML);
    r.setBody("<a/>", 4);
    EXPECT_EQ(out(r), "HTTP/1.1 200 OK\r\nContent-Length: 4\r\nContent-Type: text/xml\r\n\r\n<a/>");
}

TEST(HTTPEncode, RtspRequestAndResponse)
{
    HTTPRequest r;
    r.setMethodCode(HTTP_METHOD_SETUP);
    r.setUri("rtsp://127.0.0.1:8554/live/trackID=0");
    r.setHeaderText(HTTP_HDR_CSEQ, "3");
    r.setHeaderText(HTTP_HDR_TRANSPORT, "RTP/AVP;unicast;client_port=5000-5001");
    EXPECT_EQ(out(r), "SETUP rtsp://127.0.0.1:8554/live/trackID=0 RTSP/1.0\r\n"
                      "Content-Length: 0\r\n"
                      "CSeq: 3\r\n"
                      "Transport: RTP/AVP;unicast;client_port=5000-5001\r\n"
                      "\r\n");

    HTTPResponse s;
    s.setProtocolRtsp();
    s.setStatusCode(454);
    s.setReason("Session Not Found");
    s.setHeaderText(HTTP_HDR_CSEQ, "4");
    EXPECT_EQ(out(s), "RTSP/1.0 454 Session Not Found\r\nContent-Length: 0\r\nCSeq: 4\r\n\r\n");
}

TEST(HTTPEncode, SipRequestAndResponse)
{
    HTTPRequest r;
    r.setMethodCode(HTTP_METHOD_INVITE);
    r.setUri("sip:100@10.0.0.1");
    r.setContentTypeCode(HTTP_CT_SDP);
    r.setHeaderText(HTTP_HDR_FROM, "<sip:200@10.0.0.2>;tag=1");
    r.setHeaderText(HTTP_HDR_TO, "<sip:100@10.0.0.1>");
    r.setHeaderText(HTTP_HDR_CALL_ID, "abc@10.0.0.2");
    r.setHeaderText(HTTP_HDR_CSEQ, "1 INVITE");
    r.setHeaderNumber(HTTP_HDR_MAX_FORWARDS, 70);
    r.setBody("v=0\r\n", 5);
    EXPECT_EQ(out(r), "INVITE sip:100@10.0.0.1 SIP/2.0\r\n"
                      "Content-Length: 5\r\n"
                      "Content-Type: application/sdp\r\n"
                      "From: <sip:200@10.0.0.2>;tag=1\r\n"
                      "To: <sip:100@10.0.0.1>\r\n"
                      "Call-ID: abc@10.0.0.2\r\n"
                      "CSeq: 1 INVITE\r\n"
                      "Max-Forwards: 70\r\n"
                      "\r\n"
                      "v=0\r\n");

    HTTPResponse s;
    s.setProtocol(HTTP_PROTO_SIP);
    s.setHeaderText(HTTP_HDR_CSEQ, "1 INVITE");
    EXPECT_EQ(out(s), "SIP/2.0 200 OK\r\nContent-Length: 0\r\nCSeq: 1 INVITE\r\n\r\n");
}

// Every known header set, written in the fixed order of the table.
const char* const kAllHeadersWire = "GET http://h:1/x HTTP/1.1\r\n"
                                    "Content-Length: 0\r\n"
                                    "Content-Type: application/json\r\n"
                                    "Content-Compress-TYPE: 1\r\n"
                                    "Content-BeforeCompress-Length: 40000\r\n"
                                    "Content-BeforeBase64-Length: 900\r\n"
                                    "From: f\r\n"
                                    "To: t\r\n"
                                    "Call-ID: ci\r\n"
                                    "Contact: co\r\n"
                                    "CSeq: 9\r\n"
                                    "Max-Forwards: 5\r\n"
                                    "Date: d\r\n"
                                    "X-Client-Address: xa\r\n"
                                    "X-Transaction-ID: xt\r\n"
                                    "Via: v\r\n"
                                    "Server: s\r\n"
                                    "Set-Cookie: sc\r\n"
                                    "Cookie: ck\r\n"
                                    "Host: ho\r\n"
                                    "Accept: ac\r\n"
                                    "User-Agent: ua\r\n"
                                    "Accept-Encoding: ae\r\n"
                                    "Accept-Language: al\r\n"
                                    "Allow: aw\r\n"
                                    "Conference: cf\r\n"
                                    "Connection: cn\r\n"
                                    "Content-Base: cb\r\n"
                                    "Content-Encoding: ce\r\n"
                                    "Content-Language: cl\r\n"
                                    "Range: rg\r\n"
                                    "RTP-Info: ri\r\n"
                                    "Session: se\r\n"
                                    "Timestamp: ts\r\n"
                                    "Transport: tr\r\n"
                                    "WWW-Authenticate: wa\r\n"
                                    "Scale: sa\r\n"
                                    "Speed: sp\r\n"
                                    "Unsupported: un\r\n"
                                    "Last-Modified: lm\r\n"
                                    "Vary: va\r\n"
                                    "Expires: ex\r\n"
                                    "Bandwidth: 7\r\n"
                                    "Blocksize: 8\r\n"
                                    "Cache-Control: cc\r\n"
                                    "x-Accept-Retransmit: ar\r\n"
                                    "x-Accept-Dynamic-Rate: 1\r\n"
                                    "x-Dynamic-Rate: dr\r\n"
                                    "Public: pu\r\n"
                                    "Token: 11\r\n"
                                    "\r\n";

struct HeaderValue {
    int id;
    const char* text;
    int number;
};

const HeaderValue kAllHeaders[] = {
    {HTTP_HDR_CONTENT_COMPRESS_TYPE, nullptr, 1},
    {HTTP_HDR_CONTENT_BEFORE_COMPRESS_LENGTH, nullptr, 40000},
    {HTTP_HDR_CONTENT_BEFORE_BASE64_LENGTH, nullptr, 900},
    {HTTP_HDR_FROM, "f", 0},
    {HTTP_HDR_TO, "t", 0},
    {HTTP_HDR_CALL_ID, "ci", 0},
    {HTTP_HDR_CONTACT, "co", 0},
    {HTTP_HDR_CSEQ, "9", 0},
    {HTTP_HDR_MAX_FORWARDS, nullptr, 5},
    {HTTP_HDR_DATE, "d", 0},
    {HTTP_HDR_X_CLIENT_ADDRESS, "xa", 0},
    {HTTP_HDR_X_TRANSACTION_ID, "xt", 0},
    {HTTP_HDR_VIA, "v", 0},
    {HTTP_HDR_SERVER, "s", 0},
    {HTTP_HDR_SET_COOKIE, "sc", 0},
    {HTTP_HDR_COOKIE, "ck", 0},
    {HTTP_HDR_HOST, "ho", 0},
    {HTTP_HDR_ACCEPT, "ac", 0},
    {HTTP_HDR_USER_AGENT, "ua", 0},
    {HTTP_HDR_ACCEPT_ENCODING, "ae", 0},
    {HTTP_HDR_ACCEPT_LANGUAGE, "al", 0},
    {HTTP_HDR_ALLOW, "aw", 0},
    {HTTP_HDR_CONFERENCE, "cf", 0},
    {HTTP_HDR_CONNECTION, "cn", 0},
    {HTTP_HDR_CONTENT_BASE, "cb", 0},
    {HTTP_HDR_CONTENT_ENCODING, "ce", 0},
    {HTTP_HDR_CONTENT_LANGUAGE, "cl", 0},
    {HTTP_HDR_RANGE, "rg", 0},
    {HTTP_HDR_RTP_INFO, "ri", 0},
    {HTTP_HDR_SESSION, "se", 0},
    {HTTP_HDR_TIMESTAMP, "ts", 0},
    {HTTP_HDR_TRANSPORT, "tr", 0},
    {HTTP_HDR_WWW_AUTHENTICATE, "wa", 0},
    {HTTP_HDR_SCALE, "sa", 0},
    {HTTP_HDR_SPEED, "sp", 0},
    {HTTP_HDR_UNSUPPORTED, "un", 0},
    {HTTP_HDR_LAST_MODIFIED, "lm", 0},
    {HTTP_HDR_VARY, "va", 0},
    {HTTP_HDR_EXPIRES, "ex", 0},
    {HTTP_HDR_BANDWIDTH, nullptr, 7},
    {HTTP_HDR_BLOCKSIZE, nullptr, 8},
    {HTTP_HDR_CACHE_CONTROL, "cc", 0},
    {HTTP_HDR_X_ACCEPT_RETRANSMIT, "ar", 0},
    {HTTP_HDR_X_ACCEPT_DYNAMIC_RATE, "1", 0},
    {HTTP_HDR_X_DYNAMIC_RATE, "dr", 0},
    {HTTP_HDR_PUBLIC, "pu", 0},
    {HTTP_HDR_TOKEN, nullptr, 11},
};

TEST(HTTPEncode, AllHeadersInTableOrderAndBackFieldByField)
{
    HTTPRequest r;
    r.setMethodCode(HTTP_METHOD_GET);
    r.setUri("http://h:1/x");
    r.setContentTypeCode(HTTP_CT_JSON);
    for (const HeaderValue& h : kAllHeaders) {
        if (h.text)
            ASSERT_EQ(r.setHeaderText(h.id, h.text), 0) << h.id;
        else
            ASSERT_EQ(r.setHeaderNumber(h.id, h.number), 0) << h.id;
    }
    EXPECT_EQ(out(r), kAllHeadersWire);

    HTTPRequest back;
    std::string wire = kAllHeadersWire;
    ASSERT_EQ(back.decode(wire.c_str(), static_cast<int>(wire.size())), static_cast<int>(wire.size()));
    EXPECT_EQ(back.methodCode(), HTTP_METHOD_GET);
    EXPECT_STREQ(back.uri(), "http://h:1/x");
    EXPECT_EQ(back.contentTypeCode(), HTTP_CT_JSON);
    EXPECT_STREQ(back.contentTypeString(), "application/json");
    for (const HeaderValue& h : kAllHeaders) {
        if (h.text)
            EXPECT_STREQ(back.headerText(h.id), h.text) << HTTPCommon::headerInfo(h.id).name;
        else
            EXPECT_EQ(back.headerNumber(h.id), h.number) << HTTPCommon::headerInfo(h.id).name;
    }
}

TEST(HTTPEncode, ContentTypeLineRules)
{
    struct Case {
        int code;
        const char* text;
        const char* expectLine; // null: no Content-Type line
    } cases[] = {
        {0, "", "Content-Type: \r\n"},
        {-1, "", nullptr},
        {-1, "text/plain", "Content-Type: text/plain\r\n"},
        {9, "x/y", "Content-Type: x/y\r\n"},
        {6, "ignored", "Content-Type: image/jpeg\r\n"},
    };
    for (const Case& c : cases) {
        HTTPResponse r;
        r.setContentTypeCode(c.code);
        r.setContentTypeString(c.text);
        std::string o = out(r);
        std::string expect =
            std::string("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n") + (c.expectLine ? c.expectLine : "") + "\r\n";
        EXPECT_EQ(o, expect) << c.code;
    }
}

TEST(HTTPEncode, ZeroContentLengthTakesBodyTextLength)
{
    HTTPResponse r;
    r.setBody("hello", 5);
    r.setContentLength(0);
    EXPECT_EQ(out(r), "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello");
    EXPECT_EQ(r.contentLength(), 5);
}

TEST(HTTPEncode, MethodWithoutStartLineWritesHeadersOnly)
{
    for (int code : {HTTP_METHOD_OTHER, HTTP_METHOD_UNKNOWN, HTTP_METHOD_NONE}) {
        HTTPRequest r;
        r.setMethodCode(code);
        r.setUri("http://x/y");
        EXPECT_EQ(out(r), "Content-Length: 0\r\n\r\n") << code;
    }
    HTTPResponse s;
    s.setProtocol(7);
    EXPECT_EQ(out(s), "Content-Length: 0\r\n\r\n");
}

TEST(HTTPEncode, LargeContentLengthLeavesBodyToTheSender)
{
    HTTPResponse r;
    r.setContentLength(9000);
    const char* o = r.encode();
    ASSERT_NE(o, nullptr);
    std::string header = "HTTP/1.1 200 OK\r\nContent-Length: 9000\r\n\r\n";
    EXPECT_STREQ(o, header.c_str());
    EXPECT_EQ(r.outputLength(), static_cast<int>(header.size()) + 9000);

    r.setContentLength(8192);
    ASSERT_NE(r.encode(), nullptr);
    EXPECT_EQ(r.outputLength(), static_cast<int>(strlen(r.output())) + 8192);
}

TEST(HTTPEncode, ContentLengthThatCannotBeCountedIsRefused)
{
    HTTPResponse r;
    r.setContentLength(INT_MAX);
    EXPECT_EQ(r.encode(), nullptr);
    r.setContentLength(INT_MAX - 100);
    ASSERT_NE(r.encode(), nullptr);
    EXPECT_EQ(static_cast<long long>(r.outputLength()), static_cast<long long>(strlen(r.output())) + INT_MAX - 100);
}

TEST(HTTPLimits, UriAtBelowAndAboveTheEdge)
{
    for (size_t n : {1022u, 1023u, 1024u}) {
        std::string uri(n, 'u');
        HTTPRequest r;
        r.setMethodCode(HTTP_METHOD_POST);
        int rc = r.setUri(uri.c_str());
        if (n <= 1023) {
            ASSERT_EQ(rc, 0) << n;
            std::string o = out(r);
            EXPECT_EQ(o, "POST " + uri + " HTTP/1.1\r\nContent-Length: 0\r\n\r\n");
            HTTPRequest back;
            EXPECT_EQ(back.decode(o.c_str(), static_cast<int>(o.size())), static_cast<int>(o.size()));
            EXPECT_EQ(std::string(back.uri()), uri);
        } else {
            EXPECT_EQ(rc, -1);
            EXPECT_STREQ(r.uri(), "");
            // A longer URI received is cut to 1023 characters, not refused.
            std::string wire = "POST " + uri + " HTTP/1.1\r\nContent-Length: 0\r\n\r\n";
            HTTPRequest back;
            EXPECT_EQ(back.decode(wire.c_str(), static_cast<int>(wire.size())), static_cast<int>(wire.size()));
            EXPECT_EQ(std::string(back.uri()), uri.substr(0, 1023));
        }
    }
}

TEST(HTTPLimits, BodyAtBelowAndAboveTheEdge)
{
    std::string big(8193, 'b');
    HTTPResponse r;
    EXPECT_EQ(r.setBody(big.data(), 8191), 0);
    EXPECT_EQ(r.setBody(big.data(), 8192), 0);
    EXPECT_EQ(r.bodyLength(), 8192);
    EXPECT_EQ(r.setBody(big.data(), 8193), -1);
    EXPECT_EQ(r.bodyLength(), 8192);
    EXPECT_EQ(r.setBody(nullptr, 1), -2);

    HTTPResponse a;
    EXPECT_EQ(a.appendBody(big.data(), 8000), 8000);
    EXPECT_EQ(a.appendBody(big.data(), 192), 8192);
    EXPECT_EQ(a.appendBody(big.data(), 1), -1);

    // A received Content-Length above 8192 fills at most 8192 body bytes.
    std::string wire = "HTTP/1.1 200 OK\r\nContent-Length: 8193\r\n\r\n" + big;
    HTTPResponse d;
    int h = static_cast<int>(wire.size() - big.size());
    EXPECT_EQ(d.decode(wire.c_str(), static_cast<int>(wire.size())), h + 8192);
    EXPECT_EQ(d.bodyLength(), 8192);
}

TEST(HTTPLimits, OutputAtBelowAndAboveTheEdge)
{
    std::string uri(1000, 'u');
    HTTPRequest probe;
    probe.setMethodCode(HTTP_METHOD_POST);
    probe.setUri(uri.c_str());
    probe.setContentLength(1000);
    ASSERT_NE(probe.encode(), nullptr);
    int header = probe.outputLength() - 1000; // same header for any 4-digit length

    std::string body(8191, 'x');
    for (int total : {9214, 9215, 9216}) {
        HTTPRequest r;
        r.setMethodCode(HTTP_METHOD_POST);
        r.setUri(uri.c_str());
        int n = total - header;
        ASSERT_LT(n, 8192);
        ASSERT_GE(n, 1000);
        r.setBody(body.data(), n);
        r.setContentLength(n);
        const char* o = r.encode();
        if (total <= 9215) {
            ASSERT_NE(o, nullptr) << total;
            EXPECT_EQ(r.outputLength(), total);
            EXPECT_EQ(std::string(o + header, static_cast<size_t>(n)), body.substr(0, static_cast<size_t>(n)));
        } else {
            EXPECT_EQ(o, nullptr) << total;
            EXPECT_EQ(r.outputLength(), 0);
        }
    }
}

TEST(HTTPSafety, LineBreaksAreRefusedInValuesAndUris)
{
    HTTPRequest r;
    EXPECT_EQ(r.setUri("http://h/x\r\nEvil: 1"), -1);
    EXPECT_EQ(r.setUri("http://h/x\n"), -1);
    EXPECT_EQ(r.setHeaderText(HTTP_HDR_CSEQ, "1\r\nX: y"), -1);
    EXPECT_EQ(r.setHeaderText(HTTP_HDR_SESSION, "a\nb"), -1);
    EXPECT_EQ(r.setContentTypeString("text/xml\r\n"), -1);
    HTTPResponse s;
    EXPECT_EQ(s.setReason("OK\r\nX: y"), -1);
    EXPECT_STREQ(s.reason(), "OK");
    EXPECT_STREQ(r.headerText(HTTP_HDR_CSEQ), "");
}

TEST(HTTPSafety, TextFieldsAreCutToTheirCapacity)
{
    HTTPRequest r;
    r.setHeaderText(HTTP_HDR_X_ACCEPT_DYNAMIC_RATE, "abcd");
    EXPECT_STREQ(r.headerText(HTTP_HDR_X_ACCEPT_DYNAMIC_RATE), "abc");
    std::string v(200, 'v');
    r.setHeaderText(HTTP_HDR_VIA, v.c_str());
    EXPECT_EQ(std::string(r.headerText(HTTP_HDR_VIA)), v.substr(0, 127));
    r.setHeaderText(HTTP_HDR_CACHE_CONTROL, v.c_str());
    EXPECT_EQ(strlen(r.headerText(HTTP_HDR_CACHE_CONTROL)), 31u);
}

TEST(HTTPDecode, HeaderRules)
{
    std::string wire = "HTTP/1.1 200 OK\r\n"
                       "cOnTeNt-LeNgTh: 3\r\n"
                       "Content-Type: Text/XML\r\n"
                       "x-accept-dynamic-rate: 1234\r\n"
                       "Weird-Header: anything\r\n"
                       "NoColonLine\r\n"
                       "\r\n"
                       "abc";
    HTTPResponse r;
    EXPECT_EQ(r.decode(wire.c_str(), static_cast<int>(wire.size())), static_cast<int>(wire.size()));
    EXPECT_EQ(r.contentLength(), 3);
    EXPECT_EQ(r.contentTypeCode(), -1);
    EXPECT_STREQ(r.contentTypeString(), "Text/XML");
    EXPECT_STREQ(r.headerText(HTTP_HDR_X_ACCEPT_DYNAMIC_RATE), "123");
    EXPECT_STREQ(r.body(), "abc");
}

TEST(HTTPDecode, CommonLinesReadAlikeInEveryForm)
{
    // The exact forms the platform writes and their variants give the same fields.
    struct Case {
        const char* headers;
        int length; // Content-Length, or -1 for a rejected header
        int typeCode;
        const char* typeText;
    } cases[] = {
        {"Content-Length: 5\r\nContent-Type: text/xml\r\n", 5, HTTP_CT_TEXT_XML, "text/xml"},
        {"Content-Length:5\r\nContent-Type:text/xml\r\n", 5, HTTP_CT_TEXT_XML, "text/xml"},
        {"Content-Length:   5 \r\nContent-Type:  text/xml \t\r\n", 5, HTTP_CT_TEXT_XML, "text/xml"},
        {" Content-Length: 5\r\n\tContent-Type: application/json\r\n", 5, HTTP_CT_JSON, "application/json"},
        {"Content-Length: 000000005\r\n", 5, HTTP_CT_NONE, ""},
        {"Content-Length: 1234567890\r\n", 1234567890, HTTP_CT_NONE, ""},
        {"Content-Length: +5\r\n", 5, HTTP_CT_NONE, ""},
        {"Content-Length: 5 5\r\n", -1, HTTP_CT_NONE, ""},
        {"Content-Length: -5\r\n", -1, HTTP_CT_NONE, ""},
        {"Content-Length: \r\n", -1, HTTP_CT_NONE, ""},
        {"Content-Lengthy: 5\r\n", 0, HTTP_CT_NONE, ""},
        {"Content-Type: application/octet-stream\r\n", 0, HTTP_CT_OCTET_STREAM, "application/octet-stream"},
        {"Content-Type: text/xmlx\r\n", 0, HTTP_CT_NONE, "text/xmlx"},
        {"Content-Type: text/xml; charset=UTF-8\r\n", 0, HTTP_CT_NONE, "text/xml; charset=UTF-8"},
        {"Content-Type: 0123456789012345678901234567890123456789012345678901234567890123456789\r\n", 0, HTTP_CT_NONE,
         "012345678901234567890123456789012345678901234567890123456789012"},
    };
    for (const Case& c : cases) {
        std::string wire = std::string("HTTP/1.1 200 OK\r\n") + c.headers + "\r\n";
        HTTPResponse r;
        int rc = r.decode(wire.c_str(), static_cast<int>(wire.size()));
        if (c.length < 0) {
            EXPECT_EQ(rc, int(HTTPCommon::kRejected)) << c.headers;
            continue;
        }
        EXPECT_EQ(rc, static_cast<int>(wire.size())) << c.headers;
        EXPECT_EQ(r.contentLength(), c.length) << c.headers;
        EXPECT_EQ(r.contentTypeCode(), c.typeCode) << c.headers;
        EXPECT_STREQ(r.contentTypeString(), c.typeText) << c.headers;
    }
}

TEST(HTTPDecode, StatusLineForms)
{
    struct Case {
        const char* line;
        int status; // -1: rejected
        const char* reason;
    } cases[] = {
        {"HTTP/1.1 200 OK", 200, "OK"}, {"HTTP/1.1 404 Not Found", 404, "Not Found"},
        {"HTTP/1.1 20 OK", 20, "OK"},   {"HTTP/1.1 2000 OK", 2000, "OK"},
        {"HTTP/1.1 007", 7, ""},        {"HTTP/1.1 2a0 OK", -1, ""},
        {"HTTP/1.1 -20 OK", -1, ""},    {"HTTP/1.1  200 OK", -1, ""},
    };
    for (const Case& c : cases) {
        std::string wire = std::string(c.line) + "\r\nContent-Length: 0\r\n\r\n";
        HTTPResponse r;
        int rc = r.decode(wire.c_str(), static_cast<int>(wire.size()));
        if (c.status < 0) {
            EXPECT_EQ(rc, int(HTTPCommon::kRejected)) << c.line;
            continue;
        }
        EXPECT_EQ(rc, static_cast<int>(wire.size())) << c.line;
        EXPECT_EQ(r.statusCode(), c.status) << c.line;
        EXPECT_STREQ(r.reason(), c.reason) << c.line;
    }
}

TEST(HTTPDecode, ResultCodes)
{
    struct Case {
        const char* wire;
        int expect; // -2: the whole text
    } cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n", -100},
        {"\r\n\r\nHTTP/1.1 200 OK\r\n\r\n", -100},
        {"", -100},
        {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", -2},
        {"HTTP/1.1 abc OK\r\n\r\n", -1},
        {"HTTP/1.1 200 OK\r\nContent-Length: 12x\r\n\r\n", -1},
        {"HTTP/1.1 200 OK\r\nContent-Length: -4\r\n\r\n", -1},
        {"HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\n", -1},
        {"HTTP/1.1 200 OK\r\nMax-Forwards: 7 8\r\n\r\n", -1},
    };
    for (const Case& c : cases) {
        HTTPResponse r;
        int len = static_cast<int>(strlen(c.wire));
        int expect = c.expect == -2 ? len : c.expect;
        EXPECT_EQ(r.decode(c.wire, len), expect) << c.wire;
    }
}

// Values longer than their fields are cut, never refused: lines at 255
// characters, names and values at 127, then each field at its capacity; a
// header beyond the 2047-character copy is parsed as far as the copy goes.
TEST(HTTPDecode, OverlongInputIsCutNotRefused)
{
    const std::string longValue(128, 'v');
    std::string wire = "HTTP/1.1 200 OK\r\nSession: " + longValue + "\r\n\r\n";
    HTTPResponse r;
    EXPECT_EQ(r.decode(wire.c_str(), static_cast<int>(wire.size())), static_cast<int>(wire.size()));
    EXPECT_EQ(std::string(r.headerText(HTTP_HDR_SESSION)), std::string(63, 'v'));

    const std::string reason(64, 'r');
    std::string bad = "HTTP/1.1 500 " + reason + "\r\n\r\n";
    HTTPResponse r3;
    EXPECT_EQ(r3.decode(bad.c_str(), static_cast<int>(bad.size())), static_cast<int>(bad.size()));
    EXPECT_EQ(r3.statusCode(), 500);
    EXPECT_EQ(std::string(r3.reason()), std::string(63, 'r'));

    // A header of 3021 bytes: consumed whole, the lines in the first 2047 read.
    std::string hugeHeader = "HTTP/1.1 200 OK\r\nCSeq: 7\r\n" + std::string(3000, 'h') + "\r\n\r\n";
    HTTPResponse r4;
    EXPECT_EQ(r4.decode(hugeHeader.c_str(), static_cast<int>(hugeHeader.size())), static_cast<int>(hugeHeader.size()));
    EXPECT_STREQ(r4.headerText(HTTP_HDR_CSEQ), "7");

    // An RTSP answer with the long lines servers write: read, each value cut.
    const std::string rtpInfo = "url=rtsp://10.1.2.3:554/cam/realmonitor?channel=1&subtype=0/trackID=0;seq=4711;"
                                "rtptime=123456789,url=rtsp://10.1.2.3:554/cam/realmonitor?channel=1&subtype=0/"
                                "trackID=1;seq=815;rtptime=987654321,url=rtsp://10.1.2.3:554/cam/realmonitor?"
                                "channel=1&subtype=0/trackID=2;seq=1;rtptime=1";
    const std::string auth = "Digest realm=\"Login to 4K0A3B2PAG7E9C1\", nonce=\"" + std::string(96, 'n') +
                             "\", stale=\"FALSE\", algorithm=\"MD5\"";
    std::string rtsp = "RTSP/1.0 200 OK\r\nCSeq: 4\r\nRTP-Info: " + rtpInfo + "\r\nWWW-Authenticate: " + auth +
                       "\r\nSession: 12345678;timeout=60\r\n\r\n";
    HTTPResponse r5;
    EXPECT_EQ(r5.decode(rtsp.c_str(), static_cast<int>(rtsp.size())), static_cast<int>(rtsp.size()));
    EXPECT_STREQ(r5.headerText(HTTP_HDR_CSEQ), "4");
    EXPECT_EQ(std::string(r5.headerText(HTTP_HDR_RTP_INFO)), rtpInfo.substr(0, 63));
    EXPECT_EQ(std::string(r5.headerText(HTTP_HDR_WWW_AUTHENTICATE)), auth.substr(0, 63));
    EXPECT_STREQ(r5.headerText(HTTP_HDR_SESSION), "12345678;timeout=60");

    // An unknown line longer than a line is read cut, not an error.
    std::string unknown = "HTTP/1.1 200 OK\r\nX-Long: " + std::string(300, 'x') + "\r\n\r\n";
    HTTPResponse r6;
    EXPECT_EQ(r6.decode(unknown.c_str(), static_cast<int>(unknown.size())), static_cast<int>(unknown.size()));
}

// A header line runs to its first CR and ends at the next CR LF: the bytes
// between are skipped. Each case is read behind a pad line of many lengths, so
// that its CRs fall on either side of every 64-byte step of the header copy,
// up to a header of 2047 bytes, the longest copied whole.
TEST(HTTPDecode, LinesEndAtTheirFirstCrWhereverTheyFall)
{
    struct Case {
        const char* lines;
        int length; // Content-Length, or -1 for a rejected header
        const char* cseq;
    } cases[] = {
        {"CSeq: 7\r\nContent-Length: 2\r\n", 2, "7"},
        {"CSeq: 7\rjunk\r\nContent-Length: 2\r\n", 2, "7"},
        {"CSeq: 7\r\rjunk\r\r\nContent-Length: 2\r\n", 2, "7"},
        {"Content-Length: 2\r\n\rContent-Length: 9\r\nCSeq: 7\r\n", 2, "7"},
        {"Content-Length: 2\rContent-Length: 9\r\n", 2, ""},
        {"Content-Length: 2\r\nCSeq: 7\n8\r\n", 2, "7\n8"},
        {"Content-Length: 2\r\nCSeq: 7\r\r\n", 2, "7"},
        {"Content-Length: 2x\rjunk\r\n", -1, ""},
        {"Content-Length: \r2\r\n", -1, ""},
    };
    for (const Case& c : cases) {
        for (size_t k = 0; k <= 2040; k += k < 140 || k >= 1940 ? 1 : 50) {
            std::string header = "HTTP/1.1 200 OK\r\nX-Pad: " + std::string(k, 'p') + "\r\n" + c.lines + "\r\n";
            if (header.size() > 2047)
                break;
            std::string wire = header + "ab";
            HTTPResponse r;
            int rc = r.decode(wire.c_str(), static_cast<int>(wire.size()));
            if (c.length < 0) {
                EXPECT_EQ(rc, int(HTTPCommon::kRejected)) << c.lines << " pad " << k;
                continue;
            }
            EXPECT_EQ(rc, static_cast<int>(header.size()) + c.length) << c.lines << " pad " << k;
            EXPECT_EQ(r.contentLength(), c.length) << c.lines << " pad " << k;
            EXPECT_STREQ(r.headerText(HTTP_HDR_CSEQ), c.cseq) << c.lines << " pad " << k;
        }
    }
}

TEST(HTTPDecode, PartialBodyIsTakenAndReported)
{
    std::string wire = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n" + std::string(40, 'z');
    HTTPResponse r;
    int h = static_cast<int>(wire.size()) - 40;
    EXPECT_EQ(r.decode(wire.c_str(), static_cast<int>(wire.size())), h + 40);
    EXPECT_EQ(r.bodyLength(), 40);
    EXPECT_EQ(r.contentLength(), 100);
}

TEST(HTTPDecode, BodyIsTakenWholeWithNulAndAmpersand)
{
    std::string body("a\0b&c=d", 7);
    std::string wire = "HTTP/1.1 200 OK\r\nContent-Length: 7\r\n\r\n" + body;
    HTTPResponse r;
    EXPECT_EQ(r.decode(wire.data(), static_cast<int>(wire.size())), static_cast<int>(wire.size()));
    EXPECT_EQ(std::string(r.body(), static_cast<size_t>(r.bodyLength())), body);
}

TEST(HTTPDecode, RequestStartLines)
{
    struct Case {
        const char* line;
        int method;
        int protocol;
        int result; // 0: the whole text
    } cases[] = {
        {"GET_PARAMETER rtsp://h/s RTSP/1.0", HTTP_METHOD_GET_PARAMETER, HTTP_PROTO_RTSP, 0},
        {"GET /x HTTP/1.1", HTTP_METHOD_GET, HTTP_PROTO_HTTP, 0},
        {"POST /x HTTP/1.1", HTTP_METHOD_POST, HTTP_PROTO_HTTP, 0},
        {"DELETE /x HTTP/1.1", HTTP_METHOD_OTHER, HTTP_PROTO_HTTP, 0},
        {"REGISTER sip:h SIP/2.0", HTTP_METHOD_REGISTER, HTTP_PROTO_SIP, 0},
        {"OPTIONS rtsp://h RTSP/1.0", HTTP_METHOD_OPTIONS, HTTP_PROTO_RTSP, 0},
        {"TEARDOWN rtsp://h RTSP/1.0", HTTP_METHOD_TEARDOWN, HTTP_PROTO_RTSP, 0},
        {"FETCH /x HTTP/1.1", HTTP_METHOD_UNKNOWN, HTTP_PROTO_HTTP, -1},
    };
    for (const Case& c : cases) {
        std::string wire = std::string(c.line) + "\r\nCSeq: 2\r\n\r\n";
        HTTPRequest r;
        int rc = r.decode(wire.c_str(), static_cast<int>(wire.size()));
        EXPECT_EQ(rc, c.result ? c.result : static_cast<int>(wire.size())) << c.line;
        EXPECT_EQ(r.methodCode(), c.method) << c.line;
        EXPECT_EQ(r.protocol(), c.protocol) << c.line;
    }
}

TEST(HTTPDecode, RtspResponseRoundTrip)
{
    std::string wire = "RTSP/1.0 454 Session Not Found\r\nCSeq: 5\r\n\r\n";
    HTTPResponse r;
    ASSERT_EQ(r.decode(wire.c_str(), static_cast<int>(wire.size())), static_cast<int>(wire.size()));
    EXPECT_EQ(r.protocol(), HTTP_PROTO_RTSP);
    EXPECT_EQ(r.statusCode(), 454);
    EXPECT_STREQ(r.reason(), "Session Not Found");
    EXPECT_EQ(out(r), "RTSP/1.0 454 Session Not Found\r\nContent-Length: 0\r\nCSeq: 5\r\n\r\n");
}

TEST(HTTPFactory, CreateFromStreamClassifiesAndNeedsWholeMessages)
{
    int consumed = -7;
    std::string rtsp = "RTSP/1.0 200 OK\r\nCSeq: 1\r\nContent-Length: 2\r\n\r\nhi";
    HTTPCommon* m = HTTPCommon::createFromStream(rtsp.c_str(), static_cast<int>(rtsp.size()), consumed);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->kind(), HTTP_KIND_RESPONSE);
    EXPECT_EQ(consumed, static_cast<int>(rtsp.size()));
    m->release();

    std::string req = "DESCRIBE rtsp://h/s RTSP/1.0\r\nCSeq: 2\r\n\r\n";
    m = HTTPCommon::createFromStream(req.c_str(), static_cast<int>(req.size()), consumed);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->kind(), HTTP_KIND_REQUEST);
    EXPECT_EQ(m->methodCode(), HTTP_METHOD_DESCRIBE);
    m->release();

    consumed = -7;
    std::string del = "DELETE /x HTTP/1.1\r\n\r\n";
    EXPECT_EQ(HTTPCommon::createFromStream(del.c_str(), static_cast<int>(del.size()), consumed), nullptr);
    EXPECT_EQ(consumed, -7);

    std::string partial = rtsp.substr(0, rtsp.size() - 1);
    EXPECT_EQ(HTTPCommon::createFromStream(partial.c_str(), static_cast<int>(partial.size()), consumed), nullptr);

    HTTPCommon* t = HTTPCommon::createFromText("SIP/2.0 180 Ringing\r\nContent-Length: 3\r\n\r\nabc");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->protocol(), HTTP_PROTO_SIP);
    EXPECT_STREQ(t->body(), "abc");
    t->release();
}
