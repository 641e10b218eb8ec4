// The PTZ strip under the task editor's preview, with the real PTZ component
// logged in to tolva-sim, which records the camera commands it receives.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "components/Ptz/CPtzInstance.h"
#include "components/TreeDataManager/TreeSharedState.h"
#include "sdk/Module/DMSClientMdl.h"
#include "sdk/Module/ServerMgrMdl.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "tests/components/LoginSimFixture.h"
#include "ui/VideoWnd/QBasePlayWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "ui/tvwall/QPtzCtrlerWgt.h"

using namespace Wyn;

namespace {

int g_argc = 1;
char g_name[] = "ui_tvwall_ptz";
char* g_argv[] = {g_name, nullptr};

class AppEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(g_argc, g_argv);
    }
    void TearDown() override { delete qApp; }
};
const auto* g_env = ::testing::AddGlobalTestEnvironment(new AppEnvironment);

const char* const kCam = "1000007$1$0$7";   // "Yard PTZ" of the demo organisation
const char* const kOther = "1000004$1$0$1"; // "Main Entrance"

// A preview whose window 0 shows a given camera.
class Preview : public QBasePlayWnd {
public:
    Preview() { CreateWnds(1); }
    void Show(const char* camera) { static_cast<RealWndInfo*>(Info(0))->strCameraId = QString::fromLatin1(camera); }

protected:
    BaseWndInfo* NewWndInfo() override { return new RealWndInfo; }
    int CopyWndInfo(BaseWndInfo* dst, const BaseWndInfo* src) const override
    {
        auto* d = dynamic_cast<RealWndInfo*>(dst);
        auto* s = dynamic_cast<const RealWndInfo*>(src);
        if (!d || !s)
            return -1;
        *d = *s;
        return 0;
    }
};

class StripSim : public logintest::LoginSimFixture {
protected:
    void SetUp() override
    {
        Pavo::RegisterServerMgrModule();
        ASSERT_NO_FATAL_FAILURE(StartAll());
        ASSERT_EQ(0, Login("s3cret"));
        ASSERT_TRUE(recorder.WaitText("Client Init OK", 60000));
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!Wyn::TreeShared::Parser() && std::chrono::steady_clock::now() < end)
            tree->WaitIdle(100);
        auto* mgr = dynamic_cast<Pavo::ServerMgrMdl*>(
            static_cast<Pavo::PavoEntityImpl*>(entity)->GetServerModule(Pavo::PAVO_MDL_SERVER_MGR));
        ASSERT_NE(nullptr, mgr);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                qbx::DRef<Pavo::ServerClientMdl> m = mgr->DmsModuleOf("dms-01");
                auto* dms = dynamic_cast<Pavo::DMSClientMdl*>(m.get());
                return dms && dms->IsLoggedIn("dms-01");
            },
            20000));
        ptz = holder.GetComponent();
        ASSERT_NE(nullptr, ptz);
        ptz->Init(entity);
        ASSERT_EQ(0, ptz->SetDeviceInfo(device));
        ASSERT_EQ(1, ptz->HasPtzRight(kCam));
        preview.Show(kCam);
        ASSERT_EQ(0, strip.SetPtzComponent(ptz, &preview));
        sim.command("ptz clear");
    }
    void TearDown() override
    {
        if (ptz)
            ptz->UnInit();
        logintest::LoginSimFixture::TearDown();
    }
    // The requests the simulator got, once at least n arrived and no more for a moment.
    std::vector<std::string> Requests(int n)
    {
        std::vector<std::string> out;
        // Fewer requests than n are reported to the caller's check.
        (void)QTest::qWaitFor([&] { return std::atoi(Count().c_str()) >= n; }, 10000);
        QTest::qWait(400);
        const int count = std::atoi(Count().c_str());
        for (int i = 0; i < count; ++i)
            out.push_back(sim.command("ptz get " + std::to_string(i)));
        return out;
    }
    std::string Count()
    {
        const std::string line = sim.command("ptz");
        const size_t at = line.find("count=");
        return at == std::string::npos ? "0" : line.substr(at + 6, line.find(' ', at + 6) - at - 6);
    }
    void Hold(const char* button, int ms, const std::function<void()>& during = nullptr)
    {
        QPushButton* b = strip.Button(button);
        ASSERT_NE(nullptr, b);
        QTest::mousePress(b, Qt::LeftButton);
        QTest::qWait(ms / 2);
        if (during)
            during();
        QTest::qWait(ms - ms / 2);
        QTest::mouseRelease(b, Qt::LeftButton);
    }
    static bool Has(const std::string& line, const std::string& part) { return line.find(part) != std::string::npos; }

    CPtzInstance holder;
    IPtzComponent* ptz = nullptr;
    Preview preview;
    QPtzCtrlerWgt strip;
};

TEST_F(StripSim, HoldingZoomInSendsAStartRepeatsAndAStop)
{
    Hold("m_pBtnZoomIn", 1000);
    EXPECT_FALSE(strip.IsRepeating());
    const std::vector<std::string> got = Requests(3);
    ASSERT_GE(got.size(), 4u) << "a start, repeats and a stop";
    // About five repeats in one second; a loaded machine may fire fewer.
    EXPECT_LE(got.size(), 8u);
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_TRUE(Has(got[i], " camera=1000007$7 ")) << got[i];
        EXPECT_TRUE(Has(got[i], i + 1 < got.size() ? "stop=0" : "stop=1")) << i << ": " << got[i];
    }
    auto command = [](const std::string& l) { return l.substr(l.find(" cu"), l.find(" stop=") - l.find(" cu")); };
    EXPECT_EQ(command(got.front()), command(got.back())) << "the same command starts and stops";
}

TEST_F(StripSim, IrisRepeatsAlternateStopAndStart)
{
    Hold("m_pBtnApertureOut", 900);
    const std::vector<std::string> got = Requests(4);
    ASSERT_GE(got.size(), 4u);
    EXPECT_TRUE(Has(got[0], "stop=0")) << got[0];
    for (size_t i = 1; i + 1 < got.size(); ++i)
        EXPECT_TRUE(Has(got[i], i % 2 == 1 ? "stop=1" : "stop=0")) << i << ": " << got[i];
    EXPECT_TRUE(Has(got.back(), "stop=1")) << got.back();
}

TEST_F(StripSim, ACameraChangeDuringTheHoldStillStopsTheFirstCamera)
{
    Hold("m_pBtnFocusIn", 800, [&] { preview.Show(kOther); });
    const std::vector<std::string> got = Requests(3);
    ASSERT_GE(got.size(), 3u);
    for (const std::string& g : got)
        EXPECT_TRUE(Has(g, " camera=1000007$7 ")) << g;
    EXPECT_TRUE(Has(got.back(), "stop=1")) << got.back();
    EXPECT_FALSE(strip.IsRepeating());
}

TEST_F(StripSim, NothingIsSentWithoutARecordOrBeforeTheComponentsAreAttached)
{
    QPtzCtrlerWgt bare;
    EXPECT_EQ(-1, bare.SetPtzComponent(ptz, nullptr));
    QTest::mousePress(bare.Button("m_pBtnZoomIn"), Qt::LeftButton);
    QTest::mouseRelease(bare.Button("m_pBtnZoomIn"), Qt::LeftButton);
    EXPECT_FALSE(bare.IsRepeating());
    QTest::qWait(400);
    EXPECT_EQ("0", Count());
}

} // namespace
