// Platform management, record tag, TV-wall task, door rule, reset and
// sharing messages: the edge cases of their bodies, written out by hand.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "MessageTestKit.h"
#include "protocol/messages/CFLAlarmRecordExtend.h"
#include "protocol/messages/CFLCUDeleteUserfile.h"
#include "protocol/messages/CFLCUGetMenuRight.h"
#include "protocol/messages/CFLCUOperateRecordTag.h"
#include "protocol/messages/CFLCUOptNotify.h"
#include "protocol/messages/CFLCUQueryFTPConfig.h"
#include "protocol/messages/CFLCUQueryRecordTag.h"
#include "protocol/messages/CFLCUResetDevice.h"
#include "protocol/messages/CFLCUTVWallTaskUpdate.h"
#include "protocol/messages/CFLDoorOvertimeRule.h"
#include "protocol/messages/CFLFunGetServerList.h"
#include "protocol/messages/CFLRedirect.h"
#include "protocol/messages/CFLSafeLogin.h"
#include "protocol/messages/CFLShareRtspUrl.h"

namespace {

template <class M>
int decodeBytes(M& m, const std::string& bytes)
{
    return m.decode(bytes.data(), int(bytes.size()));
}

template <class M>
std::string body(M& m)
{
    return cutest::bodyOf(msgkit::encoded(m));
}

} // namespace

TEST(ManagementEdge, RequestBodiesInTheirKeyOrder)
{
    CFLAlarmRecordExtendRequest extend;
    extend.planid = 4294967296LL;
    extend.extendtime = -3;
    strcpy(extend.cameraId, "c$1");
    strcpy(extend.alarmCode, "A7");
    CFLFunGetServerListRequest list;
    list.type = 4000000000u;
    CFLCUQueryRecordTagRequest query;
    strcpy(query.cameraid, "c");
    query.begintime = 5000000000ull;
    query.endtime = 18446744073709551615ull;
    query.source = 3;
    query.owner = 4;
    strcpy(query.subject, "s");
    CFLCUOperateRecordTagRequest operate;
    operate.operationType = 1;
    operate.id = 2;
    strcpy(operate.cameraid, "c");
    operate.source = 3;
    operate.time = -4;
    operate.endtime = 5;
    strcpy(operate.subject, "s");
    strcpy(operate.content, "t");
    operate.owner = 6;
    operate.ownerTime = 7000000000LL;
    strcpy(operate.url, "u");
    CFLRedirectRequest redirect;
    strcpy(redirect.cameraid, "c");
    redirect.devtype = 2;
    strcpy(redirect.devip, "10.0.0.1");
    redirect.devport = 65535;
    strcpy(redirect.username, "n");
    strcpy(redirect.userpsw, "p");
    redirect.streamtype = 1;
    strcpy(redirect.regid, "r");
    strcpy(redirect.ip, "10.0.0.2");
    redirect.proxyPort = 554;
    CFLCUDeleteUserfileRequest del;
    del.tvwallId = 2;
    del.taskId = 3;
    CFLCUTVWallTaskUpdateRequest update;
    update.taskId = 1;
    update.tvwallId = 2;
    strcpy(update.name, "n");
    strcpy(update.desc, "d");
    CFLDoorOvertimeRuleRequest door;
    CFLCUGetMenuRightRequest menu;
    strcpy(menu.userId, "u1");
    CFLCUResetDeviceRequest reset;
    strcpy(reset.id, "dev");
    reset.channelno = 2;
    reset.command = 3;
    CFLShareRtspUrlRequest share;
    share._operateCode = 2;
    strcpy(share._fromCameraID, "f");
    strcpy(share._toCameraID, "t");
    strcpy(share._rtspUrl, "rtsp://h/1?a=b");
    strcpy(share._shareCameraID, "s");
    share._token = 4000000000u;
    share._grade = -1;
    share._sessionId = 9;

    const struct {
        const char* what;
        std::string got;
        const char* want;
    } cases[] = {
        {"AlarmRecordExtend", body(extend), "planid=4294967296&extendtime=-3&cameraId=c$1&alarmCode=A7"},
        {"GetRedirectServerList", body(list), "type=4000000000"},
        {"queryRecordTag", body(query),
         "cameraid=c&begintime=5000000000&endtime=18446744073709551615&source=3&owner=4&subject=s"},
        {"operateRecordTag", body(operate),
         "operationType=1&id=2&cameraid=c&source=3&time=-4&endtime=5&subject=s&content=t&owner=6&"
         "ownerTime=7000000000&url=u"},
        {"redirect", body(redirect),
         "cameraid=c&devip=10.0.0.1&devport=65535&devtype=2&username=n&userpsw=p&streamtype=1&regid=r&"
         "ip=10.0.0.2&proxyPort=554"},
        {"deletuserfile", body(del), "filename=&tvwallId=2&taskId=3"},
        {"updatetvwalltask", body(update), "taskId=1&tvwallId=2&name=n&desc=d"},
        {"doorOvertimeRule", body(door),
         "level1=0&level2=0&level3=0&level4=0&level5=0&time1=0&time2=0&time3=0&time4=0&time5=0"},
        {"getMenuRight", body(menu), "userId=u1"},
        {"cuResetDevice", body(reset), "id=dev&channelno=2&command=3"},
        {"ShareRtspUrl", body(share),
         "_operateCode=2&_fromCameraID=f&_toCameraID=t&_rtspUrl=rtsp://h/1?a=b&_shareCameraID=s&"
         "_token=4000000000&_grade=-1&_sessionId=9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.want, c.got) << c.what;

    // An '&' in the address would split its pair: refused.
    CFLShareRtspUrlRequest split;
    strcpy(split._rtspUrl, "rtsp://h/1?a=b&c=d");
    EXPECT_EQ(-1, msgkit::encodeTo(split));
}

TEST(ManagementEdge, ReadBackLimits)
{
    // The low 16 bits of a port above 65535.
    CFLRedirectRequest redirect;
    ASSERT_LT(0, decodeBytes(redirect, cutest::request("redirect", "devport=70000&proxyPort=65537&regid=" +
                                                                        std::string(200, 'r'))));
    EXPECT_EQ(4464, redirect.devport);
    EXPECT_EQ(1, redirect.proxyPort);
    EXPECT_EQ(std::string(127, 'r'), redirect.regid);

    // 64-bit numbers survive; a body shorter than announced is refused with -1.
    CFLAlarmRecordExtendRequest extend;
    const std::string eb = "planid=4294967296&extendtime=-5&cameraId=c&alarmCode=a";
    ASSERT_EQ(int(cutest::request("AlarmRecordExtend", eb).size()),
              decodeBytes(extend, cutest::request("AlarmRecordExtend", eb)));
    EXPECT_EQ(4294967296LL, extend.planid);
    EXPECT_EQ(-5, extend.extendtime);
    CFLAlarmRecordExtendRequest shortExtend;
    EXPECT_EQ(-1, decodeBytes(shortExtend, cutest::request("AlarmRecordExtend", "planid=1", "application/octet-stream",
                                                           100)));

    CFLDoorOvertimeRuleRequest door;
    ASSERT_LT(0, decodeBytes(door, cutest::request("doorOvertimeRule", "level3=-2&time5=4294967296&time1=-1")));
    EXPECT_EQ(-2, door.level3);
    EXPECT_EQ(0, door.level1);
    EXPECT_EQ(4294967296LL, door.time5);
    EXPECT_EQ(-1, door.time1);

    CFLCUTVWallTaskUpdateRequest update;
    ASSERT_LT(0, decodeBytes(update, cutest::request("updatetvwalltask", "taskId=4&name=" + std::string(300, 'n') +
                                                                              "&desc=" + std::string(600, 'd'))));
    EXPECT_EQ(4u, update.taskId);
    EXPECT_EQ(std::string(255, 'n'), update.name);
    EXPECT_EQ(std::string(511, 'd'), update.desc);

    CFLCUResetDeviceRequest reset;
    ASSERT_LT(0, decodeBytes(reset, cutest::request("cuResetDevice", "id=" + std::string(80, 'i') + "&command=7")));
    EXPECT_EQ(std::string(63, 'i'), reset.id);
    EXPECT_EQ(7u, reset.command);
}

TEST(ManagementEdge, AnswersWithMissingElements)
{
    const std::string decl = msgkit::kXmlDecl;
    // Only "body" is required by these two.
    CFLCUDeleteUserfileResponse del;
    del.result = 8;
    const std::string noResult = cutest::response("deletuserfile", decl + "<body><other>1</other></body>");
    EXPECT_EQ(int(noResult.size()), decodeBytes(del, noResult));
    EXPECT_EQ(8u, del.result);
    CFLCUDeleteUserfileResponse delNoBody;
    EXPECT_EQ(-1, decodeBytes(delNoBody, cutest::response("deletuserfile", decl + "<root><result>1</result></root>")));
    CFLCUResetDeviceResponse reset;
    const std::string noUseless = cutest::response("cuResetDevice", decl + "<body></body>");
    EXPECT_EQ(int(noUseless.size()), decodeBytes(reset, noUseless));
    CFLCUResetDeviceResponse resetNoBody;
    EXPECT_EQ(-1, decodeBytes(resetNoBody, cutest::response("cuResetDevice", decl + "<x><useless>1</useless></x>")));
    // "useless" is required by the task update's answer.
    CFLCUTVWallTaskUpdateResponse update;
    EXPECT_EQ(-1, decodeBytes(update, cutest::response("updatetvwalltask", decl + "<body></body>")));

    CFLCUGetMenuRightResponse menu;
    menu.types = {1, 2};
    const std::string none = cutest::response("getMenuRight", decl + "<body><other>3</other></body>");
    EXPECT_EQ(int(none.size()), decodeBytes(menu, none));
    EXPECT_TRUE(menu.types.empty());
    CFLCUGetMenuRightResponse typed;
    const std::string some = cutest::response("getMenuRight", decl + "<body><type>-4</type><type>x</type>"
                                                                     "<type>12</type></body>");
    ASSERT_EQ(int(some.size()), decodeBytes(typed, some));
    EXPECT_EQ((std::vector<int32_t>{-4, 0, 12}), typed.types);

    // "result" missing: -1, the id already read, operationType unchanged.
    CFLCUOperateRecordTagResponse operate;
    operate.operationType = 9;
    EXPECT_EQ(-1, decodeBytes(operate, cutest::response("operateRecordTag", decl + "<body><id>5</id><operationType>2"
                                                                                   "</operationType></body>")));
    EXPECT_EQ(5u, operate.id);
    EXPECT_EQ(9u, operate.operationType);
}

TEST(ManagementEdge, AlarmRecordExtendAnswerBytes)
{
    CFLAlarmRecordExtendResponse out;
    out.planid = 4294967296LL;
    out.extendtime = 60;
    strcpy(out.cameraId, "c$1");
    strcpy(out.alarmCode, "A");
    const std::string w = msgkit::encoded(out);
    EXPECT_NE(std::string::npos, w.find("Content-Type: text/xml\r\n"));
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<body>\n\t<planid>4294967296</planid>\n"
              "\t<extendtime>60</extendtime>\n\t<cameraId>c$1</cameraId>\n\t<alarmCode>A</alarmCode>\n</body>\n",
              cutest::bodyOf(w));
    CFLAlarmRecordExtendResponse in;
    ASSERT_EQ(int(w.size()), decodeBytes(in, w));
    EXPECT_EQ(4294967296LL, in.planid);
    EXPECT_STREQ("A", in.alarmCode);
    // Read leniently: another root, a missing element or no XML at all still
    // decode; what is missing reads 0 or empty.
    const struct {
        const char* body;
        int64_t planid;
        const char* cameraId;
    } lenient[] = {{"<answer><planid>7</planid></answer>", 7, ""},
                   {"<body><cameraId>c$2</cameraId></body>", 0, "c$2"},
                   {"not xml", 0, ""}};
    for (const auto& c : lenient) {
        CFLAlarmRecordExtendResponse r;
        r.planid = 99;
        const std::string bytes = cutest::response("AlarmRecordExtend", c.body);
        EXPECT_EQ(int(bytes.size()), decodeBytes(r, bytes)) << c.body;
        EXPECT_EQ(c.planid, r.planid) << c.body;
        EXPECT_STREQ(c.cameraId, r.cameraId) << c.body;
    }
}

TEST(ManagementEdge, RedirectListOfEachServerType)
{
    const struct {
        uint32_t type;
        const char* name;
    } types[] = {{3, "CMS"},  {4, "DMS"},  {11, "PES"}, {12, "PCS"}, {13, "PTS"},
                 {15, "ASC"}, {16, "ADS"}, {21, "ADP"}, {103, "MGW"}};
    for (const auto& t : types) {
        const std::string n = t.name;
        const std::string doc = "<" + n + "List><" + n + "><Id>7</Id><TcpListenInfo>10.0.0.1:9000|10.0.0.2:0</TcpListenInfo></" +
                                n + "></" + n + "List>";
        CFLFunGetServerListResponse r;
        ASSERT_EQ(0, r.parseBody(doc.c_str(), int(doc.size()), t.type)) << n;
        ASSERT_EQ(1u, r.servers.size()) << n;
        ASSERT_EQ(1u, r.servers["7"].size()) << n;
        EXPECT_STREQ("10.0.0.1", r.servers["7"][0].host) << n;
        EXPECT_EQ(9000, r.servers["7"][0].port) << n;
        // Another type's name does not match.
        CFLFunGetServerListResponse other;
        EXPECT_EQ(-2, other.parseBody(doc.c_str(), int(doc.size()), t.type == 4 ? 11 : 4)) << n;
    }
    const std::string dms = "<DMSList><DMS><Id>7</Id><TcpListenInfo>h:1</TcpListenInfo></DMS></DMSList>";
    const uint32_t unknown[] = {0, 5, 14, 102};
    for (uint32_t u : unknown) {
        CFLFunGetServerListResponse r;
        EXPECT_EQ(-1, r.parseBody(dms.c_str(), int(dms.size()), u)) << u;
    }
    CFLFunGetServerListResponse negative;
    EXPECT_EQ(-1, negative.parseBody(dms.c_str(), -1, 4));
    CFLFunGetServerListResponse broken;
    EXPECT_EQ(-2, broken.parseBody("<DMSList><DMS>", 14, 4));
}

TEST(ManagementEdge, LongFtpAddressIsCutWithinItsPair)
{
    // The pair is cut to its 256-byte scratch; the pairs after it stay whole.
    const struct {
        size_t length;
        size_t kept;
    } cases[] = {{250, 250}, {251, 250}, {300, 250}, {1023, 250}};
    for (const auto& c : cases) {
        CFLCUQueryFTPConfigResponse out;
        strcpy(out.url, std::string(c.length, 'u').c_str());
        strcpy(out.username, "up");
        strcpy(out.userpsw, "pw");
        out.picType = 2;
        const std::string w = msgkit::encoded(out);
        EXPECT_EQ("url=" + std::string(c.kept, 'u') + "&username=up&userpsw=pw&picType=2", cutest::bodyOf(w))
            << c.length;
        CFLCUQueryFTPConfigResponse in;
        ASSERT_EQ(int(w.size()), decodeBytes(in, w)) << c.length;
        EXPECT_EQ(std::string(c.kept, 'u'), in.url);
        EXPECT_STREQ("up", in.username);
        EXPECT_STREQ("pw", in.userpsw);
        EXPECT_EQ(2u, in.picType);
    }
    // 100 body bytes announced, 60 arrived: not yet.
    CFLCUQueryFTPConfigResponse partial;
    EXPECT_EQ(-2, decodeBytes(partial, cutest::response("queryFTPConfig", std::string(60, 'x'),
                                                        "application/octet-stream", 100)));
}

TEST(ManagementEdge, LoggedTextMayHoldAnEqualsSign)
{
    CFLCUOptNotifyRequest r;
    r.userId = "4001";
    r.time = "5";
    r.type = "3";
    r.msg1 = "Preset=3 set";
    EXPECT_EQ("userId=4001&time=5&type=3&channelid=&ip=&msg1=Preset=3 set", body(r));
    CFLCUOptNotifyRequest in;
    const std::string w = cutest::request("cuOptNotify", "type=3&msg1=Preset=3 set");
    ASSERT_EQ(int(w.size()), decodeBytes(in, w));
    EXPECT_EQ("Preset=3 set", in.msg1);
}

TEST(ManagementEdge, SafeLoginBodies)
{
    CFLSafeLoginRequest login;
    strcpy(login.username, "u");
    EXPECT_EQ("username=u&digest=", body(login));
    EXPECT_NE(std::string::npos, msgkit::encoded(login).find("Content-Length: 18\r\n"));
    CFLSafeLoginRequest unsafe;
    strcpy(unsafe.digest, "d&username=x");
    EXPECT_EQ(-1, msgkit::encodeTo(unsafe));
    CFLSafeLoginRequest back;
    ASSERT_LT(0, decodeBytes(back, cutest::request("SafeLogin", "digest=" + std::string(200, 'g') + "&username=v")));
    EXPECT_STREQ("v", back.username);
    EXPECT_EQ(std::string(127, 'g'), back.digest);

    CFLSafeLoginResponse answer;
    strcpy(answer.username, "u");
    strcpy(answer.random, "r1");
    strcpy(answer.version, "2.0");
    answer.id = -7;
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<body>\n\t<username>u</username>\n\t<random>r1</random>\n"
              "\t<version>2.0</version>\n\t<id>-7</id>\n</body>\n",
              body(answer));
    const struct {
        const char* body;
        const char* random;
        int32_t id;
    } reads[] = {{"<body><random>r2</random><id>-3</id></body>", "r2", -3},
                 {"<body><id>x</id></body>", "", 0},
                 {"<body><id>5", "", 0}};
    for (const auto& c : reads) {
        CFLSafeLoginResponse r;
        r.id = 99;
        const std::string bytes = cutest::response("SafeLogin", c.body);
        EXPECT_EQ(int(bytes.size()), decodeBytes(r, bytes)) << c.body;
        EXPECT_STREQ(c.random, r.random) << c.body;
        EXPECT_EQ(c.id, r.id) << c.body;
    }
}
