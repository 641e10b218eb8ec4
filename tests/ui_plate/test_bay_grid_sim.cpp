// The bay grid in a window under Xvfb, on the plate component logged in to
// tolva-sim: the demo plate channel's car shows in its bay.
// The fixture first: it names a variable "slots".
#include "../sdk_module_requests/SimLoginFixture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>

#include <gtest/gtest.h>

#include "components/ANPRMonitor/CANPRMonitorOperation.h"
#include "sdk/Module/PCSClientMdl.h"
#include "sdk/Src/PavoFuncModules.h"
#include "tests/fakes/DeviceInfoFake.h"
#include "tests/fakes/XvfbEnvironment.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QSmartWndVideo.h"
#include "ui/plate/QPicPlayWnd.h"

namespace {

const ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new testkit::XvfbEnvironment("ui_plate_grid", "1280x1024x24"));

struct Devices : Wyn::DeviceInfoFake {
    int GetBayChnlInfo(const char* id, Wyn::BayChannelInfo* out) override
    {
        out->strChannelId = id;
        out->strName = "Entry Lane";
        out->strDeviceId = "1000009";
        out->nChannelType = 3;
        out->nRights = 0x2000;
        return 0;
    }
    int GetDeviceStatus(const char*, int* out) override
    {
        *out = 1;
        return 0;
    }
};

bool Near(QRgb got, QRgb want)
{
    return std::abs(qRed(got) - qRed(want)) < 40 && std::abs(qGreen(got) - qGreen(want)) < 40 &&
           std::abs(qBlue(got) - qBlue(want)) < 40;
}

bool WaitFor(const std::function<bool()>& done, int ms = 30000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

class GridSimTest : public cmstest::SimLoginFixture {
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
        ASSERT_TRUE(cmstest::WaitUntil([&] { return pcs->IsLoggedIn(); }, 20000));
        ASSERT_EQ(0, anpr.Init(entity));
    }
    void TearDown() override
    {
        anpr.Close();
        cmstest::SimLoginFixture::TearDown();
    }
    // The colours at the centres of a cell's four quarters.
    std::vector<QRgb> Quarters(int cell)
    {
        const QImage image = grid->Cells()->Cell(cell)->grab().toImage();
        const int w = image.width(), h = image.height();
        return {image.pixel(w / 4, h / 4), image.pixel(3 * w / 4, h / 4), image.pixel(w / 4, 3 * h / 4)};
    }

    Wyn::CANPRMonitorOperation anpr;
    Devices devices;
    Wyn::QPicPlayWnd* grid = nullptr;
};

TEST_F(GridSimTest, TheDemoPlateChannelsCarShowsInItsBay)
{
    Wyn::QPicPlayWnd window;
    grid = &window;
    window.resize(1200, 900);
    window.show();
    ASSERT_EQ(0, window.SetComponents(&anpr, &devices, nullptr));
    ASSERT_EQ(0, window.SetSplitNum(36));
    ASSERT_EQ(0, window.OpenBay("1000009$1$0$1", "Entry Lane"));
    EXPECT_EQ(QString("Requesting ..."), window.Cells()->Cell(0)->Text());
    ASSERT_TRUE(WaitFor([&] { return window.Cells()->Cell(0)->PixmapCount() == 3; }));
    WaitFor([] { return false; }, 300);
    const std::vector<QRgb> colours = Quarters(0);
    EXPECT_TRUE(Near(colours[0], qRgb(0xD0, 0x20, 0x20))) << std::hex << colours[0];
    EXPECT_TRUE(Near(colours[1], qRgb(0x20, 0xB0, 0x40))) << std::hex << colours[1];
    EXPECT_TRUE(Near(colours[2], qRgb(0x20, 0x40, 0xD0))) << std::hex << colours[2];
    QDir().mkpath(QStringLiteral(TOLVA_SCREENS_DIR));
    EXPECT_TRUE(window.grab().save(QStringLiteral(TOLVA_SCREENS_DIR "/bays.png")));
    // Swapping the bay with a free cell moves its pictures.
    window.OnWndSwitched(0, 8);
    WaitFor([] { return false; }, 300);
    EXPECT_EQ(3, window.Cells()->Cell(8)->PixmapCount());
    const std::vector<QRgb> moved = Quarters(8);
    EXPECT_TRUE(Near(moved[0], qRgb(0xD0, 0x20, 0x20))) << std::hex << moved[0];
    EXPECT_TRUE(Near(moved[2], qRgb(0x20, 0x40, 0xD0))) << std::hex << moved[2];
    EXPECT_FALSE(Near(Quarters(0)[0], qRgb(0xD0, 0x20, 0x20)));
    window.CloseAllBays();
    window.UnInit();
}

} // namespace
