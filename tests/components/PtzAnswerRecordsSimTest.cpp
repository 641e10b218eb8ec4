// The device information and status answers of tolva-sim through the PTZ
// component to its listeners, as the live view's panel and fish-eye bridges
// register them: every record the component hands out is freed once all
// listeners have had it, and the bridges pass on copies that outlive it.
// The records are watched through this program's own operator delete.
#include <gtest/gtest.h>

// Before Qt's headers: it names a variable "slots".
#include "../sdk_module/CmsFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <vector>

#include "../sdk_module/ManualTimers.h"
#include "../sdk_module/SimProcess.h"
#include "../sdk_module/WaitUntil.h"
#include "PtzTestKit.h"
#include "components/Ptz/CPtzOperation.h"
#include "sdk/Module/DMSClientMdl.h"
#include "sdk/Module/ServerMgrMdl.h"
#include "sdk/Src/PavoFuncModules.h"
#include "ui/Ptz/QPtzListener.h"

namespace {

// Addresses handed to a listener and not freed since.
std::atomic<int> g_watching{0};
std::mutex g_liveMutex;
const void* g_live[64];
int g_liveCount = 0;

void Watch(const void* p)
{
    std::lock_guard<std::mutex> l(g_liveMutex);
    for (int i = 0; i < g_liveCount; ++i)
        if (g_live[i] == p)
            return;
    if (g_liveCount < 64)
        g_live[g_liveCount++] = p;
    g_watching.store(g_liveCount, std::memory_order_release);
}

void Forget(const void* p)
{
    if (!p || g_watching.load(std::memory_order_acquire) == 0)
        return;
    std::lock_guard<std::mutex> l(g_liveMutex);
    for (int i = 0; i < g_liveCount; ++i)
        if (g_live[i] == p) {
            g_live[i] = g_live[--g_liveCount];
            break;
        }
    g_watching.store(g_liveCount, std::memory_order_release);
}

int Live()
{
    std::lock_guard<std::mutex> l(g_liveMutex);
    return g_liveCount;
}

} // namespace

void* operator new(std::size_t n)
{
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept
{
    return std::malloc(n ? n : 1);
}
void operator delete(void* p) noexcept
{
    Forget(p);
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    Forget(p);
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept
{
    Forget(p);
    std::free(p);
}

using namespace cmstest;
using ptztest::ManualTime;
using ptztest::Recorder;

namespace {

// A listener that watches every record it is handed.
class WatchingRecorder : public Recorder {
public:
    int OnDeviceInfoResult(Wyn::DeviceInfoMsg_s* msg, int r) override
    {
        Watch(msg);
        return Recorder::OnDeviceInfoResult(msg, r);
    }
    int OnDeviceStatusInfoResult(Wyn::DeviceStatusInfoMsg_s* msg, int r) override
    {
        Watch(msg);
        return Recorder::OnDeviceStatusInfoResult(msg, r);
    }
};

// What a bridge passed on, as the user-interface thread receives it.
struct Passed {
    std::vector<std::string> infos;    // first, second and last text of each record
    std::vector<std::string> statuses; // first wide and last text
};

class PtzAnswerRecords : public CmsFixture {
protected:
    static void SetUpTestSuite()
    {
        Pavo::RegisterFuncModules();
        static int argc = 1;
        static char name[] = "test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }
    void RegisterMore() override { Pavo::RegisterServerMgrModule(); }
    void SetUp() override
    {
        CmsFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartSimWithDms(sim, timers));
        ptz = new Wyn::CPtzOperation(&time);
        ASSERT_EQ(0, ptz->Init(entity));
        ASSERT_EQ(0, ptz->AddListener(&rec, &ids[0]));
        // The panel's and the fish-eye page's bridges, each with its receiver.
        for (int i = 0; i < 2; ++i) {
            bridges[i] = std::make_unique<Wyn::QPtzListener>();
            Passed* to = &passed[i];
            QObject::connect(bridges[i].get(), &Wyn::QPtzListener::sgnDeviceInfoResult, &context,
                             [to](Wyn::DeviceInfoMsg_s m, int r) {
                                 to->infos.push_back(std::to_string(r) + " " + m.text[0] + " " + m.text[1] + " " +
                                                     m.text[13]);
                             });
            QObject::connect(bridges[i].get(), &Wyn::QPtzListener::sgnDeviceStatusInfoResult, &context,
                             [to](Wyn::DeviceStatusInfoMsg_s m, int r) {
                                 to->statuses.push_back(std::to_string(r) + " " + m.wide + " " + m.tail[7]);
                             });
            ASSERT_EQ(0, ptz->AddListener(bridges[i].get(), &ids[i + 1]));
        }
    }
    void TearDown() override
    {
        delete ptz;
        bridges[0].reset();
        bridges[1].reset();
        CmsFixture::TearDown();
        sim.Kill();
    }
    // The listener lines so far that start with prefix.
    size_t Heard(const std::string& prefix)
    {
        size_t n = 0;
        for (const std::string& l : rec.Lines())
            n += l.compare(0, prefix.size(), prefix) == 0;
        return n;
    }
    // Runs the event loop until pred holds or ms have passed.
    bool Until(const std::function<bool()>& pred, int ms = 10000)
    {
        QElapsedTimer t;
        t.start();
        while (!pred()) {
            if (t.elapsed() > ms)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }

    ManualTimers timers;
    SimProcess sim;
    ManualTime time;
    WatchingRecorder rec;
    QObject context;
    std::unique_ptr<Wyn::QPtzListener> bridges[2];
    Passed passed[2];
    Wyn::CPtzOperation* ptz = nullptr;
    int ids[3] = {};
};

} // namespace

TEST_F(PtzAnswerRecords, EveryAnswerRecordIsFreedAndTheBridgesPassOnCopies)
{
    // The serial number comes back from the server as it was asked for.
    std::string chinese;
    while (chinese.size() + 3 <= 255)
        chinese += "\xe6\xb5\x8b"; // 85 characters of three bytes
    const std::string largest = "18446744073709551615";
    Wyn::CPtzOperation* p = ptz;
    const struct Case {
        std::function<int()> call;
        bool status;
        std::string passedOn; // what both bridges pass on
    } cases[] = {
        {[p] { return p->GetDeviceInfo("1000001", "SN-1"); }, false, "0 1000001 SN-1 ON"},
        {[p] { return p->GetDeviceStatusInfo("1000001", "SN-1"); }, true, "0 2026-12-29T08:00:00 "},
        {[p, largest] { return p->GetDeviceInfo("1000001", largest.c_str()); }, false,
         "0 1000001 " + largest + " ON"},
        // Longer than the record's field: cut, never past it.
        {[p, chinese] { return p->GetDeviceInfo("1000001", chinese.c_str()); }, false, ""},
        {[p] { return p->GetDeviceInfo("1000001", ""); }, false, "0 1000001  ON"},
        // Refused: a failure with empty texts.
        {[p] { return p->GetDeviceInfo("9999999", "SN-1"); }, false, "failed   "},
        {[p] { return p->GetDeviceStatusInfo("9999999", "SN-1"); }, true, "failed  "},
    };
    for (const Case& c : cases) {
        const char* answer = c.status ? "DeviceStatus " : "DeviceInfo ";
        const size_t heard = Heard(answer);
        const size_t got[2] = {c.status ? passed[0].statuses.size() : passed[0].infos.size(),
                               c.status ? passed[1].statuses.size() : passed[1].infos.size()};
        ASSERT_GE(c.call(), 0) << c.passedOn;
        ASSERT_TRUE(WaitUntil([&] { return Heard(answer) > heard; })) << c.passedOn;
        // Handed to every listener, then freed by the component.
        EXPECT_TRUE(WaitUntil([] { return Live() == 0; })) << c.passedOn;
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(Until([&] {
                return (c.status ? passed[i].statuses.size() : passed[i].infos.size()) > got[i];
            })) << c.passedOn;
            std::string line = c.status ? passed[i].statuses.back() : passed[i].infos.back();
            if (line.compare(0, 2, "0 ") != 0)
                line = "failed" + line.substr(line.find(' '));
            if (!c.passedOn.empty()) {
                EXPECT_EQ(c.passedOn, line) << i;
                continue;
            }
            // The long name arrives cut to the record's 31 bytes, no more.
            const std::string sn = line.substr(std::strlen("0 1000001 "), line.size() - std::strlen("0 1000001  ON"));
            EXPECT_LE(sn.size(), 31u) << line;
            EXPECT_EQ(0, chinese.compare(0, sn.size(), sn)) << line;
        }
    }
    EXPECT_EQ(0, Live());
}
