// Organisation and device tree messages: request bodies written out by hand,
// the id list cut and read back, the bodies kept apart, the notification
// that writes only what its sender set, and the classes the factory makes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../protocol_messages/CuTestUtil.h"
#include "MessageTestKit.h"
#include "protocol/messages/CFLCUGetDeviceTree.h"
#include "protocol/messages/CFLCUGetOrgTree.h"
#include "protocol/messages/CFLNotify.h"

namespace {

const std::string kAsynch = "CFL_Asynch:operation=%s&session=1&sequence=9&unit=OP_CLIENT&id=0\r\n\r\n";

std::string asynch(const std::string& op)
{
    std::string s = kAsynch;
    return s.replace(s.find("%s"), 2, op);
}

void setIds(CFLCUGetDeviceTreeRequest& r, const std::vector<std::string>& ids)
{
    for (size_t i = 0; i < ids.size(); ++i)
        strcpy(r.devid[i], ids[i].c_str());
}

} // namespace

TEST(Tree, OrgTreeRequestBody)
{
    CFLCUGetOrgTreeRequest r;
    r.id = 1001;
    r.type = 13;
    r.compresstype = 1;
    r.subType = -1;
    strcpy(r.code, "001002");
    r.time = 18446744073709551615ull;
    EXPECT_EQ(
        cutest::request("cuGetOrgTree",
                        "id=1001&type=13&compresstype=1&subType=-1&code=001002&time=18446744073709551615&reserved=0"),
        msgkit::encoded(r));

    // A code at its full width travels whole.
    memset(r.code, '7', sizeof r.code - 1);
    r.time = 0;
    EXPECT_EQ("id=1001&type=13&compresstype=1&subType=-1&code=" + std::string(255, '7') + "&time=0&reserved=0",
              cutest::bodyOf(msgkit::encoded(r)));

    // A code that would add pairs of its own is refused.
    for (const char* bad : {"001&type=1", "&", "001=\r\n&"}) {
        strcpy(r.code, bad);
        EXPECT_EQ(-1, msgkit::encodeTo(r)) << bad;
    }
}

TEST(Tree, OrgTreeRequestRead)
{
    int rc = 0;
    CFLMessage* m = cutest::receive(
        cutest::request("cuGetOrgTree", " id = 1001 &type=13&compresstype=1&subType=-1&code=001&time=1735000100&"
                                        "reserved=4&codeX=9"),
        rc);
    auto* r = dynamic_cast<CFLCUGetOrgTreeRequest*>(m);
    ASSERT_NE(nullptr, r);
    EXPECT_GT(rc, 0);
    EXPECT_EQ(1001u, r->id);
    EXPECT_EQ(13u, r->type);
    EXPECT_EQ(1u, r->compresstype);
    EXPECT_EQ(-1, r->subType);
    EXPECT_STREQ("001", r->code);
    EXPECT_EQ(1735000100u, r->time);
    EXPECT_EQ(4u, r->reserved);
    m->release();
}

TEST(Tree, DeviceTreeRequestBodies)
{
    struct Case {
        uint32_t count;
        std::vector<std::string> ids;
        std::string devid;
    } cases[] = {
        {3, {"a", "b", "c"}, "a$b$c"},
        {0, {"a", "b"}, ""},
        {0xFFFFFFFFu, {"a"}, ""},                          // negative as a signed count: no id
        {1, {std::string(63, 'x')}, std::string(63, 'x')}, // a long id stays whole
    };
    for (const Case& c : cases) {
        CFLCUGetDeviceTreeRequest r;
        r.id = 1001;
        r.count = c.count;
        setIds(r, c.ids);
        EXPECT_EQ(cutest::request("cuGetDevTree",
                                  "id=1001&compresstype=0&count=" + std::to_string(c.count) + "&devid=" + c.devid),
                  msgkit::encoded(r))
            << c.devid;
    }

    // Count 400 writes 300 ids.
    CFLCUGetDeviceTreeRequest many;
    many.count = 400;
    std::string list;
    for (int i = 0; i < 300; ++i) {
        snprintf(many.devid[i], sizeof many.devid[i], "%d", i);
        list += (i ? "$" : "") + std::to_string(i);
    }
    EXPECT_EQ("id=0&compresstype=0&count=400&devid=" + list, cutest::bodyOf(msgkit::encoded(many)));

    // An id holding the list separator or a pair separator is refused.
    for (const char* bad : {"10$1", "10&count=1", "10=&"}) {
        CFLCUGetDeviceTreeRequest r;
        r.count = 2;
        setIds(r, {"9", bad});
        EXPECT_EQ(-1, msgkit::encodeTo(r)) << bad;
        EXPECT_EQ(-1, r.buildBody()) << bad;
        EXPECT_EQ(nullptr, r.getBody());
    }
}

TEST(Tree, DeviceTreeBodyKeptApart)
{
    // 300 ids of 40 characters do not fit the message: encode refuses until
    // the body is built apart, then writes the header alone.
    CFLCUGetDeviceTreeRequest r;
    r.id = 5;
    r.compresstype = 1;
    r.count = 300;
    std::string list;
    for (int i = 0; i < 300; ++i) {
        snprintf(r.devid[i], sizeof r.devid[i], "%040d", i);
        list += (i ? "$" : "") + std::string(r.devid[i]);
    }
    EXPECT_EQ(-1, msgkit::encodeTo(r));
    ASSERT_EQ(0, r.buildBody());
    std::string body = "id=5&compresstype=1&count=300&devid=" + list;
    EXPECT_EQ(body, std::string(r.getBody()));
    EXPECT_EQ(int(body.size()), r.getBodyLength());
    EXPECT_EQ("POST http://127.0.0.1:9000/cuGetDevTree HTTP/1.1\r\nContent-Length: 0\r\n"
              "Content-Type: application/octet-stream\r\n" +
                  asynch("cuGetDevTree"),
              msgkit::encoded(r));

    // Received with its body apart: the header decodes, parseBody reads the pairs.
    std::string head = cutest::request("cuGetDevTree", "", "application/octet-stream", long(body.size()));
    CFLCUGetDeviceTreeRequest in;
    EXPECT_EQ(int(head.size()), in.decode(head.c_str(), int(head.size())));
    EXPECT_EQ(0u, in.count);
    ASSERT_EQ(0, in.parseBody(body.c_str(), int(body.size())));
    EXPECT_EQ(5u, in.id);
    EXPECT_EQ(1u, in.compresstype);
    EXPECT_EQ(300u, in.count);
    EXPECT_STREQ(r.devid[0], in.devid[0]);
    EXPECT_STREQ(r.devid[299], in.devid[299]);
    EXPECT_EQ(-1, in.parseBody(nullptr, 3));
}

TEST(Tree, DeviceTreeRequestRead)
{
    struct Case {
        std::string body;
        uint32_t count;
        std::vector<std::string> entries; // the first four entries after reading
    } cases[] = {
        {"id=1&compresstype=0&count=5&devid=a$b", 5, {"a", "b", "old2", "old3"}},
        {"id=1&count=2&devid=a$b$c$d", 2, {"a", "b", "old2", "old3"}},
        {"id=1&count=3&devid= a$$c ", 3, {"a", "", "c", "old3"}},
        {"id=1&count=0&devid=a$b", 0, {"old0", "old1", "old2", "old3"}},
        {"id=1&count=2", 2, {"old0", "old1", "old2", "old3"}}, // no list: entries kept
        {"id=1&count=2&devid=", 2, {"", "old1", "old2", "old3"}},
        {"devid=a$b&count=1", 1, {"a", "old1", "old2", "old3"}}, // the body's count wherever it stands
        // An id cut to 63 characters ends as a trimmed value does.
        {"id=1&count=2&devid=" + std::string(62, 'x') + " yz$" + std::string(61, 'w') + "\t yz",
         2,
         {std::string(62, 'x'), std::string(61, 'w'), "old2", "old3"}},
        // Each id trimmed as a value is, so the last one written reads back the same.
        {"count=2&devid=a \t$ b  $c", 2, {"a", "b", "old2", "old3"}},
    };
    for (const Case& c : cases) {
        CFLCUGetDeviceTreeRequest r;
        setIds(r, {"old0", "old1", "old2", "old3"});
        std::string wire = cutest::request("cuGetDevTree", c.body);
        ASSERT_EQ(int(wire.size()), r.decode(wire.c_str(), int(wire.size()))) << c.body;
        EXPECT_EQ(c.count, r.count) << c.body;
        for (size_t i = 0; i < c.entries.size(); ++i)
            EXPECT_EQ(c.entries[i], r.devid[i]) << c.body << " entry " << i;
    }

    // A body under 8192 bytes still coming: -2.
    std::string part = cutest::request("cuGetDevTree", "id=1&count=1&devid=a", "application/octet-stream", 100);
    CFLCUGetDeviceTreeRequest r;
    EXPECT_EQ(-2, r.decode(part.c_str(), int(part.size())));
}

TEST(Tree, DeviceTreeDocumentRequest)
{
    // The header with content type 5; the document is the sender's.
    CFLCUGetDeviceTreeExRequest r;
    EXPECT_EQ("POST http://127.0.0.1:9000/cuGetDevTreeEx HTTP/1.1\r\nContent-Length: 0\r\n"
              "Content-Type: application/octet-stream\r\n" +
                  asynch("cuGetDevTreeEx"),
              msgkit::encoded(r));
}

TEST(Tree, NotifyWritesOnlyWhatItsSenderSet)
{
    CFLNotifyRequest n;
    EXPECT_EQ("POST  HTTP/1.1\r\nContent-Length: 0\r\n" + asynch("notify"), msgkit::encoded(n));
    const std::string doc = "<Organization/>";
    ASSERT_EQ(0, n.setUri("http://127.0.0.1:7000/notify"));
    n.setContentTypeCode(HTTP_CT_TEXT_XML);
    ASSERT_EQ(0, n.setBody(doc.data(), int(doc.size())));
    n.setContentLength(int(doc.size()));
    EXPECT_EQ("POST http://127.0.0.1:7000/notify HTTP/1.1\r\nContent-Length: 15\r\nContent-Type: text/xml\r\n" +
                  asynch("notify") + doc,
              msgkit::encoded(n));
}

TEST(Tree, ReceivedNotify)
{
    const std::string doc = "<Organization><Department coding=\"001\"/></Organization>";
    int rc = 0;
    CFLMessage* m = cutest::receive(cutest::request("notify", doc, "text/xml"), rc);
    ASSERT_NE(nullptr, dynamic_cast<CFLNotifyRequest*>(m));
    EXPECT_GT(rc, 0);
    EXPECT_EQ(doc, std::string(m->http().body(), size_t(m->http().bodyLength())));
    m->release();

    std::string part = cutest::request("notify", doc.substr(0, 20), "text/xml", long(doc.size()));
    CFLNotifyRequest n;
    EXPECT_EQ(-2, n.decode(part.c_str(), int(part.size())));
    std::string large = cutest::request("notify", "", "text/xml", 9000);
    EXPECT_EQ(int(large.size()), n.decode(large.c_str(), int(large.size())));

    // The answer: "useless" under "body", both required.
    CFLNotifyResponse a;
    std::string ok = cutest::response("notify", "<body><useless>abc</useless></body>");
    EXPECT_EQ(int(ok.size()), a.decode(ok.c_str(), int(ok.size())));
    EXPECT_STREQ("abc", a.useless());
    for (const char* bad : {"<body></body>", "<useless>a</useless>"}) {
        std::string w = cutest::response("notify", bad);
        CFLNotifyResponse b;
        EXPECT_EQ(-1, b.decode(w.c_str(), int(w.size()))) << bad;
    }
}

TEST(Tree, AnswersLeaveTheirBodies)
{
    // The answer classes read no field: a body under 8192 bytes still coming
    // is -2, a complete or large one the bytes consumed.
    const std::string doc = "<Organization/>";
    for (const char* op : {"cuGetOrgTree", "cuGetDevTree", "cuGetDevTreeEx"}) {
        int rc = 0;
        CFLMessage* m = cutest::receive(cutest::response(op, doc), rc);
        ASSERT_NE(nullptr, m) << op;
        EXPECT_NE(nullptr, dynamic_cast<CuSeparateResponse*>(m)) << op;
        EXPECT_GT(rc, 0) << op;
        EXPECT_EQ(doc, std::string(m->http().body(), size_t(m->http().bodyLength()))) << op;
        m->release();
    }
    CFLCUGetOrgTreeResponse org;
    std::string part = cutest::response("cuGetOrgTree", doc, "text/xml", 100);
    EXPECT_EQ(-2, org.decode(part.c_str(), int(part.size())));
    CFLCUGetDeviceTreeExResponse ex;
    std::string large = cutest::response("cuGetDevTreeEx", "", "text/xml", 9000);
    EXPECT_EQ(int(large.size()), ex.decode(large.c_str(), int(large.size())));
}
