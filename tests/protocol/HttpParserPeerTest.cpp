// The codec's output read by an outside HTTP parser: same method or status,
// URI, headers and body, and the same framing of back-to-back messages.
#include <gtest/gtest.h>
#include <http_parser.h>

#include <string>
#include <utility>
#include <vector>

#include "protocol/CFLGenericRequest.h"
#include "protocol/CFLGenericResponse.h"
#include "protocol/CFLOperationTable.h"

namespace {

struct Parsed {
    int method = -1;
    int status = 0;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

struct Peer {
    std::vector<Parsed> messages;
    std::string field;
    bool inValue = false;

    static Peer* of(http_parser* p) { return static_cast<Peer*>(p->data); }

    size_t run(const std::string& bytes, http_parser_type type)
    {
        http_parser parser;
        http_parser_init(&parser, type);
        parser.data = this;
        http_parser_settings s;
        http_parser_settings_init(&s);
        s.on_message_begin = [](http_parser* p) {
            of(p)->messages.emplace_back();
            return 0;
        };
        s.on_url = [](http_parser* p, const char* at, size_t n) {
            of(p)->messages.back().url.append(at, n);
            return 0;
        };
        s.on_header_field = [](http_parser* p, const char* at, size_t n) {
            Peer* me = of(p);
            if (me->inValue || me->messages.back().headers.empty()) {
                me->messages.back().headers.emplace_back();
                me->inValue = false;
            }
            me->messages.back().headers.back().first.append(at, n);
            return 0;
        };
        s.on_header_value = [](http_parser* p, const char* at, size_t n) {
            of(p)->inValue = true;
            of(p)->messages.back().headers.back().second.append(at, n);
            return 0;
        };
        s.on_headers_complete = [](http_parser* p) {
            Parsed& m = of(p)->messages.back();
            m.method = static_cast<int>(p->method);
            m.status = static_cast<int>(p->status_code);
            of(p)->inValue = false;
            return 0;
        };
        s.on_body = [](http_parser* p, const char* at, size_t n) {
            of(p)->messages.back().body.append(at, n);
            return 0;
        };
        size_t n = http_parser_execute(&parser, &s, bytes.data(), bytes.size());
        EXPECT_EQ(HTTP_PARSER_ERRNO(&parser), HPE_OK) << http_errno_name(HTTP_PARSER_ERRNO(&parser));
        return n;
    }
};

std::string bodyOf(size_t n)
{
    std::string b(n, 'x');
    for (size_t i = 0; i < n; ++i)
        b[i] = static_cast<char>('a' + i % 26);
    return b;
}

} // namespace

TEST(HttpParserPeer, RequestsReadTheSame)
{
    struct Case {
        uint32_t op;
        int method;
        http_method peerMethod;
        size_t bodyLen;
    } cases[] = {
        {41, HTTP_METHOD_POST, HTTP_POST, 17},
        {2215, HTTP_METHOD_POST, HTTP_POST, 8191},
        {3, HTTP_METHOD_GET, HTTP_GET, 0},
        {2262, HTTP_METHOD_PUT, HTTP_PUT, 5},
    };
    for (const Case& c : cases) {
        CFLGenericRequest r(c.op);
        r.setMethodCode(c.method);
        r.setServer("192.168.1.20", 9000);
        r.setSequence(99);
        r.setSession(12);
        r.setContentTypeCode(HTTP_CT_OCTET_STREAM);
        r.setHeaderText(HTTP_HDR_USER_AGENT, "tolva");
        r.setHeaderNumber(HTTP_HDR_CONTENT_COMPRESS_TYPE, 1);
        std::string b = bodyOf(c.bodyLen);
        r.setBody(b.data(), static_cast<int>(b.size()));
        r.setContentLength(static_cast<int>(b.size()));
        ASSERT_EQ(r.encode(), 0);
        std::string w(r.output(), static_cast<size_t>(r.outputLength()));

        Peer peer;
        EXPECT_EQ(peer.run(w, HTTP_REQUEST), w.size());
        ASSERT_EQ(peer.messages.size(), 1u);
        const Parsed& p = peer.messages[0];
        EXPECT_EQ(p.method, static_cast<int>(c.peerMethod));
        EXPECT_EQ(p.url, r.uri());
        EXPECT_EQ(p.body, b);
        std::vector<std::pair<std::string, std::string>> expect = {
            {"Content-Length", std::to_string(b.size())},
            {"Content-Type", "application/octet-stream"},
            {"Content-Compress-TYPE", "1"},
            {"User-Agent", "tolva"},
            {"CFL_Asynch",
             std::string("operation=") + CFLOperationNameOf(c.op) + "&session=12&sequence=99&unit=UnKnown&id=0"},
        };
        if (b.empty())
            expect[0].second = "0";
        EXPECT_EQ(p.headers, expect);
    }
}

TEST(HttpParserPeer, ResponsesAndBackToBackFraming)
{
    std::string stream;
    std::vector<std::pair<int, std::string>> expect;
    for (int i = 0; i < 20; ++i) {
        CFLGenericResponse r(318);
        r.setStatusCode(i % 2 ? 200 : 404);
        r.setReason(i % 2 ? "OK" : "Not Found");
        r.setSequence(static_cast<uint32_t>(i));
        r.setContentTypeCode(HTTP_CT_TEXT_XML);
        std::string b = bodyOf(static_cast<size_t>(i * 97));
        r.setBody(b.data(), static_cast<int>(b.size()));
        r.setContentLength(static_cast<int>(b.size()));
        ASSERT_EQ(r.encode(), 0);
        stream.append(r.output(), static_cast<size_t>(r.outputLength()));
        expect.emplace_back(r.statusCode(), b);
    }
    Peer peer;
    EXPECT_EQ(peer.run(stream, HTTP_RESPONSE), stream.size());
    ASSERT_EQ(peer.messages.size(), expect.size());
    for (size_t i = 0; i < expect.size(); ++i) {
        EXPECT_EQ(peer.messages[i].status, expect[i].first);
        EXPECT_EQ(peer.messages[i].body, expect[i].second);
        EXPECT_EQ(peer.messages[i].headers.back().first, "CFL_Asynch");
        EXPECT_EQ(peer.messages[i].headers.back().second,
                  "operation=Login&session=0&sequence=" + std::to_string(i) + "&unit=UnKnown&id=0");
    }
}
