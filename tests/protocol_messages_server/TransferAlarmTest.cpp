// The alarm transfer: its body written out by hand, read back from a
// hand-written body, bad data refused, a round trip with distinct values.
#include <gtest/gtest.h>

#include <string>

#include "protocol/messages/CFLTransferAlarm.h"

namespace {

// Every pair ends with '&', as the alarm report's body; "ab" is "YWI=" and
// "PICT" is "UElDVA==" in Base64.
const char kHandWritten[] =
    "srcId=3&username=ops&dstId=8&handle=1&alarmChkMessage=look&AlarmID=A-1&DeviceID=d7&DeviceName=Gate&"
    "Channel=2&ChannelName=North&Coding=c&Type=5&channelAlarmType=6&Status=1&Time=1767000000000&DeviceType=9&"
    "AlarmLevel=4&Message=smoke&count=4&data=YWI=&picDataLen=8&picData=UElDVA==&retransCount=2&"
    "retransName_0=ann&retransName_1=bob&";

} // namespace

TEST(TransferAlarm, BodyKeepsTheKeyOrderWithBase64DataAndTheHandedOnNames)
{
    CFLTransferAlarmRequest t;
    t.srcId = 3;
    t.username = "ops";
    t.dstId = 8;
    t.handle = 1;
    t.alarmChkMessage = "look";
    t.AlarmID = "A-1";
    t.DeviceID = "d7";
    t.DeviceName = "Gate";
    t.Channel = 2;
    t.ChannelName = "North";
    t.Coding = "c";
    t.Type = 5;
    t.channelAlarmType = 6;
    t.Status = 1;
    t.Time = 1767000000000LL;
    t.DeviceType = 9;
    t.AlarmLevel = 4;
    t.Message = "smoke";
    t.setData("ab", 2);
    t.setPicData("PICT", 4);
    t.retransNames = {"ann", "bob"};
    ASSERT_EQ(0, t.buildBody());
    EXPECT_EQ(kHandWritten, t.builtBody());

    CFLTransferAlarmRequest none;
    ASSERT_EQ(0, none.buildBody());
    EXPECT_EQ("srcId=0&username=&dstId=0&handle=0&alarmChkMessage=&AlarmID=&DeviceID=&DeviceName=&Channel=0&"
              "ChannelName=&Coding=&Type=0&channelAlarmType=0&Status=0&Time=0&DeviceType=0&AlarmLevel=0&Message=&"
              "count=0&data=&picDataLen=0&picData=&retransCount=0&",
              none.builtBody());
}

TEST(TransferAlarm, HandWrittenBodyIsRead)
{
    CFLTransferAlarmRequest t;
    ASSERT_EQ(0, t.parseBody(kHandWritten, int(sizeof kHandWritten - 1)));
    EXPECT_EQ(3u, t.srcId);
    EXPECT_EQ("ops", t.username);
    EXPECT_EQ(8u, t.dstId);
    EXPECT_EQ("look", t.alarmChkMessage);
    EXPECT_EQ("A-1", t.AlarmID);
    EXPECT_EQ("North", t.ChannelName);
    EXPECT_EQ(1767000000000LL, t.Time);
    EXPECT_EQ(4u, t.AlarmLevel);
    EXPECT_EQ("ab", t.data());
    EXPECT_EQ("PICT", t.picData());
    EXPECT_EQ((std::vector<std::string>{"ann", "bob"}), t.retransNames);

    // Names beyond the announced count are not taken.
    std::string more = std::string(kHandWritten) + "retransName_7=eve&";
    ASSERT_EQ(0, t.parseBody(more.data(), int(more.size())));
    EXPECT_EQ((std::vector<std::string>{"ann", "bob"}), t.retransNames);
}

TEST(TransferAlarm, BadBodiesAreRefused)
{
    const struct {
        const char* what;
        std::string body;
    } cases[] = {
        {"data not Base64", "count=4&data=Y*I=&picDataLen=0&picData="},
        {"data shorter than announced", "count=8&data=YWI=&picDataLen=0&picData="},
        {"picture cut off", "count=0&data=&picDataLen=8&picData=UElD"},
    };
    for (const auto& c : cases) {
        CFLTransferAlarmRequest t;
        EXPECT_EQ(-1, t.parseBody(c.body.data(), int(c.body.size()))) << c.what;
    }
    CFLTransferAlarmRequest t;
    EXPECT_EQ(-1, t.parseBody(nullptr, 0));
    t.Message = "a&b";
    EXPECT_EQ(-1, t.buildBody());
    t.Message = "line\r\nbreak=1";
    EXPECT_EQ(0, t.buildBody());
}

TEST(TransferAlarm, RoundTripWithDistinctValues)
{
    CFLTransferAlarmRequest out;
    out.srcId = 11;
    out.username = "u12";
    out.dstId = 13;
    out.handle = 14;
    out.alarmChkMessage = "m15";
    out.AlarmID = "a16";
    out.DeviceID = "d17";
    out.DeviceName = "n18";
    out.Channel = 19;
    out.ChannelName = "c20";
    out.Coding = "k21";
    out.Type = 22;
    out.channelAlarmType = 23;
    out.Status = 24;
    out.Time = -25;
    out.DeviceType = 26;
    out.AlarmLevel = 27;
    out.Message = "g28";
    const std::string data("\x00\xff\x10zz", 5), pic(300, '\xfe');
    out.setData(data.data(), uint32_t(data.size()));
    out.setPicData(pic.data(), uint32_t(pic.size()));
    out.retransNames = {"r29", "r30", "r31"};
    ASSERT_EQ(0, out.buildBody());

    CFLTransferAlarmRequest in;
    ASSERT_EQ(0, in.parseBody(out.builtBody().data(), int(out.builtBody().size())));
    ASSERT_EQ(0, in.buildBody());
    EXPECT_EQ(out.builtBody(), in.builtBody());
    EXPECT_EQ(data, in.data());
    EXPECT_EQ(pic, in.picData());
    EXPECT_EQ(-25, in.Time);
}
