// Operations whose body no catalogue describes: each decodes into its own
// class, and a plain one sends again the bytes it received.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "../protocol_messages_requests/MessageTestKit.h"
#include "protocol/messages/CuOpaque.h"

namespace {

template <class M>
void ExpectOwnClass(const std::string& bytes, const char* op)
{
    int rc = 0;
    CFLMessage* m = cutest::receive(bytes, rc);
    ASSERT_NE(nullptr, m) << op << " rc " << rc;
    EXPECT_EQ(typeid(M), typeid(*m)) << op;
    m->release();
}

template <class M>
void ExpectSameBytesAgain(const std::string& bytes, const char* op)
{
    int rc = 0;
    CFLMessage* m = cutest::receive(bytes, rc);
    ASSERT_NE(nullptr, m) << op << " rc " << rc;
    M* own = dynamic_cast<M*>(m);
    ASSERT_NE(nullptr, own) << op;
    EXPECT_EQ(bytes, msgkit::encoded(*own)) << op;
    m->release();
}

} // namespace

TEST(OpaqueBody, PlainRequestsKeepTheirBodyAsItArrived)
{
    const std::string body = "a=1&b=<x>2</x>";
    ExpectSameBytesAgain<CFLFunVQDSDiagReport>(cutest::request("VQDSDiagReport", body), "VQDSDiagReport");
    ExpectSameBytesAgain<CFLCUSaveAllInterrogationInfoRequestEx>(cutest::request("saveInterrogationEx", body),
                                                                 "saveInterrogationEx");
    ExpectSameBytesAgain<CFLCUQueryInterrogationPersonInfoRequestEx>(cutest::request("QueryInterrogationEx", body),
                                                                     "QueryInterrogationEx");
    ExpectSameBytesAgain<CFLTyreAlarmRequest>(cutest::request("TyreAlarm", body), "TyreAlarm");
    ExpectSameBytesAgain<CFLAddTFZDeviceExRequset>(cutest::request("funAddTfzDeviceEx", body), "funAddTfzDeviceEx");
}

TEST(OpaqueBody, EveryOperationDecodesIntoItsNamedClass)
{
    const std::string body = "<Params/>";
    ExpectOwnClass<CFLCUSetFiberNetRequest>(cutest::request("cuSetFiberNet", body), "cuSetFiberNet");
    ExpectOwnClass<CFLDMSStartCatchPicRequest>(cutest::request("dms_StartCatchPic", body), "dms_StartCatchPic");
    ExpectOwnClass<CFLFunVQDSDiagReportResponse>(cutest::response("VQDSDiagReport", body), "VQDSDiagReport");
    ExpectOwnClass<CFLDMSStartCatchPicResponse>(cutest::response("dms_StartCatchPic", body), "dms_StartCatchPic");
    ExpectOwnClass<CFLCUSaveAllInterrogationInfoResponseEx>(cutest::response("saveInterrogationEx", body),
                                                            "saveInterrogationEx");
    ExpectOwnClass<CFLCUQueryInterrogationPersonInfoResponseEx>(cutest::response("QueryInterrogationEx", body),
                                                                "QueryInterrogationEx");
    ExpectOwnClass<CFLTyreAlarmResponse>(cutest::response("TyreAlarm", body), "TyreAlarm");
    ExpectOwnClass<CFLCUSetFiberNetResponse>(cutest::response("cuSetFiberNet", body), "cuSetFiberNet");
    ExpectOwnClass<CFLAddTFZDeviceExResponse>(cutest::response("funAddTfzDeviceEx", body), "funAddTfzDeviceEx");
}

TEST(OpaqueBody, ACutBodyIsRefused)
{
    int rc = 0;
    CFLMessage* m = cutest::receive(cutest::request("TyreAlarm", "abc", "application/octet-stream", 10), rc);
    EXPECT_EQ(nullptr, m) << rc;
    if (m)
        m->release();
}
