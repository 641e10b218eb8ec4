// The plate-monitor component on a real SDK entity logged in to tolva-sim:
// the demo plate channel's car sets come back as numbered records, and an
// entrance's car notices reach the notice listeners as copies.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "../sdk_module_requests/SimLoginFixture.h"
#include "components/ANPRMonitor/CANPRMonitor.h"
#include "components/ANPRMonitor/CANPRMonitorOperation.h"
#include "components/ANPRMonitor/ICCarPicInfo.h"
#include "components/ANPRMonitor/IANPRMonitorListener.h"
#include "components/ANPRMonitor/IBayNoticeListener.h"
#include "sdk/Module/PCSClientMdl.h"
#include "sdk/Src/PavoBay.h"
#include "sdk/Src/PavoFuncModules.h"
#include "sdk/Src/PavoRecordsBay.h"
#include "sdk/Src/PavoRecordsConfig.h"
#include "sdk/Src/PavoRecordsLink.h"
#include "sdk/Src/PavoRegistry.h"

namespace {

const char kPlateChannel[] = "1000009$1$0$1";

struct Car {
    int session;
    int number;
    std::string plate;
    int plateColor, speed, limit, violations, count;
    std::vector<std::string> pictures;
};

class Listener : public Wyn::IANPRMonitorListener {
public:
    int OnGetANPRMonitorResult(int result, long session, long filter) override
    {
        return Note(starts, {result, int(session), int(filter)});
    }
    int OnCloseANPRMonitorResult(int result, long session, long filter) override
    {
        return Note(stops, {result, int(session), int(filter)});
    }
    int OnANPRMonitorRtpState(int, long, long) override { return 0; }
    int OnPushANPRData(int session, const char*, Wyn::ICCarPicInfo* record) override
    {
        Car car;
        car.session = session;
        car.number = record->GetPicNo();
        record->Lock();
        const Wyn::CAR_INFO_T& info = record->GetCarInfo()->info;
        car.plate = Wyn::PlateText(info);
        car.plateColor = info.nPlateColor;
        car.speed = info.nSpeed;
        car.limit = info.nLimitSpeed;
        car.violations = info.nViolation;
        car.count = record->GetPicCount();
        for (const auto& p : record->GetPicList())
            car.pictures.push_back(p._buf);
        record->Unlock();
        record->Release();
        std::lock_guard<std::mutex> g(m);
        cars.push_back(car);
        cv.notify_all();
        return 1;
    }
    int OnPCSClose(int result) override { return Note(closes, {result}); }
    int OnPCSLogin(int result) override { return Note(logins, {result}); }
    int OnDpalarmNotify(void*) override { return 0; }
    int OnWantedNotify(void*) override { return 0; }
    int OnGetEmapIpAddress(char* address, int port) override
    {
        std::lock_guard<std::mutex> g(m);
        emaps.emplace_back(address, port);
        cv.notify_all();
        return 0;
    }
    size_t Count(const std::vector<std::vector<int>>& list)
    {
        std::lock_guard<std::mutex> g(m);
        return list.size();
    }

    template <class Pred>
    bool Wait(Pred pred, int ms = 30000)
    {
        std::unique_lock<std::mutex> g(m);
        return cv.wait_for(g, std::chrono::milliseconds(ms), [&] { return pred(); });
    }
    size_t Cars()
    {
        std::lock_guard<std::mutex> g(m);
        return cars.size();
    }

    std::mutex m;
    std::condition_variable cv;
    std::vector<std::vector<int>> starts, stops, closes, logins;
    std::vector<std::pair<std::string, int>> emaps;
    std::vector<Car> cars;

private:
    int Note(std::vector<std::vector<int>>& list, std::vector<int> v)
    {
        std::lock_guard<std::mutex> g(m);
        list.push_back(v);
        cv.notify_all();
        return 0;
    }
};

long ResidentKiB()
{
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.compare(0, 6, "VmRSS:") == 0)
            return std::stol(line.substr(6));
    return -1;
}

class AnprSimTest : public cmstest::SimLoginFixture {
protected:
    static void SetUpTestSuite() { Pavo::RegisterFuncModules(); }
    void RegisterMore() override { Pavo::RegisterPcsModule(); }
    void SetUp() override
    {
        cmstest::SimLoginFixture::SetUp();
        if (HasFatalFailure())
            return;
        LoadOrganisation();
        auto* pcs = dynamic_cast<Pavo::PCSClientMdl*>(entity->GetServerModule(Pavo::PAVO_MDL_PCS));
        ASSERT_NE(nullptr, pcs);
        ASSERT_TRUE(cmstest::WaitUntil([&] { return pcs->IsLoggedIn(); }, 20000));
        ASSERT_EQ(0, anpr.Init(entity));
        ASSERT_EQ(0, anpr.AddListener(&listener, -1));
    }
    void TearDown() override
    {
        anpr.Close();
        cmstest::SimLoginFixture::TearDown();
    }
    int Open()
    {
        const int session = anpr.GetANPRMonitor(kPlateChannel, "Entry Lane");
        EXPECT_GT(session, 0);
        EXPECT_TRUE(listener.Wait([&] { return !listener.starts.empty(); }));
        return session;
    }
    long PeerCount(const std::string& counter)
    {
        std::smatch match;
        const std::string line = sim.Command("peer pcs-01 status");
        return std::regex_search(line, match, std::regex(" " + counter + "=([0-9]+)")) ? std::stol(match[1]) : -1;
    }

    // Hands the engine an SDK answer as the SDK's callback does.
    void Deliver(Pavo::PavoCBMessage* msg)
    {
        Wyn::CANPRMonitor::SdkMsgCallBack(0, msg, anpr.Engine());
        msg->release();
    }
    template <class Msg>
    void Answer(int session, int result)
    {
        auto* msg = new Msg;
        msg->nSessionId = session;
        msg->nResult = result;
        Deliver(msg);
    }
    // Waits until the engine has handled everything delivered before: a login
    // answer queued behind it reaches the listener.
    void Drain()
    {
        const int mark = --m_mark;
        auto* login = new Pavo::PcsLoginMsg;
        login->nResult = mark;
        Deliver(login);
        ASSERT_TRUE(listener.Wait([&] {
            return std::find(listener.logins.begin(), listener.logins.end(), std::vector<int>{mark}) !=
                   listener.logins.end();
        }));
    }
    int m_mark = -1000;

    Wyn::CANPRMonitorOperation anpr;
    Listener listener;
};

TEST_F(AnprSimTest, CarSetsOfTheDemoPlateChannelArriveNumbered)
{
    EXPECT_EQ(-2, anpr.GetANPRMonitor("", "x"));
    const int session = Open();
    EXPECT_EQ((std::vector<int>{0, session, -1}), listener.starts[0]);
    ASSERT_TRUE(listener.Wait([&] { return listener.cars.size() >= 1; }));
    ASSERT_EQ(0, sim.Command("peer pcs-01 car-burst 5").compare(0, 2, "ok"));
    ASSERT_TRUE(listener.Wait([&] { return listener.cars.size() >= 6; }));
    std::lock_guard<std::mutex> g(listener.m);
    for (size_t i = 0; i < listener.cars.size(); ++i) {
        const Car& c = listener.cars[i];
        EXPECT_EQ(session, c.session);
        EXPECT_EQ(int(i), c.number);
        EXPECT_EQ("\xE4\xBA\xAC"
                  "A12345",
                  c.plate);
        EXPECT_EQ(1, c.plateColor);
        EXPECT_EQ(80, c.speed);
        EXPECT_EQ(60, c.limit);
        EXPECT_EQ(3, c.violations);
        EXPECT_EQ(3, c.count);
        ASSERT_EQ(3u, c.pictures.size());
        for (const std::string& p : c.pictures)
            EXPECT_EQ(0, p.compare(0, 2, "\xFF\xD8"));
    }
}

TEST_F(AnprSimTest, RequestWithoutChannelNameIsSentButMakesNoParser)
{
    EXPECT_EQ(-3, anpr.GetANPRMonitor(kPlateChannel, nullptr));
    // The request went out and its connection entry was queued: the start answer arrives.
    ASSERT_TRUE(listener.Wait([&] { return !listener.starts.empty(); }));
    EXPECT_EQ(0, listener.starts[0][0]);
    EXPECT_EQ(0u, anpr.Engine()->ParserCount());
}

TEST_F(AnprSimTest, StopAnswerDeletesTheParser)
{
    const int session = Open();
    ASSERT_TRUE(listener.Wait([&] { return listener.cars.size() >= 1; }));
    EXPECT_EQ(1u, anpr.Engine()->ParserCount());
    EXPECT_GT(anpr.CloseANPRMonitor(session), 0);
    ASSERT_TRUE(listener.Wait([&] { return !listener.stops.empty(); }));
    EXPECT_EQ((std::vector<int>{0, session, -1}), listener.stops[0]);
    EXPECT_EQ(0u, anpr.Engine()->ParserCount());
    EXPECT_EQ(-2, anpr.CloseANPRMonitor(-1));
}

TEST_F(AnprSimTest, FlushStoppedDropsSetsUntilTheNextRequest)
{
    Open();
    ASSERT_TRUE(listener.Wait([&] { return listener.cars.size() >= 1; }));
    anpr.SetFlushState(0x101); // the low byte only: 1
    const long sent = PeerCount("car-sets");
    sim.Command("peer pcs-01 car-burst 3");
    ASSERT_TRUE(cmstest::WaitUntil([&] { return PeerCount("car-sets") >= sent + 3; }, 20000));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(1u, listener.Cars());
}

TEST_F(AnprSimTest, OversizedSetsAreAbandonedWithinAMemoryBound)
{
    Open();
    ASSERT_TRUE(listener.Wait([&] { return listener.cars.size() >= 1; }));
    const long before = ResidentKiB();
    // A record announcing 1000 pictures, then a 64 MiB picture.
    ASSERT_EQ(0, sim.Command("peer pcs-01 car-pictures 1000 256 0").compare(0, 2, "ok"));
    sim.Command("peer pcs-01 car-burst 2");
    ASSERT_EQ(0, sim.Command("peer pcs-01 car-pictures 1 5000 67108864").compare(0, 2, "ok"));
    sim.Command("peer pcs-01 car-burst 1");
    ASSERT_EQ(0, sim.Command("peer pcs-01 car-pictures 3 256 0").compare(0, 2, "ok"));
    // The sound set after them still arrives, numbered next. The engine's queue is bounded
    // (1,024 messages): while a starved worker still holds the flood's chunks, the set is
    // refused with them, so it is sent again until one arrives.
    for (int attempt = 0; attempt < 4 && listener.Cars() < 2; ++attempt) {
        sim.Command("peer pcs-01 car-burst 1");
        listener.Wait([&] { return listener.cars.size() >= 2; }, 30000);
    }
    ASSERT_TRUE(listener.Wait([&] { return listener.cars.size() >= 2; }, 1000));
    EXPECT_EQ(2u, listener.Cars());
    EXPECT_EQ(1, listener.cars[1].number);
    const long after = ResidentKiB();
    // The reassembly buffer stops at its 16 MiB cap; queued payload copies come and go.
    EXPECT_LT(after - before, 160 * 1024) << before << " KiB before, " << after << " KiB after";
}

} // namespace

namespace {

TEST_F(AnprSimTest, LargePicturesInManyChunksArriveWhole)
{
    Open();
    ASSERT_TRUE(listener.Wait([&] { return listener.cars.size() >= 1; }));
    ASSERT_EQ(0, sim.Command("peer pcs-01 car-pictures 3 4096 102400").compare(0, 2, "ok"));
    sim.Command("peer pcs-01 car-burst 5");
    ASSERT_TRUE(listener.Wait([&] { return listener.cars.size() >= 6; }));
    std::lock_guard<std::mutex> g(listener.m);
    for (size_t i = 1; i < listener.cars.size(); ++i) {
        ASSERT_EQ(3u, listener.cars[i].pictures.size());
        for (const std::string& p : listener.cars[i].pictures)
            EXPECT_EQ(102400u, p.size());
    }
}

// Entrance notices as the listener sees them: channel, plate, owner, phone,
// alarm type, picture address; the notice kept (a reference taken) past the call.
class Notices : public Wyn::IBayNoticeListener {
public:
    ~Notices() override
    {
        for (Pavo::BayCarInfoNotifyMsg* n : kept)
            n->release();
    }
    void OnBayCarNotice(Pavo::BayCarInfoNotifyMsg* n) override
    {
        n->addref();
        std::lock_guard<std::mutex> g(m);
        kept.push_back(n);
        seen.push_back(std::string(n->strChnlNo) + " " + n->strPlateNumber + " " + n->strOwnerName + " " +
                       n->strOwnerTel + " " + std::to_string(n->nAlarmType) + " " + n->strCarImgUrl);
        cv.notify_all();
    }
    bool WaitCount(size_t count)
    {
        std::unique_lock<std::mutex> g(m);
        return cv.wait_for(g, std::chrono::seconds(20), [&] { return seen.size() >= count; });
    }
    std::mutex m;
    std::condition_variable cv;
    std::vector<std::string> seen;
    std::vector<Pavo::BayCarInfoNotifyMsg*> kept;
};

TEST_F(AnprSimTest, EntranceCarNoticesReachTheNoticeListenersAsCopies)
{
    Notices notices, gone;
    EXPECT_EQ(-1, anpr.AddBayNoticeListener(nullptr));
    ASSERT_EQ(0, anpr.AddBayNoticeListener(&notices));
    ASSERT_EQ(0, anpr.AddBayNoticeListener(&gone));
    ASSERT_EQ(0, anpr.DelBayNoticeListener(&gone));
    EXPECT_EQ(-1, anpr.DelBayNoticeListener(&gone));
    // Another notice of the bay module is no car notice.
    Pavo::QueryAllWindingMsg* winding = new Pavo::QueryAllWindingMsg;
    Wyn::CANPRMonitor::SdkMsgCallBack(0, winding, anpr.Engine());
    winding->release();
    ASSERT_EQ(0, sim.Command("peer pcs-01 entrance-car 1000018$1$0$1 A12345 Lee 13800000000 1 0").compare(0, 2, "ok"));
    ASSERT_EQ(0, sim.Command("peer pcs-01 entrance-car 1000018$1$0$2 B7 Kim 139 2 2").compare(0, 2, "ok"));
    ASSERT_TRUE(notices.WaitCount(2));
    std::lock_guard<std::mutex> g(notices.m);
    EXPECT_EQ((std::vector<std::string>{"1000018$1$0$1 A12345 Lee 13800000000 1 PTS:/pic/car_red.jpg",
                                        "1000018$1$0$2 B7 Kim 139 2 PTS:/pic/car_blue.jpg"}),
              notices.seen);
    EXPECT_TRUE(gone.seen.empty());
}

} // namespace

namespace {

// A bay module whose picture request returns only after the session's first chunk went
// to the component's data callback, and a while later: what a busy machine does to the
// caller between the request and its return, with the start answer and the car set
// sent as the session connects there already.
class LateReturningBay : public Pavo::PavoBay {
public:
    using Pavo::PavoBay::PavoBay;
    static Pavo::IPavoFuncBase* Create(Pavo::PavoEntityImpl* entity) { return new LateReturningBay(entity); }
    int StartPicMonitor(const char* cameraId, Pavo::fPavoMediaDataCallBack callback, void* user, int mode) override
    {
        {
            std::lock_guard<std::mutex> g(s_lock);
            s_callback = callback;
            s_user = user;
            s_chunks = 0;
        }
        const int session = Pavo::PavoBay::StartPicMonitor(cameraId, &Forward, nullptr, mode);
        std::unique_lock<std::mutex> g(s_lock);
        s_seen.wait_for(g, std::chrono::seconds(20), [] { return s_chunks > 0; });
        g.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        return session;
    }

private:
    static void Forward(int32_t session, int32_t sessionKind, const char* camera, int32_t kind,
                        const unsigned char* data, int32_t length, void*)
    {
        Pavo::fPavoMediaDataCallBack callback;
        void* user;
        {
            std::lock_guard<std::mutex> g(s_lock);
            callback = s_callback;
            user = s_user;
            ++s_chunks;
            s_seen.notify_all();
        }
        callback(session, sessionKind, camera, kind, data, length, user);
    }
    static std::mutex s_lock;
    static std::condition_variable s_seen;
    static Pavo::fPavoMediaDataCallBack s_callback;
    static void* s_user;
    static int s_chunks;
};

std::mutex LateReturningBay::s_lock;
std::condition_variable LateReturningBay::s_seen;
Pavo::fPavoMediaDataCallBack LateReturningBay::s_callback = nullptr;
void* LateReturningBay::s_user = nullptr;
int LateReturningBay::s_chunks = 0;

class AnprLateReturnTest : public AnprSimTest {
protected:
    void RegisterMore() override
    {
        AnprSimTest::RegisterMore();
        m_bay = Pavo::FindFuncModule(Pavo::PAVO_FUNC_BAY);
        Pavo::RegisterFuncModule(Pavo::PAVO_FUNC_BAY, &LateReturningBay::Create);
    }
    void TearDown() override
    {
        AnprSimTest::TearDown();
        Pavo::RegisterFuncModule(Pavo::PAVO_FUNC_BAY, m_bay);
    }
    Pavo::FuncModuleCreator m_bay = nullptr;
};

// The start answer and the set sent as the session connects are not lost when they are
// there before the request returns.
TEST_F(AnprLateReturnTest, TheFirstSetArrivingBeforeTheRequestReturnsReachesTheListener)
{
    const int session = Open();
    ASSERT_TRUE(listener.Wait([&] { return listener.cars.size() >= 1; }, 10000));
    std::lock_guard<std::mutex> g(listener.m);
    ASSERT_EQ(1u, listener.starts.size());
    EXPECT_EQ((std::vector<int>{0, session, -1}), listener.starts[0]);
    EXPECT_EQ(session, listener.cars[0].session);
    EXPECT_EQ(0, listener.cars[0].number);
    EXPECT_EQ(3u, listener.cars[0].pictures.size());
}

} // namespace

namespace {

// A refused start removes the session's entry: its later stop answer still
// deletes the parser but reaches no listener.
TEST_F(AnprSimTest, AFailedStartAnswerForgetsTheSession)
{
    const int session = Open();
    ASSERT_TRUE(listener.Wait([&] { return listener.cars.size() >= 1; }));
    EXPECT_EQ(1u, anpr.Engine()->ConnectionCount());
    Answer<Pavo::StartPicMonitorExMsg>(session, 7);
    ASSERT_TRUE(listener.Wait([&] { return listener.starts.size() >= 2; }));
    EXPECT_EQ((std::vector<int>{7, session, -1}), listener.starts[1]);
    ASSERT_NO_FATAL_FAILURE(Drain());
    EXPECT_EQ(0u, anpr.Engine()->ConnectionCount());
    EXPECT_EQ(1u, anpr.Engine()->ParserCount()); // kept until a stop answer
    Answer<Pavo::StopPicMonitorExMsg>(session, 0);
    ASSERT_NO_FATAL_FAILURE(Drain());
    EXPECT_EQ(0u, anpr.Engine()->ParserCount());
    EXPECT_TRUE(listener.stops.empty());
}

// A stop answer with an error deletes the parser and removes the entry; while
// an entry stays (a stop answered with success), a second stop answer is told.
TEST_F(AnprSimTest, StopAnswersDeleteTheParserWhateverTheirResult)
{
    const int session = Open();
    Answer<Pavo::StopPicMonitorExMsg>(session, 0);
    ASSERT_TRUE(listener.Wait([&] { return listener.stops.size() >= 1; }));
    Answer<Pavo::StopPicMonitorExMsg>(session, 3);
    ASSERT_TRUE(listener.Wait([&] { return listener.stops.size() >= 2; }));
    EXPECT_EQ((std::vector<int>{3, session, -1}), listener.stops[1]);
    EXPECT_EQ(0u, anpr.Engine()->ParserCount());
    EXPECT_EQ(0u, anpr.Engine()->ConnectionCount());
    Answer<Pavo::StopPicMonitorExMsg>(session, 0);
    ASSERT_NO_FATAL_FAILURE(Drain());
    EXPECT_EQ(2u, listener.Count(listener.stops));
}

// The picture server's link going down empties the connection table: answers
// about the sessions open then reach no listener.
TEST_F(AnprSimTest, TheLinkClosingForgetsTheOpenSessions)
{
    const int session = Open();
    ASSERT_TRUE(listener.Wait([&] { return listener.cars.size() >= 1; }));
    ASSERT_EQ(0, sim.Command("peer pcs-01 stop").compare(0, 2, "ok"));
    ASSERT_TRUE(listener.Wait([&] { return !listener.closes.empty(); }));
    EXPECT_EQ(0u, anpr.Engine()->ConnectionCount());
    Answer<Pavo::StartPicMonitorExMsg>(session, 0);
    Answer<Pavo::StopPicMonitorExMsg>(session, 0);
    ASSERT_NO_FATAL_FAILURE(Drain());
    EXPECT_EQ(1u, listener.Count(listener.starts));
    EXPECT_TRUE(listener.stops.empty());
    EXPECT_EQ(0u, anpr.Engine()->ParserCount());
}

// Only listeners registered with the filter -1 are told anything.
TEST_F(AnprSimTest, AListenerWithAnotherFilterHearsNothing)
{
    Listener other;
    ASSERT_EQ(0, anpr.AddListener(&other, 0));
    const int session = Open();
    ASSERT_TRUE(listener.Wait([&] { return listener.cars.size() >= 1; }));
    EXPECT_GT(anpr.CloseANPRMonitor(session), 0);
    ASSERT_TRUE(listener.Wait([&] { return !listener.stops.empty(); }));
    ASSERT_NO_FATAL_FAILURE(Drain());
    EXPECT_EQ(0, anpr.DelListener(&other, 0));
    std::lock_guard<std::mutex> g(other.m);
    EXPECT_TRUE(other.starts.empty());
    EXPECT_TRUE(other.stops.empty());
    EXPECT_TRUE(other.logins.empty());
    EXPECT_TRUE(other.cars.empty());
}

// The configuration answer of type 0 carries the map server's address: the
// listeners get it as sent, the component keeps at most 99 characters of it.
TEST_F(AnprSimTest, TheMapServerAddressComesWithTheTypeZeroConfiguration)
{
    // The answer to Init's own request, from tolva-sim.
    ASSERT_TRUE(listener.Wait([&] { return !listener.emaps.empty(); }));
    // Listeners are told before the address is kept: a later message marks the keeping done.
    ASSERT_NO_FATAL_FAILURE(Drain());
    char address[100] = {};
    int port = -1;
    EXPECT_EQ(0, anpr.GetEmapIpAddress(address, &port));
    EXPECT_STREQ("127.0.0.1", address);
    EXPECT_EQ(listener.emaps[0].second, port);
    EXPECT_GT(port, 0);

    struct Case {
        int type;
        std::string text;
        int port;
        std::string kept; // what GetEmapIpAddress gives afterwards
        int keptPort;
    } const cases[] = {
        {1, "10.9.9.9", 81, "127.0.0.1", port},
        {0, std::string(120, 'a'), 8080, std::string(99, 'a'), 8080},
        {0, "", -5, "", -5},
        {2, "10.1.1.1", 82, "", -5},
    };
    for (const Case& c : cases) {
        const size_t told = listener.emaps.size();
        auto* answer = new Pavo::GetConfigInfoMsg;
        answer->configType = c.type;
        memcpy(answer->configAddr, c.text.data(), c.text.size());
        answer->configPort = c.port;
        Deliver(answer);
        ASSERT_NO_FATAL_FAILURE(Drain());
        char got[100];
        memset(got, 0, sizeof got);
        EXPECT_EQ(0, anpr.GetEmapIpAddress(got, &port));
        EXPECT_EQ(c.kept, std::string(got)) << c.type << " " << c.text;
        EXPECT_EQ(c.keptPort, port) << c.type << " " << c.text;
        std::lock_guard<std::mutex> g(listener.m);
        ASSERT_EQ(told + (c.type == 0 ? 1 : 0), listener.emaps.size()) << c.type << " " << c.text;
        if (c.type == 0)
            EXPECT_EQ(std::make_pair(c.text, c.port), listener.emaps.back());
    }
}

} // namespace
