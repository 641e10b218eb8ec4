// Alarm-server messages and the alarm report: bodies as written on the wire,
// decode rules and completeness checks.
#include <gtest/gtest.h>

#include <string>

#include "protocol/messages/CFLAlarmLogin.h"
#include "protocol/messages/CFLGetAlarmScheme.h"
#include "protocol/messages/CFLGetResource.h"
#include "protocol/messages/CFLGetServerInfo.h"
#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLNotifyServerInfoChange.h"
#include "protocol/messages/CFLQueryAlarm.h"
#include "protocol/messages/CFLReportAlarm.h"
#include "protocol/messages/CFLSetAlarmEnable.h"

namespace {

std::string wireOf(HTTPCommon& h)
{
    return std::string(h.output(), static_cast<size_t>(h.outputLength()));
}

std::string bodyOf(HTTPCommon& h)
{
    return std::string(h.body(), static_cast<size_t>(h.bodyLength()));
}

std::string response(const std::string& body, int contentLength = -1)
{
    return "HTTP/1.1 200 OK\r\nContent-Length: " +
           std::to_string(contentLength < 0 ? body.size() : static_cast<size_t>(contentLength)) + "\r\n\r\n" + body;
}

std::string request(const std::string& body)
{
    return "POST /x HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

const char kEmptyAnswer[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n  <useless></useless>\n</body>\n";

} // namespace

TEST(AlarmMessages, LoginRequestAtItsDefaults)
{
    CFLLoginRequest r;
    r.setServer("10.0.0.5", 9100);
    ASSERT_EQ(r.encode(), 0);
    EXPECT_EQ(wireOf(r), "POST http://10.0.0.5:9100/Login HTTP/1.1\r\n"
                         "Content-Length: 30\r\n"
                         "Content-Type: application/octet-stream\r\n"
                         "CFL_Asynch:operation=Login&session=0&sequence=0&unit=UnKnown&id=0\r\n"
                         "\r\n"
                         "Expires=0&Param=0&userId=&mac=");
}

TEST(AlarmMessages, KeyValueBodiesInKeyOrder)
{
    CFLQueryAlarmRequest q;
    ASSERT_EQ(q.encode(), 0);
    EXPECT_EQ(bodyOf(q), "Action=0&DeviceID=&Channel=0&Type=0&StartTime=0&EndTime=0&MaxCount=100");

    CFLGetAlarmSchemeRequest g;
    g.Time = -5000000000LL;
    g.SchemeID = 7;
    g.Type = 3;
    ASSERT_EQ(g.encode(), 0);
    EXPECT_EQ(bodyOf(g), "Time=-5000000000&SchemeID=7&Type=3");

    CFLNotifyServerInfoChangeRequest n;
    n.Type = 16;
    ASSERT_EQ(n.encode(), 0);
    EXPECT_EQ(bodyOf(n), "Type=16");

    CFLMessageRequest* close = CFLCreateRequest(315);
    ASSERT_NE(close, nullptr);
    ASSERT_EQ(close->encode(), 0);
    EXPECT_EQ(close->contentLength(), 0);
    EXPECT_EQ(close->bodyLength(), 0);
    close->release();

    CFLQueryAlarmRequest bad;
    bad.DeviceID = "dev&MaxCount=1";
    EXPECT_EQ(bad.encode(), -1);
}

TEST(AlarmMessages, KeyValueDecodeRules)
{
    CFLGetAlarmSchemeRequest g;
    std::string w = request(" Time = 5 & SchemeID= 7 &Type =3");
    EXPECT_EQ(g.decode(w.data(), static_cast<int>(w.size())), static_cast<int>(w.size()));
    EXPECT_EQ(g.Time, 5);
    EXPECT_EQ(g.SchemeID, 7u);
    EXPECT_EQ(g.Type, 3u);

    CFLGetAlarmSchemeRequest h;
    w = request("SchemeID=1&&Type=2");
    h.decode(w.data(), static_cast<int>(w.size()));
    EXPECT_EQ(h.SchemeID, 1u);
    EXPECT_EQ(h.Type, 0u);

    // Numbers read as strtoul of a 32-bit unsigned long reads them: digits up
    // to the first other character, none gives 0, "-1" wraps, past 4294967295
    // they stop there.
    struct Numbers {
        const char* body;
        uint32_t schemeId;
        uint32_t type;
        int64_t time;
    } numberCases[] = {
        {"SchemeID=12abc&Type=99999999999&Time=7", 12u, 4294967295u, 7},
        {"SchemeID=abc&Type=-1&Time=-3", 0u, 4294967295u, -3},
        {"SchemeID= +9&Type=0x10&Time=8", 9u, 0u, 8},
    };
    for (const Numbers& c : numberCases) {
        CFLGetAlarmSchemeRequest numbers;
        numbers.SchemeID = 55;
        w = request(c.body);
        EXPECT_EQ(numbers.decode(w.data(), static_cast<int>(w.size())), static_cast<int>(w.size())) << c.body;
        EXPECT_EQ(numbers.SchemeID, c.schemeId) << c.body;
        EXPECT_EQ(numbers.Type, c.type) << c.body;
        EXPECT_EQ(numbers.Time, c.time) << c.body;
    }

    CFLLoginRequest l;
    w = request("userId=" + std::string(100, 'u') + "&mac=" + std::string(40, 'm'));
    l.decode(w.data(), static_cast<int>(w.size()));
    EXPECT_EQ(std::string(l.userId), std::string(63, 'u'));
    EXPECT_EQ(std::string(l.mac), std::string(31, 'm'));

    // Received pieces are read within 4224 bytes also where pairs are written within 384.
    std::string url(1000, 'r');
    CFLGetResourceRequest resource;
    w = request("ResURL=" + url);
    EXPECT_EQ(resource.decode(w.data(), static_cast<int>(w.size())), static_cast<int>(w.size()));
    EXPECT_EQ(resource.ResURL, url);
    resource.ResURL = url;
    ASSERT_EQ(resource.encode(), 0);
    EXPECT_EQ(std::string(resource.body(), static_cast<size_t>(resource.bodyLength())),
              "ResURL=" + std::string(383 - 7, 'r'));

    CFLGetAlarmSchemeRequest shortBody;
    w = "POST /x HTTP/1.1\r\nContent-Length: 50\r\n\r\nType=1";
    EXPECT_EQ(shortBody.decode(w.data(), static_cast<int>(w.size())), -1);
}

TEST(AlarmMessages, EmptyXmlAnswer)
{
    CFLLoginResponse r;
    ASSERT_EQ(r.encode(), 0);
    EXPECT_EQ(wireOf(r), "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(sizeof kEmptyAnswer - 1) +
                             "\r\nContent-Type: text/xml\r\n"
                             "CFL_Asynch:operation=Login&session=0&sequence=0&unit=UnKnown&id=0\r\n\r\n" +
                             kEmptyAnswer);

    CFLLoginResponse back;
    std::string w = wireOf(r);
    EXPECT_EQ(back.decode(w.data(), static_cast<int>(w.size())), static_cast<int>(w.size()));
    EXPECT_STREQ(back.useless(), "");

    CFLLoginResponse four;
    w = response("<body><useless>abcd</useless></body>");
    EXPECT_GT(four.decode(w.data(), static_cast<int>(w.size())), 0);
    EXPECT_STREQ(four.useless(), "abc");

    struct Case {
        std::string body;
        int expect;
    } cases[] = {
        {"<body><other/></body>", -1},
        {"<answer><useless/></answer>", -1},
        {"<body><useless>", -1},
        {"<body><useless/></body>", 0},
    };
    for (const Case& c : cases) {
        CFLNotifyServerInfoChangeResponse x;
        w = response(c.body);
        EXPECT_EQ(x.decode(w.data(), static_cast<int>(w.size())), c.expect ? c.expect : static_cast<int>(w.size()))
            << c.body;
    }
}

TEST(AlarmMessages, CompletenessChecks)
{
    std::string partial = response("<body>", 100);
    CFLNotifyServerInfoChangeResponse full;
    EXPECT_EQ(full.decode(partial.data(), static_cast<int>(partial.size())), -1);
    CFLLoginResponse shortCheck;
    EXPECT_EQ(shortCheck.decode(partial.data(), static_cast<int>(partial.size())), -2);
    std::string large = response("<body>", 9000);
    CFLLoginResponse largeLogin;
    EXPECT_EQ(largeLogin.decode(large.data(), static_cast<int>(large.size())), static_cast<int>(large.size()));
    CFLNotifyServerInfoChangeResponse largeFull;
    EXPECT_EQ(largeFull.decode(large.data(), static_cast<int>(large.size())), -1);
}

TEST(AlarmMessages, ServerInfoOrderAndRoundTrip)
{
    CFLGetServerInfoResponse r;
    r.ServerType = 16;
    r.ServerInfo[2] = {{"b", 2}, {"a", 1}};
    r.ServerInfo[1] = {{"c", 3}};
    ASSERT_EQ(r.encode(), 0);
    EXPECT_EQ(bodyOf(r), "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                         "<body>\n"
                         "  <ServerType>16</ServerType>\n"
                         "  <ServerInfo unitID=\"1\">\n"
                         "    <Address>c:3</Address>\n"
                         "  </ServerInfo>\n"
                         "  <ServerInfo unitID=\"2\">\n"
                         "    <Address>a:1</Address>\n"
                         "    <Address>b:2</Address>\n"
                         "  </ServerInfo>\n"
                         "</body>\n");
    std::string w = wireOf(r);
    CFLGetServerInfoResponse back;
    ASSERT_EQ(back.decode(w.data(), static_cast<int>(w.size())), static_cast<int>(w.size()));
    EXPECT_EQ(back.ServerType, 16u);
    EXPECT_EQ(back.ServerInfo, r.ServerInfo);

    CFLGetServerInfoResponse noColon;
    w = response("<body><ServerInfo unitID=\"4\"><Address>x</Address></ServerInfo><ServerType>3</ServerType></body>");
    EXPECT_GT(noColon.decode(w.data(), static_cast<int>(w.size())), 0);
    EXPECT_TRUE(noColon.ServerInfo.empty());
    EXPECT_EQ(noColon.ServerType, 3u);

    CFLGetServerInfoResponse noUnit;
    w = response(
        "<body><ServerInfo "
        "unitID=\"1\"><Address>a:1</Address></ServerInfo><ServerInfo><Address>b:2</Address></ServerInfo></body>");
    EXPECT_EQ(noUnit.decode(w.data(), static_cast<int>(w.size())), -202);
    EXPECT_EQ(noUnit.ServerInfo.size(), 1u);

    CFLGetServerInfoResponse broken;
    w = response("<body><ServerInfo unitID=\"1\">");
    EXPECT_EQ(broken.decode(w.data(), static_cast<int>(w.size())), -1);
    CFLGetServerInfoResponse large;
    w = response("<body><ServerType>3</ServerType>", 9000);
    EXPECT_EQ(large.decode(w.data(), static_cast<int>(w.size())), static_cast<int>(w.size()));
    EXPECT_EQ(large.ServerType, 0u); // read once the large body is all there

    CFLGetServerInfoResponse tooBig;
    for (int i = 0; i < 400; ++i)
        tooBig.ServerInfo[i] = {{"10.0.0.1", 9000}};
    EXPECT_EQ(tooBig.encode(), -1);
}

TEST(AlarmMessages, ServerInfoNumbersAndLongAddresses)
{
    // Numbers are read as signed decimals up to the first other character.
    CFLGetServerInfoResponse loose;
    std::string w = response("<body><ServerType>5z</ServerType><ServerInfo unitID=\"3x\"><Address>a:12x</Address>"
                             "<Address>b:</Address></ServerInfo><ServerInfo unitID=\"u\"><Address>c:-4</Address>"
                             "</ServerInfo></body>");
    ASSERT_EQ(loose.decode(w.data(), static_cast<int>(w.size())), static_cast<int>(w.size()));
    EXPECT_EQ(loose.ServerType, 5u);
    std::map<int32_t, std::map<std::string, int32_t>> expect = {{3, {{"a", 12}, {"b", 0}}}, {0, {{"c", -4}}}};
    EXPECT_EQ(loose.ServerInfo, expect);

    // An address with its port is written within 63 characters.
    CFLGetServerInfoResponse longAddress;
    longAddress.ServerInfo[1] = {{std::string(70, 'h'), 9000}};
    ASSERT_EQ(longAddress.encode(), 0);
    EXPECT_NE(bodyOf(longAddress).find("<Address>" + std::string(63, 'h') + "</Address>"), std::string::npos)
        << bodyOf(longAddress);
}

TEST(AlarmMessages, PrefixedXmlBodies)
{
    CFLSetAlarmEnableRequest s;
    EXPECT_EQ(s.setXml(nullptr, 3), -1);
    EXPECT_EQ(s.setXml(nullptr, 0), 0);
    EXPECT_STREQ(s.prefix(), "size=0&xml=");
    std::string xml = "<Scheme a=\"1&amp;2\">x</Scheme>";
    ASSERT_EQ(s.setXml(xml.data(), static_cast<uint32_t>(xml.size())), 0);
    std::string payload = std::string(s.prefix()) + xml;
    EXPECT_EQ(payload, "size=" + std::to_string(xml.size()) + "&xml=" + xml);
    CFLSetAlarmEnableRequest rs;
    ASSERT_EQ(rs.parseBody(payload.data(), static_cast<int>(payload.size())), 0);
    EXPECT_EQ(std::string(rs.xml(), rs.size()), xml);
    EXPECT_EQ(rs.parseBody(nullptr, 3), -1);

    CFLQueryAlarmResponse q;
    q.Count = 3;
    ASSERT_EQ(q.setXml(xml.data(), static_cast<uint32_t>(xml.size())), 0);
    EXPECT_EQ(std::string(q.prefix()), "Count=3&size=" + std::to_string(xml.size()) + "&xml=");
    payload = std::string(q.prefix()) + xml;
    CFLQueryAlarmResponse rq;
    ASSERT_EQ(rq.parseBody(payload.data(), static_cast<int>(payload.size())), 0);
    EXPECT_EQ(rq.Count, 3u);
    EXPECT_EQ(std::string(rq.xml(), rq.size()), xml);

    // Count is read as strtoul reads it.
    std::string loose = "Count=7x&size=3&xml=abc";
    CFLQueryAlarmResponse lq;
    ASSERT_EQ(lq.parseBody(loose.data(), static_cast<int>(loose.size())), 0);
    EXPECT_EQ(lq.Count, 7u);
    EXPECT_EQ(std::string(lq.xml(), lq.size()), "abc");
}

TEST(ReportAlarm, BodyAtItsDefaults)
{
    CFLReportAlarmRequest r;
    ASSERT_EQ(r.buildBody(), 0);
    std::string expect =
        "AlarmID=&DeviceID=&DeviceName=&Channel=0&ChannelName=&Coding=&Type=0&channelAlarmType=0&Status=0&Time=0&"
        "DeviceType=0&AlarmLevel=0&Message=&msgExtra=&count=0&data=&picDataLen=0&Intervention=0&picData=&"
        "linkVideoCount=0&";
    EXPECT_EQ(std::string(r.body(), r.bodyLength()), expect);
}

TEST(ReportAlarm, RoundTripWithDataPictureAndVideos)
{
    CFLReportAlarmRequest r;
    r.AlarmID = "A1";
    r.DeviceID = "D1";
    r.DeviceName = "Gate";
    r.Channel = 4;
    r.Type = 9;
    r.Time = 1700000000123LL;
    r.AlarmLevel = 2;
    r.Message = "  spaced  ";
    std::string data("\x00\xFF&=binary", 10);
    std::string pic(5000, '\xAB');
    r.setData(data.data(), static_cast<uint32_t>(data.size()));
    r.setPicData(pic.data(), static_cast<uint32_t>(pic.size()));
    r.setIntervention(6);
    r.linkVideos.push_back({"cam0", 11, 5});
    r.linkVideos.push_back({"cam1", 22, 6});
    ASSERT_EQ(r.buildBody(), 0);
    std::string body(r.body(), r.bodyLength());
    EXPECT_NE(body.find("&linkVideoCount=2&cameraid_0=cam0&alarmTime_0=11&lastTime_0=5&cameraid_1=cam1&"),
              std::string::npos);

    CFLReportAlarmRequest b;
    ASSERT_EQ(b.parseBody(body.data(), static_cast<int>(body.size())), 0);
    EXPECT_EQ(b.bodyLength(), body.size() + 1);
    EXPECT_EQ(b.AlarmID, "A1");
    EXPECT_EQ(b.DeviceName, "Gate");
    EXPECT_EQ(b.Channel, 4u);
    EXPECT_EQ(b.Type, 9u);
    EXPECT_EQ(b.Time, 1700000000123LL);
    EXPECT_EQ(b.Message, "  spaced  ");
    EXPECT_EQ(b.intervention(), 6u);
    ASSERT_EQ(b.dataLength(), data.size());
    EXPECT_EQ(std::string(b.data(), b.dataLength()), data);
    ASSERT_EQ(b.picDataLength(), pic.size());
    EXPECT_EQ(std::string(b.picData(), b.picDataLength()), pic);
    ASSERT_EQ(b.linkVideos.size(), 2u);
    EXPECT_EQ(b.linkVideos[1].cameraid, "cam1");
    EXPECT_EQ(b.linkVideos[1].alarmTime, 22);
    EXPECT_EQ(b.linkVideos[1].lastTime, 6u);

    CFLReportAlarmRequest refused;
    refused.Message = "a&b";
    EXPECT_EQ(refused.buildBody(), -1);
}

TEST(ReportAlarm, ReadRules)
{
    struct Case {
        std::string body;
        size_t videos;
        std::string message;
        uint32_t count;
    } cases[] = {
        {"cameraid_0=x&lastTime_0=1&linkVideoCount=1&cameraid_0=y&lastTime_0=2&", 1, "", 0},
        {"linkVideoCount=1&cameraid_0=y&alarmTime_0=3&", 0, "", 0},
        {"linkVideoCount=1&cameraid_1=y&lastTime_1=3&", 0, "", 0},
        {"Message=a&b&count=3&data=YWJjZ&", 0, "a", 0},
        {"count=3&data=YWJj&", 0, "", 3},
        {"data=YWJj&", 0, "", 0},
        {"linkVideoCount=4000000000&cameraid_3999999999=z&lastTime_3999999999=1&", 0, "", 0},
        {"linkVideoCount=2000000000&cameraid_1999999999=z&lastTime_1999999999=1&", 1, "", 0},
        {"", 0, "", 0},
    };
    for (const Case& c : cases) {
        CFLReportAlarmRequest r;
        ASSERT_EQ(r.parseBody(c.body.data(), static_cast<int>(c.body.size())), 0) << c.body;
        EXPECT_EQ(r.linkVideos.size(), c.videos) << c.body;
        EXPECT_EQ(r.Message, c.message) << c.body;
        EXPECT_EQ(r.dataLength(), c.count) << c.body;
    }
    CFLReportAlarmRequest r;
    EXPECT_EQ(r.parseBody(nullptr, 0), -1);
}
