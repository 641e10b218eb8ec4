// Server status and e-map address messages: the UrlHelper bodies written
// out by hand, values that would change the body refused, read-back, bare
// answers, the report, the e-map answer document and the FTP configuration.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../protocol_messages/CuTestUtil.h"
#include "MessageTestKit.h"
#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUGetEmapInfo.h"
#include "protocol/messages/CFLCUQueryFTPConfig.h"
#include "protocol/messages/CFLServerStatusMessages.h"

TEST(ServerStatus, RequestBodies)
{
    CFLGetServerDescRequest desc;
    desc.serverCode = 5;
    desc.serverType = 4;
    desc.domainID = "dom-1";
    EXPECT_EQ(cutest::request("GetServerDesc", "serverCode=5&serverType=4&domainID=dom-1"), msgkit::encoded(desc));

    CFLRestartServerRequest restart;
    restart.serverCode = -1;
    restart.serverType = 12;
    EXPECT_EQ(cutest::request("RestartServer", "serverCode=-1&serverType=12&domainID="), msgkit::encoded(restart));

    CFLGetServersStatusRequest list;
    list.level = 1;
    EXPECT_EQ(cutest::request("GetServersStatus", "level=1&domainID="), msgkit::encoded(list));

    CFLGetServersStatusRequest unsafe;
    unsafe.domainID = "a&level=9";
    EXPECT_EQ(-1, unsafe.encode());

    CFLReportServerStatusRequest report;
    EXPECT_EQ(cutest::request("ReportServerStatus", ""), msgkit::encoded(report));
}

TEST(ServerStatus, ReadBackAndBareAnswers)
{
    int rc = 0;
    CFLMessage* m = cutest::receive(cutest::request("GetServerDesc", "domainID=d2&serverType=7&serverCode=33"), rc);
    ASSERT_NE(nullptr, m);
    CFLGetServerDescRequest* d = dynamic_cast<CFLGetServerDescRequest*>(m);
    ASSERT_NE(nullptr, d);
    EXPECT_EQ(33, d->serverCode);
    EXPECT_EQ(7, d->serverType);
    EXPECT_EQ("d2", d->domainID);
    m->release();

    CFLGetServersStatusRequest partial;
    std::string bytes = cutest::request("GetServersStatus", "level=1", "application/octet-stream", 50);
    EXPECT_EQ(-2, partial.decode(bytes.c_str(), int(bytes.size())));

    struct Case {
        const char* op;
        uint32_t code;
    } cases[] = {
        {"GetServerDesc", 2024}, {"GetServersStatus", 2025}, {"ReportServerStatus", 2026}, {"RestartServer", 2027}};
    for (const Case& c : cases) {
        const std::string doc = "<ServersStatus><Platform domainID=\"d\"/></ServersStatus>";
        CFLMessage* a = cutest::receive(cutest::response(c.op, doc), rc);
        ASSERT_NE(nullptr, a) << c.op;
        EXPECT_EQ(c.code, a->operation());
        EXPECT_EQ(CFL_MESSAGE_RESPONSE, a->messageType());
        a->release();
        std::string full = cutest::response(c.op, doc);
        CFLMessageResponse* whole = CFLCreateResponse(c.code);
        ASSERT_NE(nullptr, whole);
        EXPECT_EQ(int(full.size()), whole->decode(full.c_str(), int(full.size()))) << c.op;
        int n = 0;
        const char* b = whole->http().body(n);
        EXPECT_EQ(doc, std::string(b, size_t(n))) << c.op;
        delete whole;
        std::string shortBytes = cutest::response(c.op, "<Servers", "text/xml", 40);
        CFLMessageResponse* fresh = CFLCreateResponse(c.code);
        ASSERT_NE(nullptr, fresh);
        EXPECT_EQ(-2, fresh->decode(shortBytes.c_str(), int(shortBytes.size()))) << c.op;
        delete fresh;
    }
}

TEST(ServerStatus, EmapAddress)
{
    CFLCUGetEmapInfoRequest r;
    EXPECT_EQ(cutest::request("getEmapInfo", ""), msgkit::encoded(r));

    int rc = 0;
    CFLMessage* m = cutest::receive(
        cutest::response("getEmapInfo",
                         "<body><ip>10.1.2.3</ip><port>-8080</port><addr>http://map/a?b=1&amp;c=2</addr></body>"),
        rc);
    ASSERT_NE(nullptr, m);
    CFLCUGetEmapInfoResponse* a = dynamic_cast<CFLCUGetEmapInfoResponse*>(m);
    ASSERT_NE(nullptr, a);
    EXPECT_STREQ("10.1.2.3", a->ip);
    EXPECT_EQ(-8080, a->port);
    EXPECT_EQ("http://map/a?b=1&c=2", a->addr);
    m->release();

    CFLCUGetEmapInfoResponse none;
    std::string bytes = cutest::response("getEmapInfo", "<body><ip>" + std::string(100, '9') + "</ip></body>");
    EXPECT_EQ(int(bytes.size()), none.decode(bytes.c_str(), int(bytes.size())));
    EXPECT_EQ(std::string(63, '9'), none.ip);
    EXPECT_EQ(0, none.port);
    bytes = cutest::response("getEmapInfo", "<body><ip>1</ip>", "text/xml", 200);
    EXPECT_EQ(-1, none.decode(bytes.c_str(), int(bytes.size())));

    CFLCUGetEmapInfoResponse out;
    strcpy(out.ip, "10.0.0.1");
    out.port = 80;
    out.addr = "a&b";
    ASSERT_EQ(0, out.encode());
    EXPECT_EQ("<?xml version=\"1.0\" "
              "encoding=\"UTF-8\"?>\n<body>\n\t<ip>10.0.0.1</ip>\n\t<port>80</port>\n\t<addr>a&amp;b</addr>\n</body>\n",
              cutest::bodyOf(cutest::wire(out)));
}

TEST(ServerStatus, FtpConfiguration)
{
    CFLCUQueryFTPConfigRequest q;
    q.picType = 47;
    EXPECT_EQ(cutest::request("queryFTPConfig", "picType=47"), msgkit::encoded(q));

    CFLCUQueryFTPConfigResponse out;
    strcpy(out.url, "ftp://10.0.0.9:21/pics");
    strcpy(out.username, "up");
    strcpy(out.userpsw, "s3cret");
    out.picType = 2;
    ASSERT_EQ(0, out.encode());
    const std::string w = cutest::wire(out);
    EXPECT_NE(std::string::npos, w.find("Content-Type: application/octet-stream\r\n"));
    EXPECT_EQ("url=ftp://10.0.0.9:21/pics&username=up&userpsw=s3cret&picType=2", cutest::bodyOf(w));

    CFLCUQueryFTPConfigResponse in;
    in.picType = 9;
    std::string bytes =
        cutest::response("queryFTPConfig", "url=ftp://h/p&username=u&userpsw=pw", "application/octet-stream");
    EXPECT_EQ(int(bytes.size()), in.decode(bytes.c_str(), int(bytes.size())));
    EXPECT_STREQ("ftp://h/p", in.url);
    EXPECT_STREQ("pw", in.userpsw);
    EXPECT_EQ(0u, in.picType);
    bytes = cutest::response("queryFTPConfig", std::string(60, 'x'), "application/octet-stream", 100);
    EXPECT_EQ(-2, in.decode(bytes.c_str(), int(bytes.size())));
}
