// Server directory and organisation messages: request bytes, the XML answers,
// and the parse operations of the separate-body answers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CuTestUtil.h"
#include "protocol/messages/CFLCUConnectToDMS.h"
#include "protocol/messages/CFLCUGetDevDms.h"
#include "protocol/messages/CFLCUGetDomainADSById.h"
#include "protocol/messages/CFLCUGetDomainInfo.h"
#include "protocol/messages/CFLCUGetFile.h"
#include "protocol/messages/CFLCUGetGroup.h"
#include "protocol/messages/CFLCUGetServerList.h"
#include "protocol/messages/CFLCUGetUsergroup.h"

TEST(CuDirectory, RequestBytes)
{
    CFLCUGetDevDmsRequest dms;
    dms.id = 3;
    strcpy(dms.devid, "dev-01");
    dms.reserved = 9;
    ASSERT_EQ(0, dms.encode());
    EXPECT_EQ("id=3&devid=dev-01&reserved=9", cutest::bodyOf(cutest::wire(dms)));

    CFLCUGetGroupRequest group;
    group.subType = -1;
    strcpy(group.code, "0001");
    ASSERT_EQ(0, group.encode());
    std::string w = cutest::wire(group);
    EXPECT_EQ("id=0&type=0&subType=-1&code=0001&reserved=0", cutest::bodyOf(w));
    CFLCUGetGroupRequest back;
    ASSERT_EQ((int)w.size(), back.decode(w.c_str(), (int)w.size()));
    EXPECT_EQ(-1, back.subType);

    // A code longer than its pair width is cut to 249 characters; a cut that
    // ends in blanks drops them, so the pair reads back as it was sent.
    memset(group.code, 0, sizeof group.code);
    memcpy(group.code, (std::string(248, 'c') + " yz").c_str(), 251);
    ASSERT_EQ(0, group.encode());
    const std::string cut = cutest::bodyOf(cutest::wire(group));
    EXPECT_EQ("id=0&type=0&subType=-1&code=" + std::string(248, 'c') + "&reserved=0", cut);
    memcpy(group.code, (std::string(247, 'c') + "d yz").c_str(), 251);
    ASSERT_EQ(0, group.encode());
    EXPECT_EQ("id=0&type=0&subType=-1&code=" + std::string(247, 'c') + "d&reserved=0",
              cutest::bodyOf(cutest::wire(group)));
    int rc = 0;
    CFLMessage* read = cutest::receive(cutest::request("cuGetGroup", cut), rc);
    ASSERT_TRUE(read);
    ASSERT_EQ(0, read->encode());
    EXPECT_EQ(cut, cutest::bodyOf(cutest::wire(*read)));
    read->release();

    CFLCUConnectToDMSRequest connect;
    connect.clientid = 4001;
    connect.extend = 1;
    strcpy(connect.clientname, "console");
    ASSERT_EQ(0, connect.encode());
    EXPECT_EQ("clientid=4001&extend=1&clientname=console&token=0", cutest::bodyOf(cutest::wire(connect)));

    CFLCUGetDomainInfoRequest domains;
    domains.setServer("10.0.0.1", 8000);
    ASSERT_EQ(0, domains.encode());
    EXPECT_EQ("POST http://10.0.0.1:8000/cuGetDomainADSInfos HTTP/1.1\r\nContent-Length: 0\r\n"
              "Content-Type: application/octet-stream\r\n"
              "CFL_Asynch:operation=cuGetDomainADSInfos&session=0&sequence=0&unit=UnKnown&id=0\r\n\r\n",
              cutest::wire(domains));
}

TEST(CuDirectory, XmlAnswersRequireTheirElements)
{
    struct Case {
        const char* body;
        int rc; // 0 = decoded
    } dms[] = {
        {"<body><dmsId>d1</dmsId><dmsAddr>10.0.0.2:9000</dmsAddr></body>", 0},
        {"<body><dmsId>d1</dmsId></body>", -1},
        {"<body><dmsAddr>a</dmsAddr></body>", -1},
        {"<xml/>", -1},
    };
    for (const Case& c : dms) {
        std::string bytes = cutest::response("cuGetDevDms", c.body);
        CFLCUGetDevDmsResponse in;
        EXPECT_EQ(c.rc == 0 ? (int)bytes.size() : c.rc, in.decode(bytes.c_str(), (int)bytes.size())) << c.body;
    }
    std::string ok = cutest::response("cuConnectToDMS", "<body><session>77</session></body>");
    CFLCUConnectToDMSResponse session;
    ASSERT_EQ((int)ok.size(), session.decode(ok.c_str(), (int)ok.size()));
    EXPECT_EQ(77u, session.session);
    std::string none = cutest::response("cuConnectToDMS", "<body/>");
    EXPECT_EQ(-1, session.decode(none.c_str(), (int)none.size()));
}

TEST(CuDirectory, UserGroupsKeepTheFirst32)
{
    std::string body = "<body><groups>";
    for (int i = 1; i <= 40; ++i)
        body += "<groupid>" + std::to_string(i * 10) + "</groupid>";
    body += "</groups></body>";
    std::string bytes = cutest::response("cuGetUserGroups", body);
    CFLCUGetUsergroupResponse in;
    ASSERT_EQ((int)bytes.size(), in.decode(bytes.c_str(), (int)bytes.size()));
    ASSERT_EQ(32u, in.count);
    EXPECT_EQ(10u, in.groupid[0]);
    EXPECT_EQ(320u, in.groupid[31]);

    std::string noGroups = cutest::response("cuGetUserGroups", "<body/>");
    ASSERT_EQ((int)noGroups.size(), in.decode(noGroups.c_str(), (int)noGroups.size()));
    EXPECT_EQ(0u, in.count);

    std::string shortBody = cutest::response("cuGetUserGroups", "<body>", "text/xml", 500);
    EXPECT_EQ(-2, in.decode(shortBody.c_str(), (int)shortBody.size()));

    CFLCUGetUsergroupResponse out;
    out.count = 2;
    out.groupid[0] = 5;
    out.groupid[1] = 4294967295u;
    ASSERT_EQ(0, out.encode());
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n  <groups>\n    <groupid>5</groupid>\n"
              "    <groupid>4294967295</groupid>\n  </groups>\n</body>\n",
              cutest::bodyOf(cutest::wire(out)));
}

TEST(CuDirectory, ServerListParse)
{
    const std::string body = "<?xml version=\"1.0\"?><DMSList>"
                             "<DMS Id=\"d1\" TcpListenInfo=\"10.0.0.1:9000|hostonly|[fe80::1]:9001\" OrgCode=\"0001\"/>"
                             "<DMS Id=\"d2\" TcpListenInfo=\"10.0.0.2:0|:9005|a.example/x:9100\"/>"
                             "<DMS Id=\"d1\" TcpListenInfo=\"10.0.0.3:9002\" OrgCode=\"0002\"/>"
                             "</DMSList>";
    CFLCUGetServerListResponse resp;
    ASSERT_EQ(0, resp.parseBody(body.c_str(), (int)body.size(), 4));
    ASSERT_EQ(2u, resp.servers.size());
    const auto& d1 = resp.servers["d1"];
    ASSERT_EQ(3u, d1.size());
    EXPECT_STREQ("10.0.0.1", d1[0].addr);
    EXPECT_EQ(9000, d1[0].port);
    EXPECT_STREQ("fe80::1", d1[1].addr);
    EXPECT_EQ(9001, d1[1].port);
    EXPECT_STREQ("10.0.0.3", d1[2].addr);
    const auto& d2 = resp.servers["d2"];
    ASSERT_EQ(1u, d2.size());
    EXPECT_STREQ("a.example", d2[0].addr);
    EXPECT_EQ(9100, d2[0].port);
    EXPECT_EQ("0002", resp.orgCodes["d1"]);
    EXPECT_EQ(0u, resp.orgCodes.count("d2"));

    struct Case {
        const char* body;
        uint32_t type;
        int rc;
    } cases[] = {
        {"<DMSList><DMS Id=\"a\" TcpListenInfo=\"h:1\"/></DMSList>", 14, -1},
        {"<PCSList><PCS Id=\"a\" TcpListenInfo=\"h:1\"/></PCSList>", 4, -2},
        {"<DMSList></DMSList>", 4, 0},
        {"<DMSList/>", 4, 0},
        {"<body><DMS Id=\"a\" TcpListenInfo=\"h:1\"/></body>", 4, -2},
        {"<DMSList><DMS TcpListenInfo=\"h:1\"/></DMSList>", 4, -1},
        {"<DMSList><DMS Id=\"a\"/></DMSList>", 4, -1},
        {"not xml", 4, -1},
        {"<PATROLList><PATROL Id=\"p\" TcpListenInfo=\"h:1\"/></PATROLList>", 106, 0},
    };
    for (const Case& c : cases) {
        CFLCUGetServerListResponse r;
        EXPECT_EQ(c.rc, r.parseBody(c.body, (int)strlen(c.body), c.type)) << c.body;
    }
    // A list without servers is read as none of that type.
    CFLCUGetServerListResponse none;
    EXPECT_EQ(0, none.parseBody("<DMSList/>", 10, 4));
    EXPECT_TRUE(none.servers.empty());
    EXPECT_TRUE(none.orgCodes.empty());
    CFLCUGetServerListResponse r;
    EXPECT_EQ(-1, r.parseBody(nullptr, 10, 4));
    EXPECT_EQ(-1, r.parseBody("x", -1, 4));
}

TEST(CuDirectory, DomainParses)
{
    const char* ads = "<ADSList><ADS Id=\"a1\" TcpListenInfo=\"10.1.1.1:7000\"/><ADS TcpListenInfo=\"x\"/></ADSList>";
    CFLCUGetDomainADSByIdResponse byId;
    ASSERT_EQ(0, byId.parseBody(ads, (int)strlen(ads), 16));
    ASSERT_EQ(2u, byId.servers.size());
    EXPECT_EQ(7000, byId.servers["a1"][0].port);
    EXPECT_TRUE(byId.servers[""].empty());
    EXPECT_EQ(-1, byId.parseBody(ads, (int)strlen(ads), 12));
    EXPECT_EQ(-2, byId.parseBody("<<<", 3, 16));
    EXPECT_EQ(-2, byId.parseBody("<DMSList/>", 10, 4));

    const char* cms = "<CMSList><CMS Id=\"3\"/><CMS/><CMS Id=\"4294967295\"/></CMSList>";
    CFLCUGetDomainInfoResponse info;
    ASSERT_EQ(0, info.parseBody(cms, (int)strlen(cms)));
    EXPECT_EQ((std::vector<uint32_t>{3, 0, 4294967295u}), info.domains);
    EXPECT_EQ(-2, info.parseBody("<CMSList/>", 10));
    EXPECT_EQ(-1, info.parseBody(nullptr, 0));
}

TEST(CuDirectory, DeviceStatusFile)
{
    const char* file = "<DevStatus><item Id=\"d1\" Status=\"1\"/><item Id=\"d2\" Status=\"-3\"/><item Id=\"d1\" "
                       "Status=\"2\"/></DevStatus>";
    CFLCUGetFileResponse resp;
    resp.devStatus["old"] = 5;
    EXPECT_EQ(0, resp.parseBody(file, (int)strlen(file), 20));
    EXPECT_EQ(1u, resp.devStatus.size());
    ASSERT_EQ(0, resp.parseBody(file, (int)strlen(file), 14));
    EXPECT_EQ(2u, resp.devStatus.size());
    EXPECT_EQ(2, resp.devStatus["d1"]);
    EXPECT_EQ(-3, resp.devStatus["d2"]);
    EXPECT_EQ(-2, resp.parseBody("<DevStatus/>", 12, 14));
    EXPECT_EQ(-1, resp.parseBody("<DevStatus><item Id=\"x\"/></DevStatus>", 37, 14));
    EXPECT_EQ(-1, resp.parseBody("<DevStatus>", 11, 14));
}
