// Decoder requests of the central server client: the option each sends
// unaddressed, the answer keys read in their order into the record, and the
// error text of the first mandatory key an answer lacks.
#include "RequestFixture.h"
#include "sdk/Src/PavoRecordsDevice.h"
#include "sdk/Src/PavoRet.h"
#include <cstring>
#include <map>

using namespace cmstest;
using namespace Pavo;

namespace {

class DecoderRequests : public RequestFixture {
protected:
    void SetUp() override
    {
        RequestFixture::SetUp();
        Quiet({"cuOption"});
        LogIn();
    }
};

// An option answer of the given parameters (elements in key order, as the server prints them).
std::string Option(const char* name, const std::map<std::string, std::string>& params)
{
    std::string s = std::string("<") + name + ">";
    for (const auto& p : params)
        s += "<" + p.first + ">" + p.second + "</" + p.first + ">";
    return s + "</" + name + ">";
}

const std::map<std::string, std::string> kStatus = {{"OutAlarmNum", "2"},
                                                    {"Record", "1"},
                                                    {"DeviceTime", "2026-12-28 20:00:00"},
                                                    {"Statu", "OK"},
                                                    {"DevId", "DEC1"},
                                                    {"Online", "1"},
                                                    {"OutAlarmChannID1", "A1"},
                                                    {"OutalarmStatus1", "on"}};

const std::map<std::string, std::string> kInfo = {
    {"SN", "SN-9"},      {"DevId", "DEC1"},     {"DevType", "decoder"}, {"Manufacturer", "Acme"}, {"Model", "D16"},
    {"Firmware", "3.2"}, {"ChanNum", "16"},     {"OutAlarmNum", "4"},   {"DiskNum", "0"},         {"DiskCapacity", "0"},
    {"DiskUsed", "0"},   {"DiskRemained", "0"}, {"Record", "0"}};

} // namespace

TEST_F(DecoderRequests, StatusAnswer)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<GetDecorderDeviceStatusInfoExMsg>(
        1112, [](GetDecorderDeviceStatusInfoExMsg& r) { strcpy(r.szDeviceId, "DEC1"); }, "cuOption",
        [&](const Request& r) { return Ok(r, Option("QueryDecoderStatus", kStatus)); }, sent, reply));
    EXPECT_EQ("<?xml version=\"1.0\"?>\n<QueryDecoderStatus>\n\t<DevId>DEC1</DevId>\n</QueryDecoderStatus>\n",
              sent.body);
    EXPECT_EQ(0u, sent.head.find("POST http://:0/cuOption HTTP/1.1\r\n")); // unaddressed
    EXPECT_EQ(0, reply.result);
    auto* r = dynamic_cast<GetDecorderDeviceStatusInfoExMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    EXPECT_STREQ("2", r->szAlarmNum);
    EXPECT_STREQ("1", r->szRecord);
    EXPECT_STREQ("2026-12-28 20:00:00", r->szDeviceTime);
    EXPECT_STREQ("OK", r->szStatus);
    EXPECT_STREQ("DEC1", r->szDevId);
    EXPECT_STREQ("1", r->szOnline);
    EXPECT_STREQ("A1", r->szAlarmId1);
    EXPECT_STREQ("on", r->szAlarmStatus1);
    EXPECT_STREQ("", r->szAlarmId2);
    EXPECT_STREQ("", r->szText);
}

TEST_F(DecoderRequests, MissingMandatoryKeys)
{
    struct Case {
        int cmd;
        const char* key;
        const char* text;
    } cases[] = {
        {1112, "OutAlarmNum", "GetParam AlarmNum is NULL"},   {1112, "Statu", "GetParam Status is NULL"},
        {1112, "Online", "GetParam Online is NULL"},          {1113, "Manufacturer", "GetParam Manu is NULL"},
        {1113, "ChanNum", "GetParam MaxCamera is NULL"},      {1113, "OutAlarmNum", "GetParam MaxAlarm is NULL"},
        {1113, "DiskCapacity", "GetParam DiskTotal is NULL"}, {1113, "DiskRemained", "GetParam DiskRemained is NULL"},
    };
    for (const Case& c : cases) {
        std::map<std::string, std::string> params = c.cmd == 1112 ? kStatus : kInfo;
        params.erase(c.key);
        const char* option = c.cmd == 1112 ? "QueryDecoderStatus" : "QueryDecoderSysInfo";
        Request sent;
        Seen reply;
        auto answer = [&](const Request& r) { return Ok(r, Option(option, params)); };
        bool replied = c.cmd == 1112
                           ? Exchange<GetDecorderDeviceStatusInfoExMsg>(
                                 1112, [](GetDecorderDeviceStatusInfoExMsg&) {}, "cuOption", answer, sent, reply)
                           : Exchange<GetDecorderDeviceInfoExMsg>(
                                 1113, [](GetDecorderDeviceInfoExMsg&) {}, "cuOption", answer, sent, reply);
        ASSERT_TRUE(replied) << c.key;
        EXPECT_EQ(PAVO_RET_DECODE_PDU_FAILED, reply.result) << c.key;
        auto* base = dynamic_cast<GBTBaseMsg*>(reply.record.get());
        ASSERT_NE(nullptr, base);
        EXPECT_STREQ(c.text, base->szText);
    }
}

TEST_F(DecoderRequests, SystemInformationAndRestart)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<GetDecorderDeviceInfoExMsg>(
        1113, [](GetDecorderDeviceInfoExMsg& r) { strcpy(r.szDeviceId, "DEC1"); }, "cuOption",
        [&](const Request& r) { return Ok(r, Option("QueryDecoderSysInfo", kInfo)); }, sent, reply));
    EXPECT_EQ("<?xml version=\"1.0\"?>\n<QueryDecoderSysInfo>\n\t<DevId>DEC1</DevId>\n</QueryDecoderSysInfo>\n",
              sent.body);
    EXPECT_EQ(0, reply.result);
    auto* r = dynamic_cast<GetDecorderDeviceInfoExMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    EXPECT_STREQ("SN-9", r->szSN);
    EXPECT_STREQ("Acme", r->szManu);
    EXPECT_STREQ("16", r->szMaxCamera);
    EXPECT_STREQ("4", r->szMaxAlarm);
    EXPECT_STREQ("", r->szEncode); // optional and absent
    EXPECT_STREQ("0", r->szRecord);

    ASSERT_TRUE(Exchange<DecorderDeviceRebootMsg>(
        1114, [](DecorderDeviceRebootMsg& q) { strcpy(q.szDeviceId, "DEC1"); }, "cuOption",
        [&](const Request& q) { return Ok(q, "<ReStartDecoderDevice/>"); }, sent, reply));
    EXPECT_EQ("<?xml version=\"1.0\"?>\n<ReStartDecoderDevice>\n\t<DevId>DEC1</DevId>\n</ReStartDecoderDevice>\n",
              sent.body);
    EXPECT_EQ(0, reply.result);
}
