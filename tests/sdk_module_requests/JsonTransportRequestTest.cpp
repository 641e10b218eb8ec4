// General JSON transport of the central server client: the picture query and
// deletion requests, and the routing of the server's JSON answers and
// notifications by "method" (pictures, issues, TV-wall lock, auto-check, and
// the default route), plain and packed.
#include "EveryCallback.h"
#include "sdk/Src/PavoRecordsConfig.h"
#include "sdk/Src/PavoRecordsExtra.h"
#include "sdk/Src/PavoRecordsUsers.h"
#include "sdk/Src/PavoRet.h"
#include <zlib.h>
#include <cstring>
#include <ctime>

using namespace cmstest;
using namespace Pavo;

namespace {

class JsonTransport : public EveryCallbackFixture {
protected:
    void SetUp() override
    {
        EveryCallbackFixture::SetUp();
        Quiet({"generalJsonTransport"});
        LogIn();
    }
    // A JSON request of the server, with the packing headers when given.
    std::string JsonRequest(const std::string& body, const std::string& extraHeaders = std::string())
    {
        return "POST http://127.0.0.1:" + std::to_string(server.Port()) +
               "/generalJsonTransport HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nContent-Type: application/json\r\n" + extraHeaders +
               "CFL_Asynch:operation=generalJsonTransport&session=77&sequence=" + std::to_string(++notifySeq) +
               "&unit=CMS&id=0\r\n\r\n" + body;
    }
    unsigned notifySeq = 90000;
};

std::string LocalText(int64_t seconds)
{
    time_t t = time_t(seconds);
    struct tm b = {};
    localtime_r(&t, &b);
    char text[32];
    strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &b);
    return text;
}

// Base64 with the protocol's alphabet ('-' as the 63rd digit).
std::string Base64(const std::string& bytes)
{
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-";
    std::string out;
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        unsigned v = (unsigned char)bytes[i] << 16 | (unsigned char)bytes[i + 1] << 8 | (unsigned char)bytes[i + 2];
        out += abc[v >> 18 & 63];
        out += abc[v >> 12 & 63];
        out += abc[v >> 6 & 63];
        out += abc[v & 63];
    }
    if (i + 1 == bytes.size()) {
        unsigned v = (unsigned char)bytes[i] << 16;
        out += abc[v >> 18 & 63];
        out += abc[v >> 12 & 63];
        out += "==";
    } else if (i + 2 == bytes.size()) {
        unsigned v = (unsigned char)bytes[i] << 16 | (unsigned char)bytes[i + 1] << 8;
        out += abc[v >> 18 & 63];
        out += abc[v >> 12 & 63];
        out += abc[v >> 6 & 63];
        out += '=';
    }
    return out;
}

} // namespace

TEST_F(JsonTransport, PictureQueryAndAnswer)
{
    const int64_t begin = 1700000000, end = 4400000000; // the second one needs the high word
    int before = server.Count("generalJsonTransport");
    Seen reply;
    int sdkSequence = 0;
    std::future<bool> asked = std::async(std::launch::async, [&] {
        return Ask<QueryRequFtpPicMsg>(
            48,
            [&](QueryRequFtpPicMsg& m) {
                sdkSequence = m.nSequence;
                strcpy(m.channelIds[0], "1000001$1$0$3");
                strcpy(m.channelIds[1], "DEV9$1$0$12");
                strcpy(m.channelIds[2], "ignored$1$0$1");
                m.itemCount = 2;
                m.queryParam1 = int32_t(uint32_t(begin));
                m.queryParam2 = int32_t(begin >> 32);
                m.queryParam3 = int32_t(uint32_t(end));
                m.queryParam4 = int32_t(end >> 32);
            },
            reply, 1000);
    });
    ASSERT_TRUE(server.WaitFor("generalJsonTransport", before + 1, 5000));
    Request sent;
    for (const Request& r : server.Seen())
        if (r.operation == "generalJsonTransport")
            sent = r;
    EXPECT_EQ(Addressed("generalJsonTransport"), RequestLine(sent));
    EXPECT_NE(std::string::npos, sent.head.find("Content-Type: application/json\r\n"));
    const std::string b = LocalText(begin), e = LocalText(end);
    EXPECT_EQ("{\"id\":" + std::to_string(sdkSequence) +
                  ",\"method\":\"userCMS.QueryPicRequest\",\"params\":{\"DevInfoList\":["
                  "{\"BeginTime\":\"" +
                  b + "\",\"ChannelNo\":3,\"DeviceID\":\"1000001\",\"EndTime\":\"" + e +
                  "\"},"
                  "{\"BeginTime\":\"" +
                  b + "\",\"ChannelNo\":12,\"DeviceID\":\"DEV9\",\"EndTime\":\"" + e + "\"}]}}",
              sent.body);

    // The answer arrives as a notification of command 49 carrying the request's sequence.
    size_t from = CallbackCount();
    std::string list;
    for (int i = 0; i < 300; ++i)
        list += std::string(i ? "," : "") + "{\"DeviceID\":\"D" + std::to_string(i) + "\",\"PicPath\":\"/p/" +
                std::to_string(i) + ".jpg\",\"CapTime\":\"2026-12-28 08:00:00\",\"ChannelNo\":\"" +
                (i == 1 ? std::string("12345678") : std::to_string(i)) + "\"}";
    server.SendRaw(Ok(sent,
                      "{\"method\":\"userCMS.QueryPicResponse\",\"id\":1,\"params\":{\"DevInfoList\":[" + list + "]}}",
                      "application/json"));
    Seen note;
    QueryRespFtpPicMsg* r = Note<QueryRespFtpPicMsg>(49, from, note);
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(sdkSequence, r->nSequence);
    EXPECT_EQ(256, r->entryCount);
    EXPECT_STREQ("D0", r->entries[0].deviceId);
    EXPECT_STREQ("/p/255.jpg", r->entries[255].picPath);
    EXPECT_STREQ("2026-12-28 08:00:00", r->entries[3].capTime);
    EXPECT_EQ(3, r->entries[3].channelNo);
    EXPECT_EQ(1234567, r->entries[1].channelNo); // seven characters at most
    EXPECT_FALSE(asked.get());                   // the request itself gets no reply

    // A second answer of the same sequence finds nothing parked.
    from = CallbackCount();
    server.SendRaw(
        Ok(sent, "{\"method\":\"userCMS.QueryPicResponse\",\"params\":{\"DevInfoList\":[]}}", "application/json"));
    server.Notify("generalJsonTransport", "{\"method\":\"matrix.NotifyLockTvwall\",\"params\":{\"tvwallid\":1}}");
    ASSERT_TRUE(WaitCallback(620, PAVO_KIND_NOTIFY, note, 5000, from));
    EXPECT_EQ(from + 1, CallbackCount());
}

TEST_F(JsonTransport, PictureDeletionTakesTheDefaultRoute)
{
    Request sent;
    Seen reply;
    int sdkSequence = 0;
    ASSERT_TRUE(Exchange<QueryRequFtpPicMsg>(
        48,
        [&](QueryRequFtpPicMsg& m) {
            sdkSequence = m.nSequence;
            m.queryKind = 1;
            strcpy(m.picPaths[0], "/pic/a.jpg");
            strcpy(m.picPaths[1], "/pic/b \"c\".jpg");
            m.itemCount = 2;
        },
        "generalJsonTransport",
        [&](const Request& r) {
            return Ok(r, "{\"method\":\"userCMS.DeletePicResponse\",\"result\":0}", "application/json");
        },
        sent, reply));
    EXPECT_EQ("{\"id\":" + std::to_string(sdkSequence) +
                  ",\"method\":\"userCMS.DeletePic\",\"params\":{\"PicInfoList\":["
                  "{\"PicPath\":\"/pic/a.jpg\"},{\"PicPath\":\"/pic/b \\\"c\\\".jpg\"}]}}",
              sent.body);
    EXPECT_EQ(0, reply.result);
}

TEST_F(JsonTransport, NotificationsByMethod)
{
    size_t from = CallbackCount();
    std::string issues;
    for (int i = 0; i < 1030; ++i)
        issues +=
            std::string(i ? "," : "") + "{\"StatName\":\"S" + std::to_string(i) +
            "\",\"UseClass\":\"U\",\"Content\":\"" + std::string(300, 'c') +
            "\",\"IssueName\":\"I\",\"DeviceID\":\"D\",\"BeginTime\":\"B\",\"EndTime\":\"E\",\"WorkCompany\":\"W\","
            "\"LinkMan\":\"L\",\"LinkMethod\":\"M\",\"AllowJob\":\"A\"}";
    server.Notify("generalJsonTransport", "{\"method\":\"userCMS.notifyIssueInfo\",\"params\":[" + issues + "]}");
    Seen note;
    IssueInfoMsg* issue = Note<IssueInfoMsg>(47, from, note, 10000);
    ASSERT_NE(nullptr, issue);
    EXPECT_EQ(1024, issue->issueCount);
    EXPECT_STREQ("S1023", issue->entries[1023].statName);
    EXPECT_EQ(std::string(255, 'c'), issue->entries[0].content);
    EXPECT_STREQ("A", issue->entries[5].allowJob);
    EXPECT_STREQ("M", issue->entries[5].linkMethod);

    from = CallbackCount();
    server.Notify("generalJsonTransport", "{\"method\":\"matrix.NotifyLockTvwall\",\"params\":{\"tvwallid\":12,"
                                          "\"lockstatus\":1,\"clientid\":\"33\",\"clientname\":\"Desk <2>\"}}");
    NotifyLockTvwallMsg* lock = Note<NotifyLockTvwallMsg>(620, from, note);
    ASSERT_NE(nullptr, lock);
    EXPECT_EQ(12, lock->tvWallId);
    EXPECT_EQ(1, lock->lockStatus);
    EXPECT_EQ(33, lock->clientId);
    EXPECT_STREQ("Desk <2>", lock->clientName);

    from = CallbackCount();
    server.Notify("generalJsonTransport", "{\"method\":\"matrix.SearchAutoCheckResponse\",\"DevId\":\"1000001\","
                                          "\"params\":\"all channels ok\"}");
    DevAutoCheckInfoMsg* check = Note<DevAutoCheckInfoMsg>(1051, from, note);
    ASSERT_NE(nullptr, check);
    EXPECT_STREQ("1000001", check->deviceId);
    EXPECT_STREQ("all channels ok", check->answer);

    // Any other method: a command-2 notification with the whole value; JSON
    // that does not parse is dropped.
    from = CallbackCount();
    server.Notify("generalJsonTransport", "{\"method\":\"user.Other\",");
    server.Notify("generalJsonTransport", "{\"method\":\"user.Other\",\"params\":{\"k\":5}}");
    GeneralJsonTransportMsg* other = Note<GeneralJsonTransportMsg>(2, from, note);
    ASSERT_NE(nullptr, other);
    EXPECT_EQ(5, other->responseJson["params"]["k"].asInt());
    EXPECT_EQ(from + 1, CallbackCount());
}

TEST_F(JsonTransport, PackedNotification)
{
    std::string text = "{\"method\":\"user.Packed\",\"params\":{\"pad\":\"" + std::string(40000, 'p') + "\"}}";
    uLongf size = compressBound(uLong(text.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(&packed[0]), &size, reinterpret_cast<const Bytef*>(text.data()),
             uLong(text.size()));
    packed.resize(size);
    size_t from = CallbackCount();
    server.SendRaw(JsonRequest(
        Base64(packed), "Content-Compress-TYPE: 1\r\nContent-BeforeCompress-Length: " + std::to_string(text.size()) +
                            "\r\nContent-BeforeBase64-Length: " + std::to_string(packed.size()) + "\r\n"));
    Seen note;
    GeneralJsonTransportMsg* r = Note<GeneralJsonTransportMsg>(2, from, note);
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(40000u, r->responseJson["params"]["pad"].asString().size());
}
