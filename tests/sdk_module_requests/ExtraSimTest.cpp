// Extra requests against tolva-sim: all domains, users bound to a camera,
// a client message and its acknowledgement, sharing and withdrawing a live
// stream of a demo camera, menu tools and news.
#include "SimLoginFixture.h"
#include "sdk/Src/PavoRecordsShare.h"
#include "sdk/Src/PavoRet.h"

using namespace cmstest;
using namespace Pavo;

namespace {

class ExtraSim : public SimLoginFixture {};

} // namespace

TEST_F(ExtraSim, DomainsUsersAndMessages)
{
    Seen a;
    ASSERT_TRUE(Ask<GetAllDomainInfoMsg>(
        1504, [](GetAllDomainInfoMsg&) {}, a));
    ASSERT_EQ(0, a.result);
    GetAllDomainInfoMsg* d = dynamic_cast<GetAllDomainInfoMsg*>(a.record.get());
    ASSERT_EQ(1, d->domainCount);
    EXPECT_STREQ("Local domain", d->domains[0].name);
    EXPECT_STREQ("127.0.0.1", d->domains[0].ip);

    ASSERT_TRUE(Ask<GetUserCameraIdMsg>(
        1507, [](GetUserCameraIdMsg& r) { r.userId = 1; }, a));
    ASSERT_EQ(0, a.result);
    GetUserCameraIdMsg* u = dynamic_cast<GetUserCameraIdMsg*>(a.record.get());
    ASSERT_EQ(1, u->bandCount);
    EXPECT_STREQ("1000001$1", u->bands[0].cameraId);

    ASSERT_TRUE(Ask<ToCUMsg>(
        1509,
        [](ToCUMsg& r) {
            strcpy(r.from, "admin");
            strcpy(r.to, "guard");
            strcpy(r.messageName, "Chat");
            r.params.resize(1);
            strcpy(r.params[0].name, "text");
            strcpy(r.params[0].value, "gate 2 open");
            r.paramCount = 1;
        },
        a));
    ASSERT_EQ(0, a.result);
    ToCUMsg* cu = dynamic_cast<ToCUMsg*>(a.record.get());
    EXPECT_EQ(1, cu->direction);
    EXPECT_STREQ("ChatAck", cu->messageName);
    EXPECT_STREQ("guard", cu->from);
    EXPECT_STREQ("admin", cu->to);
}

TEST_F(ExtraSim, ShareAndWithdrawALiveStream)
{
    Seen a;
    auto fill = [](ShareRtspUrlMsg& r, int code, int key) {
        r._operateCode = code;
        r.sessionId = key;
        strcpy(r._fromCameraID, "admin");
        strcpy(r._toCameraID, "guard");
        strcpy(r._shareCameraID, "1000001$1$0$3");
    };
    ASSERT_TRUE(Ask<ShareRtspUrlMsg>(
        1511, [&](ShareRtspUrlMsg& r) { fill(r, 1, 0); }, a));
    ASSERT_EQ(0, a.result);
    int key = dynamic_cast<ShareRtspUrlMsg*>(a.record.get())->sessionId;
    EXPECT_GT(key, 0);
    ASSERT_TRUE(Ask<ShareRtspUrlMsg>(
        1511, [&](ShareRtspUrlMsg& r) { fill(r, 2, key); }, a));
    EXPECT_EQ(0, a.result);
    ASSERT_TRUE(Ask<ShareRtspUrlMsg>(
        1511, [&](ShareRtspUrlMsg& r) { fill(r, 2, key); }, a));
    EXPECT_EQ(-1, a.result);

    // A camera the server does not know: the stream request is refused.
    ASSERT_TRUE(Ask<ShareRtspUrlMsg>(
        1511,
        [&](ShareRtspUrlMsg& r) {
            fill(r, 1, 0);
            strcpy(r._shareCameraID, "9999999$1$0$1");
        },
        a));
    EXPECT_EQ(1000431, a.result);
}

TEST_F(ExtraSim, MenuToolsAndNews)
{
    Seen a;
    ASSERT_TRUE(Ask<GetMenuToolMsg>(
        1515, [](GetMenuToolMsg&) {}, a));
    ASSERT_EQ(0, a.result);
    GetMenuToolMsg* m = dynamic_cast<GetMenuToolMsg*>(a.record.get());
    EXPECT_EQ(2, m->menuCount);
    EXPECT_EQ(1, m->navigateCount);
    EXPECT_STREQ("Snapshot", m->menuTools[1].name);

    struct Case {
        int id;
        int count;
    } cases[] = {{-1, 2}, {2, 1}, {9, 0}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Ask<GetNewsMsg>(
            1516, [&](GetNewsMsg& r) { r.newsId = c.id; }, a));
        ASSERT_EQ(0, a.result);
        EXPECT_EQ(c.count, dynamic_cast<GetNewsMsg*>(a.record.get())->newsCount) << c.id;
    }
}
