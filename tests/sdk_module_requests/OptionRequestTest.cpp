// Requests of the central server client carried as server options: the
// earliest recording (unaddressed), the alarm-type tables, whose content
// arrives as a notification before the empty answer, and the directory
// search; the time-synchronisation switch answered without traffic.
#include "RequestFixture.h"
#include "sdk/Src/PavoRecordsAlarm.h"
#include "sdk/Src/PavoRecordsConfig.h"
#include "sdk/Src/PavoRecordsUsers.h"
#include "sdk/Src/PavoRecordsMedia.h"
#include "sdk/Src/PavoRet.h"
#include <cstring>

using namespace cmstest;
using namespace Pavo;

namespace {

class OptionRequests : public RequestFixture {
protected:
    void SetUp() override
    {
        RequestFixture::SetUp();
        Quiet({"cuOption"});
        LogIn();
        // The alarm types are delivered in the alarm category: listen there too.
        ASSERT_GE(ListenToCategoryOf(ShowLevelAlarmTypeMsg()), 0);
    }
};

} // namespace

TEST_F(OptionRequests, EarliestRecording)
{
    struct Case {
        const char* answer;
        int64_t begin;
    } cases[] = {
        {"<?xml version=\"1.0\"?><ChnlFirstRecord><BeginTime>1700000000</BeginTime></ChnlFirstRecord>", 1700000000},
        {"<ChnlFirstRecord><BeginTime>-5</BeginTime></ChnlFirstRecord>", -5},
        {"<ChnlFirstRecord/>", 0},
    };
    for (const Case& c : cases) {
        Request sent;
        Seen reply;
        ASSERT_TRUE(Exchange<FirstRecordMsg>(
            318,
            [](FirstRecordMsg& m) {
                strcpy(m.szCameraId, "1000001$1$0$3");
                m.nBeginTime = 99;
            },
            "cuOption", [&](const Request& r) { return Ok(r, c.answer); }, sent, reply))
            << c.answer;
        EXPECT_EQ("POST http://:0/cuOption HTTP/1.1", RequestLine(sent));
        EXPECT_EQ(
            "<?xml version=\"1.0\"?>\n<ChnlFirstRecord>\n\t<ChnnalID>1000001$1$0$3</ChnnalID>\n</ChnlFirstRecord>\n",
            sent.body);
        EXPECT_EQ(0, reply.result);
        EXPECT_EQ(c.begin, dynamic_cast<FirstRecordMsg*>(reply.record.get())->nBeginTime) << c.answer;
    }
}

TEST_F(OptionRequests, AlarmTypesArriveAsNotification)
{
    struct Case {
        int cmd;
        const char* option;
        const char* answer;
        const char* text;
    } cases[] = {
        {475, "ShowLevelAlarmType", "<ShowLevelAlarmType><AlarmTypeId>1,2,9</AlarmTypeId></ShowLevelAlarmType>",
         "1,2,9"},
        {476, "CustomAlarmType",
         "<CustomAlarmType><AlarmTypeInfo>&lt;T id=\"7\"/&gt;</AlarmTypeInfo></CustomAlarmType>", "<T id=\"7\"/>"},
        {475, "ShowLevelAlarmType", "<ShowLevelAlarmType/>", nullptr},
    };
    for (const Case& c : cases) {
        size_t from = CallbackCount();
        Request sent;
        Seen reply;
        ASSERT_TRUE(Exchange<PavoCBMessage>(
            c.cmd, [](PavoCBMessage&) {}, "cuOption", [&](const Request& r) { return Ok(r, c.answer); }, sent, reply))
            << c.option;
        EXPECT_EQ(std::string("<?xml version=\"1.0\"?>\n<") + c.option + " />\n", sent.body);
        EXPECT_EQ(0, reply.result);
        Seen note;
        ASSERT_TRUE(WaitCallback(c.cmd, PAVO_KIND_NOTIFY, note, 5000, from)) << c.option;
        ASSERT_NE(note.record.get(), reply.record.get());
        const PavoBlock* got = c.cmd == 475 ? &dynamic_cast<ShowLevelAlarmTypeMsg*>(note.record.get())->text
                                            : &dynamic_cast<CustomAlarmTypeMsg*>(note.record.get())->text;
        const PavoBlock* asked = c.cmd == 475 ? &dynamic_cast<ShowLevelAlarmTypeMsg*>(reply.record.get())->text
                                              : &dynamic_cast<CustomAlarmTypeMsg*>(reply.record.get())->text;
        EXPECT_EQ(0, asked->Length());
        if (c.text) {
            EXPECT_STREQ(c.text, got->Data());
            EXPECT_EQ(int32_t(strlen(c.text)) + 1, got->Length());
        } else {
            EXPECT_EQ(0, got->Length());
        }
    }
}

TEST_F(OptionRequests, DirectorySearchAndSyncSwitch)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<DirSearchMsg>(
        42, [](DirSearchMsg& m) { strcpy(m.dirCode, "001002"); }, "cuOption",
        [&](const Request& r) { return Ok(r, "<CMSDirSearch><x>1</x></CMSDirSearch>"); }, sent, reply));
    EXPECT_EQ("POST http://:0/cuOption HTTP/1.1", RequestLine(sent));
    EXPECT_EQ("<?xml version=\"1.0\"?>\n<CMSDirSearch>\n\t<DirCode>001002</DirCode>\n</CMSDirSearch>\n", sent.body);
    EXPECT_EQ(0, reply.result);

    int before = server.Count("cuOption");
    ASSERT_TRUE(Ask<SetSyncTimeMsg>(
        14, [](SetSyncTimeMsg& m) { m.syncEnable = 0; }, reply));
    EXPECT_EQ(0, reply.result);
    EXPECT_FALSE(cms->GroupState().timeSyncEnabled);
    ASSERT_TRUE(Ask<SetSyncTimeMsg>(
        14, [](SetSyncTimeMsg& m) { m.syncEnable = 3; }, reply));
    EXPECT_TRUE(cms->GroupState().timeSyncEnabled);
    EXPECT_EQ(before, server.Count("cuOption"));
}
