// Alarm-host customer requests of the central server client: the keys each
// sends, the two stages of the customer request (one reply, or a 1605
// notification for a named contact), the flags of the defended and online
// customer queries, and the re-deal time.
#include "RequestFixture.h"
#include "sdk/Src/PavoRecordsDevice.h"
#include "sdk/Src/PavoRet.h"
#include <cstring>

using namespace cmstest;
using namespace Pavo;

namespace {

class CustomerRequests : public RequestFixture {
protected:
    void SetUp() override
    {
        RequestFixture::SetUp();
        Quiet({"CU_ChnAlarmTypeQuery", "CU_QueryCustomer", "CU_QueryContact", "CU_QueryVideoAlarmDevice",
               "CU_QueryDefendCustomer", "CU_QueryOnlineCustomer", "CU_GeneralMessage"});
        LogIn();
        ASSERT_GT(ListenToCategoryOf(CustomerInfoNotifyMsg()), 1);
    }
    // Runs the two stages of a customer request for contact id contact.
    void TwoStages(const char* contact)
    {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(1604);
        CustomerInfoMsgEx* r = dynamic_cast<CustomerInfoMsgEx*>(msg->GetInnerMsg());
        ASSERT_NE(nullptr, r);
        strcpy(r->szCustomerCode, "C-77");
        strcpy(r->szUserId, contact);
        int customers = server.Count("CU_QueryCustomer"), contacts = server.Count("CU_QueryContact");
        ASSERT_EQ(0, msg->SendTo(replies.get(), cms, false));
        ASSERT_TRUE(server.WaitFor("CU_QueryCustomer", customers + 1, 5000));
        Request first = LastSeen("CU_QueryCustomer");
        EXPECT_EQ(std::string("id=") + contact + "&customerCode=C-77&userId=4001", first.body);
        server.SendRaw(Ok(first, "<customer name=\"Mill\"/>"));
        ASSERT_TRUE(server.WaitFor("CU_QueryContact", contacts + 1, 5000));
        Request second = LastSeen("CU_QueryContact");
        EXPECT_EQ(std::string("id=") + contact + "&customerId=C-77&userId=4001", second.body);
        server.SendRaw(Ok(second, "<contact tel=\"555\"/>"));
    }
};

} // namespace

TEST_F(CustomerRequests, ChannelAlarmTypes)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<ChnAlarmTypeQueryMsg>(
        1602, [](ChnAlarmTypeQueryMsg&) {}, "CU_ChnAlarmTypeQuery",
        [&](const Request& r) { return Ok(r, "<Types><T id=\"3\"/></Types>"); }, sent, reply));
    EXPECT_EQ("useless=", sent.body);
    EXPECT_EQ(0, reply.result);
    EXPECT_EQ("<Types><T id=\"3\"/></Types>", dynamic_cast<ChnAlarmTypeQueryMsg*>(reply.record.get())->strAnswer);
}

TEST_F(CustomerRequests, CustomerWithoutContactIsOneReply)
{
    size_t from = CallbackCount();
    TwoStages("-1");
    Seen done;
    ASSERT_TRUE(WaitCallback(1604, PAVO_KIND_RESPONSE, done, 5000, from));
    EXPECT_EQ(0, done.result);
    CustomerInfoMsgEx* r = dynamic_cast<CustomerInfoMsgEx*>(done.record.get());
    ASSERT_NE(nullptr, r);
    EXPECT_EQ("<customer name=\"Mill\"/>", r->strAnswer1);
    EXPECT_EQ("<contact tel=\"555\"/>", r->strAnswer2);
    Seen none;
    EXPECT_FALSE(WaitCallback(1605, PAVO_KIND_NOTIFY, none, 300, from));
}

TEST_F(CustomerRequests, NamedContactIsANotification)
{
    size_t from = CallbackCount();
    TwoStages("K9");
    Seen note;
    CustomerInfoNotifyMsg* n = Note<CustomerInfoNotifyMsg>(1605, from, note);
    ASSERT_NE(nullptr, n);
    EXPECT_EQ("<customer name=\"Mill\"/>", n->strText1);
    EXPECT_EQ("<contact tel=\"555\"/>", n->strText2);
    Seen none;
    EXPECT_FALSE(WaitCallback(1604, PAVO_KIND_RESPONSE, none, 300, from));
}

TEST_F(CustomerRequests, AlarmHostDevices)
{
    struct Case {
        const char* id;
        const char* sentId;
    } cases[] = {{"", "-1"}, {"U5", "U5"}};
    for (const Case& c : cases) {
        Request sent;
        Seen reply;
        ASSERT_TRUE(Exchange<VideoAlarmHostMsg>(
            1606,
            [&](VideoAlarmHostMsg& r) {
                strcpy(r.szUserId, c.id);
                strcpy(r.szDeviceId, "AH1");
            },
            "CU_QueryVideoAlarmDevice", [&](const Request& r) { return Ok(r, "<Devices/>"); }, sent, reply));
        EXPECT_EQ(std::string("id=") + c.sentId + "&deviceId=AH1&userId=4001", sent.body);
        EXPECT_EQ("<Devices/>", dynamic_cast<VideoAlarmHostMsg*>(reply.record.get())->strAnswer);
    }
}

TEST_F(CustomerRequests, DefendedAndOnlineFlags)
{
    struct Case {
        int cmd;
        int flag;
        const char* sent;
    } cases[] = {
        {1609, 2, "defendFlag=2"}, {1609, 0, "defendFlag=0"}, {1610, 2, "onlinFlag=-1"}, {1610, 1, "onlinFlag=1"}};
    const std::string rest = "&orgCode=001&customerCode=C-1&customerType=3&beginTime=5000000000&endTime=5000086400"
                             "&beginIndex=0&endIndex=19&userId=4001";
    for (const Case& c : cases) {
        auto fill = [&](CustomerQueryFields& q) {
            q.nFlag = c.flag;
            strcpy(q.szOrgCode, "001");
            strcpy(q.szCustomerCode, "C-1");
            q.nCustomerType = 3;
            q.nBeginTime = 5000000000ll;
            q.nEndTime = 5000086400ll;
            q.nBeginIndex = 0;
            q.nEndIndex = 19;
        };
        Request sent;
        Seen reply;
        auto answer = [&](const Request& r) { return Ok(r, "<List n=\"1\"/>"); };
        if (c.cmd == 1609) {
            ASSERT_TRUE(Exchange<DefendCustomerInfoMsg>(
                1609, [&](DefendCustomerInfoMsg& r) { fill(r); }, "CU_QueryDefendCustomer", answer, sent, reply));
            EXPECT_EQ("<List n=\"1\"/>", dynamic_cast<DefendCustomerInfoMsg*>(reply.record.get())->strAnswer);
        } else {
            ASSERT_TRUE(Exchange<OnlineCustomerInfoMsg>(
                1610, [&](OnlineCustomerInfoMsg& r) { fill(r); }, "CU_QueryOnlineCustomer", answer, sent, reply));
            EXPECT_EQ("<List n=\"1\"/>", dynamic_cast<OnlineCustomerInfoMsg*>(reply.record.get())->strAnswer);
        }
        EXPECT_EQ(c.sent + rest, sent.body);
        EXPECT_EQ(0, reply.result);
    }
}

TEST_F(CustomerRequests, ReDealTime)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<GetAlarmReDealTimeMsg>(
        1613, [](GetAlarmReDealTimeMsg&) {}, "CU_GeneralMessage",
        [&](const Request& r) {
            return Ok(r, "<?xml version=\"1.0\"?><body><_iParam1>0</_iParam1>"
                         "<_iParam2>0</_iParam2><_strMsg1>45</_strMsg1>"
                         "<_strMsg2></_strMsg2></body>");
        },
        sent, reply));
    EXPECT_EQ("_iParam1=0&_iParam2=0&_strMsg1=frozdu&_strMsg2=&_subType=0", sent.body);
    EXPECT_EQ(0, reply.result);
    EXPECT_EQ(45, dynamic_cast<GetAlarmReDealTimeMsg*>(reply.record.get())->nReDealTime);

    ASSERT_TRUE(Exchange<GetAlarmReDealTimeMsg>(
        1613, [](GetAlarmReDealTimeMsg&) {}, "CU_GeneralMessage", [&](const Request& r) { return Ok(r, "<body/>"); },
        sent, reply));
    EXPECT_EQ(30, dynamic_cast<GetAlarmReDealTimeMsg*>(reply.record.get())->nReDealTime);
}
