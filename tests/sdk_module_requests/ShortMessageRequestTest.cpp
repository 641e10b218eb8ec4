// Texts for the central server: the short message of the alarm-business
// module is the whole body of its request, bounded by the record's buffer (an
// empty text is refused without sending); the operation log entry.
#include "RequestFixture.h"
#include "sdk/Src/PavoRecordsBusiness.h"
#include "sdk/Src/PavoRecordsConfig.h"
#include "sdk/Src/PavoRet.h"
#include <cstring>

using namespace cmstest;
using namespace Pavo;

namespace {

class ShortMessageRequests : public RequestFixture {
protected:
    void SetUp() override
    {
        RequestFixture::SetUp();
        Quiet({"AppAlarm", "cuOptNotify"});
        LogIn();
    }
};

} // namespace

TEST_F(ShortMessageRequests, TextIsTheBody)
{
    struct Case {
        std::string text;
        std::string sent;
    } cases[] = {
        {"<Sms to=\"139\">Gate 3 open & unattended</Sms>", "<Sms to=\"139\">Gate 3 open & unattended</Sms>"},
        {std::string(2048, 'm'), std::string(2048, 'm')}, // a full buffer without terminator
    };
    for (const Case& c : cases) {
        Request sent;
        Seen reply;
        ASSERT_TRUE(Exchange<SmSSendMessageMsg>(
            1614,
            [&](SmSSendMessageMsg& m) { memcpy(m.message, c.text.data(), std::min(c.text.size(), sizeof m.message)); },
            "AppAlarm", [&](const Request& r) { return Ok(r, ""); }, sent, reply));
        EXPECT_EQ(0u, sent.head.find(Addressed("AppAlarm") + "\r\n"));
        EXPECT_NE(std::string::npos, sent.head.find("Content-Type: application/octet-stream\r\n"));
        EXPECT_EQ(c.sent, sent.body);
        EXPECT_EQ(0, reply.result);
    }
    Seen reply;
    ASSERT_TRUE(Ask<SmSSendMessageMsg>(
        1614, [](SmSSendMessageMsg&) {}, reply));
    EXPECT_EQ(PAVO_RET_SENDDATA_EMPTY, reply.result);
    EXPECT_EQ(2, server.Count("AppAlarm"));
}

TEST_F(ShortMessageRequests, OperationLogEntry)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<SaveOptLogMsg>(
        15,
        [](SaveOptLogMsg& m) {
            m.optType = 3;
            strcpy(m.channelId, "1000001$1$0$3");
            m.optTime = 5000000000LL;
            strcpy(m.optMsg, "PTZ moved left");
        },
        "cuOptNotify", [&](const Request& r) { return Ok(r, "<body><useless>a</useless></body>"); }, sent, reply));
    EXPECT_EQ("userId=4001&time=5000000000&type=3&channelid=1000001$1$0$3&ip=127.0.0.1&msg1=PTZ moved left", sent.body);
    EXPECT_EQ(0, reply.result);

    // A device name holding '&', '=' and a line break: the entry goes, its '&' as the full-width
    // ampersand, which no reader takes for a separator.
    ASSERT_TRUE(Exchange<SaveOptLogMsg>(
        15,
        [](SaveOptLogMsg& m) {
            m.optType = 4;
            strcpy(m.channelId, "1000007$1$0$1");
            strcpy(m.optMsg, "Gates & yard=1\nleft&");
        },
        "cuOptNotify", [&](const Request& r) { return Ok(r, "<body><useless>a</useless></body>"); }, sent, reply));
    EXPECT_EQ("userId=4001&time=0&type=4&channelid=1000007$1$0$1&ip=127.0.0.1&msg1=Gates \xEF\xBC\x86 yard=1\nleft"
              "\xEF\xBC\x86",
              sent.body);
    EXPECT_EQ(0, reply.result);
}
