// Alarm-business, video-lock, domain, password and wall-recording requests:
// key=value bodies written out by hand, readers, and round trips.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../protocol_messages_requests/MessageTestKit.h"
#include "SsRoundTrip.h"
#include "protocol/messages/CFLCUChnAlarmTypeQuery.h"
#include "protocol/messages/CFLCUCustomerQuery.h"
#include "protocol/messages/CFLCUDomainStatus.h"
#include "protocol/messages/CFLCUUserPwdUpdate.h"
#include "protocol/messages/CFLCUVideoLock.h"
#include "protocol/messages/CFLCUVideoWallRecord.h"

namespace {

template <class M>
std::string body(M& m)
{
    return cutest::bodyOf(msgkit::encoded(m));
}

} // namespace

TEST(AlarmBusiness, RequestBodies)
{
    CFLCUQueryCustomerRequest customer;
    strcpy(customer.customerCode, "C7");
    customer.userId = 12;
    EXPECT_EQ("id=-1&customerCode=C7&userId=12", body(customer));

    CFLCUQueryContactRequest contact;
    strcpy(contact.customerId, "C8");
    EXPECT_EQ("id=-1&customerId=C8&userId=0", body(contact));

    CFLCUQueryVideoAlarmDeviceRequest device;
    strcpy(device.deviceId, "D1");
    device.userId = 3;
    EXPECT_EQ("id=-1&deviceId=D1&userId=3", body(device));

    CFLCUQueryDefendCustomerRequest defend;
    strcpy(defend.filter.orgCode, "001");
    defend.filter.beginTime = 1700000000123LL;
    defend.filter.endIndex = 20;
    EXPECT_EQ("defendFlag=-1&orgCode=001&customerCode=&customerType=0&beginTime=1700000000123&endTime=0&"
              "beginIndex=0&endIndex=20&userId=0",
              body(defend));

    CFLCUQueryOnlineCustomerRequest online;
    online.filter.flag = 1;
    online.filter.customerType = 2;
    EXPECT_EQ("onlinFlag=1&orgCode=&customerCode=&customerType=2&beginTime=0&endTime=0&beginIndex=0&"
              "endIndex=0&userId=0",
              body(online));

    CFLCU_VideoLockRequest lock;
    strcpy(lock.cameraId, "cam9");
    lock.opratorType = 1;
    EXPECT_EQ("cameraId=cam9&opratorType=1", body(lock));

    CFLVideoLockNotifyRequest notify;
    strcpy(notify.cameraId, "cam9");
    strcpy(notify.strMsg, "locked by a");
    EXPECT_EQ("cameraId=cam9&opratorType=0&strMsg=locked by a", body(notify));

    CFLCU_NotifyDomainStatusRequest domain;
    domain._domainID = 4;
    domain._status = 1;
    strcpy(domain.domainSN, "SN4");
    EXPECT_EQ("_domainID=4&_status=1&domainSN=SN4", body(domain));

    CFLCUUserPwdUpdateRequest pwd;
    strcpy(pwd.userId, "7");
    strcpy(pwd.oldPwd, "old");
    strcpy(pwd.newPwd, "new");
    EXPECT_EQ("userId=7&oldPwd=old&newPwd=new", body(pwd));

    CFLCUVideoWallRecordRequest wall;
    wall.recordFlag = 1;
    strcpy(wall.cameraId, "c1");
    strcpy(wall.devId, "d1");
    wall.type = 1;
    EXPECT_EQ("recordFlag=1&cameraId=c1&devId=d1&subStream=0&duration=0&type=1", body(wall));
}

TEST(AlarmBusiness, EmptyRequestsCarryOnlyUseless)
{
    CFLCUChnAlarmTypeQueryRequest types;
    EXPECT_EQ("useless=", body(types));
    CFLCUGetAllDomainInfoRequest domains;
    EXPECT_EQ("useless=", body(domains));
}

TEST(AlarmBusiness, ReadersBoundTextsAndKeepDefaultsOfMissingKeys)
{
    CFLCUUserPwdUpdateRequest in;
    std::string b = cutest::request("CU_UserPwdUpdate", "newPwd=" + std::string(80, 'n') + "&userId=5");
    ASSERT_LT(0, in.decode(b.data(), int(b.size())));
    EXPECT_STREQ("5", in.userId);
    EXPECT_EQ(49u, strlen(in.newPwd));
    EXPECT_STREQ("", in.oldPwd);

    CFLCUQueryCustomerRequest customer;
    b = cutest::request("CU_QueryCustomer", "customerCode=K");
    ASSERT_LT(0, customer.decode(b.data(), int(b.size())));
    EXPECT_EQ(-1, customer.id);
    EXPECT_STREQ("K", customer.customerCode);

    CFLCU_NotifyDomainStatusRequest domain;
    b = cutest::request("CU_NotifyDomainStatus", "_domainID=x&_status=2");
    domain._domainID = 9;
    ASSERT_LT(0, domain.decode(b.data(), int(b.size())));
    EXPECT_EQ(2, domain._status);
}

TEST(AlarmBusiness, TruncatedMessagesAreRefused)
{
    std::string b = cutest::request("CU_VideoLock", "cameraId=c&opratorType=1");
    CFLCU_VideoLockRequest lock;
    EXPECT_GT(0, lock.decode(b.data(), int(b.size()) - 5));
}

TEST(AlarmBusiness, RoundTrips)
{
    CFLCUQueryCustomerRequest a;
    sstest::roundTrip(a);
    CFLCUQueryContactRequest b;
    sstest::roundTrip(b);
    CFLCUQueryVideoAlarmDeviceRequest c;
    sstest::roundTrip(c);
    CFLCUQueryDefendCustomerRequest d;
    sstest::roundTrip(d);
    CFLCUQueryOnlineCustomerRequest e;
    sstest::roundTrip(e);
    CFLCU_VideoLockRequest f;
    sstest::roundTrip(f);
    CFLVideoLockNotifyRequest g;
    sstest::roundTrip(g);
    CFLCU_NotifyDomainStatusRequest h;
    sstest::roundTrip(h);
    CFLCUUserPwdUpdateRequest i;
    sstest::roundTrip(i);
    CFLCUVideoWallRecordRequest j;
    sstest::roundTrip(j);
}
