// The map's live pop-up by itself: the components it needs, the step slider
// and its bubble, keys of the PTZ panel, and the 3D positioning values.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTranslator>

#include "../fakes/DeviceInfoFake.h"
#include "../fakes/PictureLook.h"
#include "../ui_alarmmanage/DetailFakes.h"
#include "../ui_ptz/PtzFakes.h"
#include "../ui_talk/TalkFakes.h"
#include "components/RealStream/IRealStreamComponent.h"
#include "sdk/Src/IPavoEntity.h"
#include "ui/Ptz/QPtzListener.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QSmartWndVideo.h"
#include "ui/VideoWnd/QTalkStreamListener.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "ui/emap/EmapCommands.h"
#include "ui/emap/QEmapCtrl.h"
#include "ui/emap/QRealPlayWnd.h"

#include <algorithm>

using namespace Wyn;

namespace {

// Stands for a component the call must not touch.
template <class T>
T* Untouched()
{
    static char storage;
    return reinterpret_cast<T*>(&storage);
}

TEST(EmapLivePopup, EveryOneOfTheElevenComponentsIsNeeded)
{
    for (int missing = 0; missing < 11; ++missing) {
        ptztest::FakePtz ptz;
        talktest::FakeTalk talk;
        QRealPlayWnd popup(1, 0, 0);
        auto pick = [&](int i, auto* real) { return i == missing ? nullptr : real; };
        const int result = popup.InitComponents(
            pick(0, Untouched<Pavo::IPavoEntity>()), pick(1, Untouched<IDeviceInfoComponent>()), pick(2, &ptz),
            pick(3, Untouched<IRealStreamComponent>()), pick(4, Untouched<IRenderComponent>()),
            pick(5, Untouched<IRecordAccessComponent>()), pick(6, Untouched<IClientInitComponent>()),
            pick(7, static_cast<ITalkStreamComponent*>(&talk)), pick(8, Untouched<IIvsDrawComponent>()),
            pick(9, Untouched<ISnapPic>()), pick(10, Untouched<IOprLogHandleComponent>()));
        EXPECT_EQ(result, -1) << missing;
        // Nothing kept: no listener registered, the log has no component.
        EXPECT_TRUE(ptz.listeners.empty()) << missing;
        EXPECT_EQ(talk.listener, nullptr) << missing;
        EXPECT_EQ(popup.WriteOperationLog("1$1$0$1", QStringLiteral("x")), -7001) << missing;
    }
}

TEST(EmapLivePopup, SiteOfARangeInItsCell)
{
    const QRect cell(0, 0, 100, 80); // x1 0, y1 0, x2 99, y2 79
    const struct {
        QRect cell;
        int left, top, right, bottom;
        int x, y, zoom;
    } cases[] = {
        {cell, 0, 0, 99, 79, 0, 0, 1},                             // the whole cell
        {cell, 99, 79, 0, 0, 0, 0, -1},                            // both pairs exchanged
        {cell, 99, 0, 0, 79, 0, 0, 1},                             // only left and right: the signs cancel
        {cell, 0, 79, 99, 0, 0, 0, -1},                            // only top and bottom: not negated
        {cell, 99, 79, 99, 79, 8192, 8192, 0},                     // the bottom right corner: 8192, no area
        {cell, 46, 0, 48, 79, -327, 0, 50},                        // -2 * 16384 / 100 = -327.68, cut toward zero
        {QRect(10, 20, 100, 80), 10, 20, 59, 59, -4096, -4096, 4}, // a cell that does not start at 0
    };
    for (const auto& c : cases) {
        const QRealPlayWnd::PtzSitePoint p = QRealPlayWnd::SiteOfRange(c.cell, c.left, c.top, c.right, c.bottom);
        EXPECT_EQ(p.x, c.x) << c.left << "," << c.top << "," << c.right << "," << c.bottom;
        EXPECT_EQ(p.y, c.y) << c.left << "," << c.top << "," << c.right << "," << c.bottom;
        EXPECT_EQ(p.zoom, c.zoom) << c.left << "," << c.top << "," << c.right << "," << c.bottom;
    }
    // Extreme coordinates compute without overflow.
    const QRealPlayWnd::PtzSitePoint far = QRealPlayWnd::SiteOfRange(cell, -2000000000, 0, 2000000000, 1);
    EXPECT_EQ(far.zoom, 0);
}

TEST(EmapLivePopup, StepOfAPressOnTheSlider)
{
    const struct {
        int x, value;
    } cases[] = {
        {84, 6}, // 3/4 of 112: 6.0
        {62, 4}, // 4.43
        {63, 4}, // 4.5 exactly is not rounded up
        {64, 5}, // 4.57
        {0, 0},  {112, 8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QRealPlayWnd::StepAt(c.x, 112, 8), c.value) << c.x;
    EXPECT_EQ(QRealPlayWnd::StepAt(5, 0, 8), 0);
}

struct PanelFixture : ::testing::Test {
    QRealPlayWnd popup{3, 10, 20};
    QSlider* slider = popup.findChild<QSlider*>(QStringLiteral("m_pSliderStep"));
    QLabel* tip = popup.StepTip();
    void SetUp() override
    {
        ASSERT_TRUE(slider && tip);
        popup.show();
        popup.SetPtzEnabled(true);
    }
};

// A double click fills the pop-up's screen; the next one puts it back at the
// place it was made at, not where it was dragged to.
TEST(EmapLivePopup, DoubleClickMaximisesAndRestoresToItsFirstPlace)
{
    QRealPlayWnd popup{5, 40, 50};
    popup.show();
    popup.move(120, 90);
    QTest::mouseDClick(&popup, Qt::LeftButton, Qt::NoModifier, QPoint(150, 3));
    EXPECT_EQ(popup.geometry(), popup.screen()->availableGeometry());
    QTest::mouseDClick(&popup, Qt::LeftButton, Qt::NoModifier, QPoint(150, 3));
    EXPECT_EQ(popup.geometry(), QRect(40, 50, 333, 336));
}

TEST_F(PanelFixture, BubbleShowsTheStepUnderTheSlider)
{
    EXPECT_EQ(tip->size(), QSize(0, 0));
    popup.ShowStepTip(5);
    EXPECT_EQ(tip->size(), QSize(16, 16));
    EXPECT_EQ(tip->pos(), slider->pos() + QPoint(0, 16));
    EXPECT_EQ(tip->text(), QStringLiteral("5"));
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(tip->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(tip->autoFillBackground());
    EXPECT_EQ(tip->alignment(), Qt::AlignCenter);
    for (int outside : {0, 9, -3}) {
        popup.ShowStepTip(5);
        popup.ShowStepTip(outside);
        EXPECT_EQ(tip->size(), QSize(0, 0)) << outside;
    }
    // Leaving the slider hides it, and the event goes no further.
    popup.ShowStepTip(3);
    QEvent leave(QEvent::HoverLeave);
    EXPECT_TRUE(popup.eventFilter(slider, &leave));
    EXPECT_EQ(tip->size(), QSize(0, 0));
}

TEST_F(PanelFixture, SliderPressesAndTheGridsStep)
{
    ASSERT_EQ(slider->width(), 112);
    auto press = [&](int x) {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(x, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        return popup.eventFilter(slider, &e);
    };
    EXPECT_FALSE(press(84));
    EXPECT_EQ(slider->value(), 6);
    EXPECT_FALSE(press(64));
    EXPECT_EQ(slider->value(), 5);
    // Outside the slider: consumed, the value stays.
    EXPECT_TRUE(press(-1));
    EXPECT_TRUE(press(113));
    EXPECT_EQ(slider->value(), 5);
    // A disabled slider takes nothing from the filter.
    popup.SetPtzEnabled(false);
    EXPECT_FALSE(press(84));
    EXPECT_EQ(slider->value(), 5);
    // The grid's step report moves the slider.
    popup.OnSetStepSlider(0, 7);
    EXPECT_EQ(slider->value(), 7);
}

TEST_F(PanelFixture, KeysOnThePanelGoToTheMapOrNowhere)
{
    QSignalSpy toMap(&popup, &QRealPlayWnd::SgnSendMessToMap);
    auto* left = popup.findChild<QPushButton*>(QStringLiteral("m_pBtnLeft"));
    ASSERT_TRUE(left);
    const struct {
        QObject* target;
        int key;
        int sent; // 0: nothing
    } cases[] = {
        {slider, Qt::Key_Up, 38}, {slider, Qt::Key_Down, 40}, {slider, Qt::Key_Left, 0},
        {left, Qt::Key_Down, 40}, {left, Qt::Key_Space, 0},
    };
    for (const auto& c : cases) {
        toMap.clear();
        const int before = slider->value();
        QKeyEvent e(QEvent::KeyPress, c.key, Qt::NoModifier);
        EXPECT_TRUE(popup.eventFilter(c.target, &e)) << c.key;
        EXPECT_EQ(slider->value(), before);
        ASSERT_EQ(toMap.size(), c.sent ? 1 : 0) << c.key;
        if (c.sent) {
            EXPECT_EQ(toMap[0][0].toInt(), c.sent);
        }
    }
}

TEST_F(PanelFixture, PositioningWithoutComponentsDoesNothing)
{
    auto* box = popup.findChild<QCheckBox*>(QStringLiteral("m_pChx3DSit"));
    ASSERT_TRUE(box);
    box->setChecked(true);
    popup.OnWndRangeSelect(0, 0, 0, 50, 50);
    popup.OnWndRangeSelect(9, 0, 0, 50, 50);
    popup.OnWndVideoClick(-1, 5, 5);
    popup.OnPtzStepStretch(3);
    EXPECT_EQ(tip->size(), QSize(0, 0));
}



// Streams asked of the live-stream component, by channel and window.
class LiveLog : public IRealStreamComponent {
public:
    int Init(Pavo::IPavoEntity*) override { return 0; }
    void DetachComponent() override {}
    int AddListen(IRealStreamListener*, int) override { return 0; }
    int DeleteListen(IRealStreamListener*, int) override { return 0; }
    int GetStream(const char* channel, int, Pavo::fPavoMediaDataCallBack, void*, int window, int) override
    {
        opened.push_back(std::string(channel) + "@" + std::to_string(window));
        return ++session;
    }
    int GetMulticastStream(const char* channel, int type, Pavo::fPavoMediaDataCallBack cb, void* user, int window,
                           int) override
    {
        return GetStream(channel, type, cb, user, window, 0);
    }
    int SetDefaultMediaTran(int, int) override { return 0; }
    void GetDefaultMediaTran(int*, int*) override {}
    int CloseStream(int) override { return 0; }
    int PauseStream(int) override { return 0; }
    int ResumeStream(int) override { return 0; }
    std::vector<std::string> opened;
    int session = 0;
};

class NoModules : public Pavo::IPavoEntity {
public:
    int32_t Init() override { return 0; }
    int32_t UnInit() override { return 0; }
    Pavo::IPavoFuncBase* GetFuncMdl(int32_t) override { return nullptr; }
    int32_t SetInitOptions(int32_t, int32_t, int32_t, int32_t) override { return 0; }
    void SetIgnoreOrgChange(bool) override {}
    int32_t SetDevInfoCompress(int32_t) override { return 0; }
    void SetPlainLoginAllowed(bool) override {}
    int32_t GetSequence() override { return 0; }
};

// Every channel belongs to an online camera of type 1 the operator may watch.
struct OpenOrg : DeviceInfoFake {
    int GetChnlDeviceInfo(const char*, DeviceInfo* out) override
    {
        out->strDeviceId = "cam";
        out->nType = 1;
        return 0;
    }
    bool IsRight(const char*, int, int) override { return true; }
    int GetDeviceStatus(const char*, int* out) override
    {
        *out = status;
        return 0;
    }
    int status = 1;
};

struct StreamFixture : ::testing::Test {
    NoModules entity;
    OpenOrg org;
    ptztest::FakePtz ptz;
    LiveLog live;
    alarmtest::RenderLog render;
    talktest::FakeTalk talk;
    ptztest::FakeOprLog log;
    QRealPlayWnd popup{4, 10, 20};
    void SetUp() override
    {
        ASSERT_EQ(popup.InitComponents(&entity, &org, &ptz, &live, &render, Untouched<IRecordAccessComponent>(),
                                       Untouched<IClientInitComponent>(), &talk, Untouched<IIvsDrawComponent>(),
                                       Untouched<ISnapPic>(), &log),
                  0);
    }
    void TearDown() override { popup.UnInit(); }
};

TEST_F(StreamFixture, TheListenersAndTheGridsClosedStreamReachTheirSlots)
{
    // Set up by InitComponents: each disconnect finds the connection it made.
    auto* ptzListener = popup.findChild<QPtzListener*>();
    auto* talkListener = popup.findChild<QTalkStreamListener*>();
    ASSERT_TRUE(ptzListener && talkListener);
    QRealMonitorWnd* grid = popup.VideoGrid();
    const struct {
        const char* name;
        bool connected;
    } cases[] = {
        {"close stream", QObject::disconnect(grid, &QRealMonitorWnd::sgnRealMonitorCloseStream, &popup,
                                             &QRealPlayWnd::OnCloseStreamResult)},
        {"start talk", QObject::disconnect(talkListener, &QTalkStreamListener::sgnStartTalkResult, &popup,
                                           &QRealPlayWnd::OnStartTalkResult)},
        {"stop talk", QObject::disconnect(talkListener, &QTalkStreamListener::sgnStopTalkResult, &popup,
                                          &QRealPlayWnd::OnStopTalkResult)},
        {"right grabbed", QObject::disconnect(ptzListener, &QPtzListener::sgnRightGrabed, &popup,
                                              &QRealPlayWnd::OnPtzRightGrabed)},
        {"presets", QObject::disconnect(ptzListener, &QPtzListener::sgnQueryPrePoint, &popup,
                                        &QRealPlayWnd::OnPtzQueryPrePoint)},
        {"cruises", QObject::disconnect(ptzListener, &QPtzListener::sgnQueryCruise, &popup,
                                        &QRealPlayWnd::OnPtzQueryCruise)},
        {"auto unlock", QObject::disconnect(ptzListener, &QPtzListener::sgnPtzAutoUnlock, &popup,
                                            &QRealPlayWnd::OnPtzAutuLock)},
        {"lock result", QObject::disconnect(ptzListener, &QPtzListener::sgnPtzLockResult, &popup,
                                            &QRealPlayWnd::OnPtzLockResult)},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(c.connected) << c.name;
}

TEST_F(StreamFixture, LinkedCamerasComeBackInTheirWindowsAfterTheServerReturns)
{
    ASSERT_GE(popup.OpenLinkVideo("host$3$0$1", {"c1$1$0$1", "c2$1$0$1", "c3$1$0$1"}), 0);
    EXPECT_EQ(live.opened, (std::vector<std::string>{"c1$1$0$1@0", "c2$1$0$1@1", "c3$1$0$1@2"}));
    EXPECT_EQ(popup.OnCmsOffline(), 0);
    live.opened.clear();
    popup.ReOpenVideo();
    EXPECT_EQ(live.opened, (std::vector<std::string>{"c1$1$0$1@0", "c2$1$0$1@1", "c3$1$0$1@2"}));
    EXPECT_TRUE(popup.IsPtzEnabled());

    // A pop-up of one channel reopens that channel in window 0.
    EMapOpenVideo one;
    one.channelId = "c9$1$0$1";
    popup.CloseAllVideo();
    ASSERT_GE(popup.OpenVideo(one), 0);
    EXPECT_EQ(popup.OnCmsOffline(), 0);
    live.opened.clear();
    popup.ReOpenVideo();
    EXPECT_EQ(live.opened, (std::vector<std::string>{"c9$1$0$1@0"}));
}

// A deleted device closes its windows; a device gone offline closes them with the grid's
// text and coming back reopens them; a change of rights closes everything and reopens the
// pop-up's own channel.
TEST_F(StreamFixture, DeviceDeletionStatusAndRightsChanges)
{
    ASSERT_GE(popup.OpenLinkVideo("host$3$0$1", {"c1$1$0$1", "c2$1$0$1", "c3$1$0$1"}), 0);
    QRealMonitorWnd* grid = popup.VideoGrid();
    const auto cameras = [&] {
        std::vector<std::string> ids;
        for (int i = 0; i < 3; ++i) {
            RealWndInfo info;
            grid->GetWndInfo(i, &info);
            ids.push_back(info.strCameraId.toStdString());
        }
        return ids;
    };
    EXPECT_EQ(popup.OnDeviceChange("c2", 3), 0); // neither deleted nor changed
    EXPECT_EQ(cameras(), (std::vector<std::string>{"c1$1$0$1", "c2$1$0$1", "c3$1$0$1"}));
    EXPECT_EQ(popup.OnDeviceChange("c2", 1), 0);
    EXPECT_EQ(cameras(), (std::vector<std::string>{"c1$1$0$1", "", "c3$1$0$1"}));

    const QString first = grid->SmartWnd()->Cell(0)->Text();
    for (int status : {0, 2}) {
        org.status = status;
        grid->SmartWnd()->SetWndText(2, QStringLiteral("playing"));
        EXPECT_EQ(popup.OnDeviceStatusChange("c3", 2), 0) << status; // not a device node
        EXPECT_EQ(grid->SmartWnd()->Cell(2)->Text(), QStringLiteral("playing")) << status;
        EXPECT_EQ(popup.OnDeviceStatusChange("c3", 1), 0) << status;
        EXPECT_EQ(grid->SmartWnd()->Cell(2)->Text(), QStringLiteral("Device is offline")) << status;
        EXPECT_EQ(grid->SmartWnd()->Cell(0)->Text(), first) << status;
    }
    org.status = 1;
    live.opened.clear();
    EXPECT_EQ(popup.OnDeviceStatusChange("c3", 1), 0);
    EXPECT_EQ(live.opened, (std::vector<std::string>{"c3$1$0$1@2"}));
    org.status = 5; // neither on- nor offline
    live.opened.clear();
    EXPECT_EQ(popup.OnDeviceStatusChange("c3", 1), 0);
    EXPECT_TRUE(live.opened.empty());

    // The pop-up of one channel: a rights change closes the grid and opens that channel again.
    popup.CloseAllVideo();
    EMapOpenVideo one;
    one.channelId = "c9$1$0$1";
    ASSERT_GE(popup.OpenVideo(one), 0);
    live.opened.clear();
    popup.OnGrantChange();
    EXPECT_EQ(live.opened.size(), 1u);
    EXPECT_EQ(live.opened.at(0).rfind("c9$1$0$1@", 0), 0u) << live.opened.at(0);

    // Released, it has no device information to ask a status from; the grid still closes.
    popup.UnInit();
    EXPECT_EQ(popup.OnDeviceStatusChange("c9", 1), -1);
    EXPECT_EQ(popup.OnDeviceStatusChange("c9", 2), -1);
    EXPECT_EQ(popup.OnDeviceChange("c9", 1), 0);
    EXPECT_EQ(popup.OnDeviceChange("c9", 2), 0);
    EXPECT_EQ(popup.OnCmsOffline(), 0);
}

namespace {

// Channels by id with their name and number; a channel's device is the id's first field.
struct ChannelsOrg : DeviceInfoFake {
    std::map<std::string, std::pair<std::string, int>> channels;
    bool right = true;
    int GetChnlDeviceInfo(const char* id, DeviceInfo* out) override
    {
        if (!channels.count(id))
            return -1;
        out->strDeviceId = std::string(id).substr(0, std::string(id).find('$'));
        out->nType = 7;
        return 0;
    }
    int GetChnlInfo(const char* id, ChannelInfo* out, int) override
    {
        const auto it = channels.find(id);
        if (it == channels.end())
            return -1;
        out->strChannelId = id;
        out->strName = it->second.first;
        out->nChannelIndex = it->second.second;
        return 0;
    }
    bool IsRight(const char*, int, int) override { return right; }
};

} // namespace

// A changed device (kind 2) is the pop-up's own: each window whose channel got another name
// or number opens it again in the same window, main stream, the device's type, rights checked.
// Another device's change and an unchanged channel leave the windows alone.
TEST(EmapLivePopup, AChangedDeviceOpensItsRenamedOrRenumberedChannelsAgain)
{
    NoModules entity;
    ChannelsOrg org;
    org.channels = {{"cam$1$0$1", {"Gate", 1}}, {"cam$1$0$2", {"Yard", 2}}, {"dog$1$0$1", {"Hall", 1}}};
    ptztest::FakePtz ptz;
    LiveLog live;
    alarmtest::RenderLog render;
    talktest::FakeTalk talk;
    ptztest::FakeOprLog log;
    QRealPlayWnd popup{4, 10, 20};
    ASSERT_EQ(popup.InitComponents(&entity, &org, &ptz, &live, &render, Untouched<IRecordAccessComponent>(),
                                   Untouched<IClientInitComponent>(), &talk, Untouched<IIvsDrawComponent>(),
                                   Untouched<ISnapPic>(), &log),
              0);
    QRealMonitorWnd* grid = popup.VideoGrid();
    EMapOpenVideo own;
    own.channelId = "cam$1$0$1";
    ASSERT_GE(popup.OpenVideo(own), 0);
    ASSERT_EQ(grid->OpenVideo(QStringLiteral("cam$1$0$2"), 2, 1, 1, 0), 0);
    ASSERT_EQ(grid->OpenVideo(QStringLiteral("dog$1$0$1"), 1, 1, 2, 0), 0);
    ASSERT_EQ(live.opened, (std::vector<std::string>{"cam$1$0$1@0", "cam$1$0$2@1", "dog$1$0$1@2"}));
    const auto info = [&](int i) {
        RealWndInfo r;
        grid->GetWndInfo(i, &r);
        return r;
    };
    live.opened.clear();

    org.channels["dog$1$0$1"].first = "Hall East";
    EXPECT_EQ(popup.OnDeviceChange("dog", 2), 0);
    EXPECT_TRUE(live.opened.empty()) << "not the pop-up's device";
    org.channels["dog$1$0$1"].first = "Hall";
    EXPECT_EQ(popup.OnDeviceChange("cam", 2), 0);
    EXPECT_TRUE(live.opened.empty()) << "nothing changed";

    org.channels["cam$1$0$1"].first = "Gate North";
    org.channels["cam$1$0$2"].second = 5;
    EXPECT_EQ(popup.OnDeviceChange("cam", 2), 0);
    EXPECT_EQ(live.opened, (std::vector<std::string>{"cam$1$0$1@0", "cam$1$0$2@1"}));
    EXPECT_EQ(info(0).strCompareName, QStringLiteral("Gate North"));
    EXPECT_EQ(info(1).nCompareNumber, 5);
    EXPECT_EQ(info(1).nStreamType, 1);
    EXPECT_EQ(info(1).nManufacturer, 7);
    EXPECT_EQ(info(2).strCameraId, QStringLiteral("dog$1$0$1"));

    // The right was taken meanwhile: the changed channel's window says so.
    live.opened.clear();
    org.right = false;
    org.channels["cam$1$0$2"].first = "Yard East";
    EXPECT_EQ(popup.OnDeviceChange("cam", 2), 0);
    EXPECT_TRUE(live.opened.empty());
    EXPECT_EQ(grid->SmartWnd()->Cell(1)->Text(), QStringLiteral("No device right"));
    EXPECT_EQ(info(0).strCameraId, QStringLiteral("cam$1$0$1"));
    popup.UnInit();
}

TEST_F(StreamFixture, AClickTakesTheSoundToTheClickedWindow)
{
    ASSERT_GE(popup.OpenLinkVideo("host$3$0$1", {"c1$1$0$1", "c2$1$0$1"}), 0);
    ASSERT_EQ(popup.VideoGrid()->OpenSound(0), 0);
    render.calls.clear();
    emit popup.VideoGrid()->sgnWndClick(1, 5, 5);
    EXPECT_NE(std::find(render.calls.begin(), render.calls.end(), "CloseSound"), render.calls.end());
    EXPECT_NE(std::find(render.calls.begin(), render.calls.end(), "OpenSound"), render.calls.end());
    RealWndInfo first, second;
    ASSERT_EQ(popup.VideoGrid()->GetWndInfo(0, &first), 0);
    ASSERT_EQ(popup.VideoGrid()->GetWndInfo(1, &second), 0);
    EXPECT_FALSE(first.bAudioOn);
    EXPECT_TRUE(second.bAudioOn);
}

// Mouse simulation switched on in the pop-up's panel: dragging in the picture
// steers the camera through the grid, and each move is in the operation log.
TEST_F(StreamFixture, MouseSimulationSteersTheCameraFromThePicture)
{
    popup.show();
    EMapOpenVideo one;
    one.channelId = "c9$1$0$1";
    ASSERT_GE(popup.OpenVideo(one), 0);
    auto* box = popup.findChild<QCheckBox*>(QStringLiteral("m_pChxMouseSim"));
    ASSERT_TRUE(box);
    box->setChecked(true);
    QSmartWnd* cells = popup.VideoGrid()->SmartWnd();
    const QRect cell = cells->WndRect(0);
    ASSERT_GE(cell.width(), 30);
    ASSERT_GE(cell.height(), 30);

    auto drag = [&] {
        ptz.Clear();
        log.records.clear();
        const QPoint corner = cell.topLeft() + QPoint(1, 1); // the left-up zone, at its edge
        QTest::mousePress(cells, Qt::LeftButton, Qt::NoModifier, corner);
        QTest::mouseRelease(cells, Qt::LeftButton, Qt::NoModifier, corner);
    };
    drag();
    QStringList moves;
    for (const QString& c : ptz.calls)
        if (c.startsWith(QLatin1String("ControlDirection")))
            moves << c;
    EXPECT_EQ(moves, (QStringList{QStringLiteral("ControlDirection(c9$1$0$1,5,0)"),
                                  QStringLiteral("ControlDirection(c9$1$0$1,5,1)")}));
    EXPECT_TRUE(ptz.calls.contains(QStringLiteral("SetStep(c9$1$0$1,8)")));
    ASSERT_EQ(log.records.size(), 2u);
    EXPECT_EQ(log.records[0].type, 4);
    EXPECT_EQ(log.records[0].camera, QStringLiteral("c9$1$0$1"));
    EXPECT_EQ(log.Texts(), (QStringList{QStringLiteral("Ptz Direction Operation:start leftup"),
                                        QStringLiteral("Ptz Direction Operation:stop leftup")}));

    // Without the PTZ right the camera is not moved and nothing is logged.
    ptz.right = -1;
    drag();
    for (const QString& c : ptz.calls)
        EXPECT_FALSE(c.startsWith(QLatin1String("ControlDirection")) || c.startsWith(QLatin1String("SetStep")))
            << c.toStdString();
    EXPECT_TRUE(log.records.empty());
}

} // namespace

namespace {

// A channel whose device is unknown, or known with the channel offline (working state 8).
struct RefusingOrg : DeviceInfoFake {
    bool known = false;
    int state = 0;
    int GetChnlDeviceInfo(const char*, DeviceInfo* out) override
    {
        if (!known)
            return -1;
        out->strDeviceId = "cam";
        out->nType = 1;
        return 0;
    }
    int GetChnlInfo(const char*, ChannelInfo* out, int) override
    {
        out->strName = "Gate West";
        return known ? 0 : -1;
    }
    int GetChnlAndDevName(const char*, std::string* channel, std::string* device) override
    {
        if (!known)
            return -1;
        *channel = "Gate West";
        *device = "cam";
        return 0;
    }
    int GetChnlStatus(const char*, int* flags) override
    {
        *flags = state;
        return 0;
    }
    bool IsRight(const char*, int, int) override { return true; }
};

} // namespace

// Every text shows its translation context.
class ContextTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* text, const char*, int) const override
    {
        return QString::fromLatin1(context) + QLatin1Char('|') + QString::fromUtf8(text);
    }
};

// The refusals, the close button and the server's loss speak in the form's context.
TEST(EmapLivePopupOpen, UnknownDeviceAndOfflineChannelAreRefusedInWindowZero)
{
    ContextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const struct {
        bool known;
        int state;
        const char* text;
        const char* title;
        size_t opened;
    } rows[] = {{false, 0, "get device info failed", "", 0u},
                {true, 8, "Device is offline", "Gate West", 0u},
                {true, 1, nullptr, "Gate West", 1u}};
    for (const auto& row : rows) {
        NoModules entity;
        RefusingOrg org;
        org.known = row.known;
        org.state = row.state;
        ptztest::FakePtz ptz;
        LiveLog live;
        alarmtest::RenderLog render;
        talktest::FakeTalk talk;
        ptztest::FakeOprLog log;
        QRealPlayWnd popup{4, 10, 20};
        ASSERT_EQ(popup.InitComponents(&entity, &org, &ptz, &live, &render, Untouched<IRecordAccessComponent>(),
                                       Untouched<IClientInitComponent>(), &talk, Untouched<IIvsDrawComponent>(),
                                       Untouched<ISnapPic>(), &log),
                  0);
        popup.resize(333, 336);
        EMapOpenVideo entry;
        entry.channelId = "cam$1$0$1";
        const int result = popup.OpenVideo(entry);
        EXPECT_EQ(result < 0, row.text != nullptr) << row.state;
        EXPECT_EQ(live.opened.size(), row.opened) << row.state;
        EXPECT_EQ(popup.Title(), QLatin1String(row.title)) << row.state;
        if (row.text) {
            auto* cell = popup.findChild<QSmartWndVideo*>();
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->Text(), QLatin1String("QRealPlayWnd|") + QLatin1String(row.text)) << row.state;
        }
        EXPECT_EQ(popup.findChild<QPushButton*>(QStringLiteral("m_btnClose"))->toolTip(),
                  QStringLiteral("QRealPlayWnd|Close"));
        EXPECT_EQ(popup.OnCmsOffline(), 0);
        const auto cells = popup.findChildren<QSmartWndVideo*>();
        ASSERT_GE(cells.size(), 4);
        for (QSmartWndVideo* cell : cells)
            EXPECT_EQ(cell->Text(), QStringLiteral("QRealPlayWnd|CMS is offLine"));
        popup.UnInit();
    }
    QCoreApplication::removeTranslator(&translator);
}

namespace {

// The layout named name among the pop-up's layouts.
QLayout* LayoutNamed(QWidget& w, const char* name)
{
    for (QLayout* l : w.findChildren<QLayout*>())
        if (l->objectName() == QLatin1String(name))
            return l;
    return nullptr;
}

} // namespace

// The PTZ row of the form: each tick box in a column of its own at the end of its
// row, an empty column between the rows and the step, as the form lays them out.
TEST(EmapLivePopup, TheFormsPtzRowHoldsItsColumnsByName)
{
    QRealPlayWnd popup{2, 10, 20};
    QLayout* box3D = LayoutNamed(popup, "verticalLayout_3");
    QLayout* boxMouse = LayoutNamed(popup, "verticalLayout_4");
    QLayout* checks = LayoutNamed(popup, "m_pChekBtnLayout");
    ASSERT_NE(nullptr, box3D);
    ASSERT_NE(nullptr, boxMouse);
    ASSERT_NE(nullptr, checks);
    EXPECT_NE(-1, box3D->indexOf(popup.findChild<QCheckBox*>(QStringLiteral("m_pChx3DSit"))));
    EXPECT_NE(-1, boxMouse->indexOf(popup.findChild<QCheckBox*>(QStringLiteral("m_pChxMouseSim"))));
    EXPECT_EQ(QMargins(0, 0, box3D->contentsMargins().right(), 1), box3D->contentsMargins());
    EXPECT_EQ(0, checks->count());
    QLayout* top = LayoutNamed(popup, "horizontalLayout");
    QLayout* bottom = LayoutNamed(popup, "horizontalLayout_2");
    QLayout* bar = LayoutNamed(popup, "horizontalLayout_3");
    ASSERT_TRUE(top && bottom && bar);
    EXPECT_EQ(top->count() - 1, top->indexOf(box3D));
    EXPECT_EQ(bottom->count() - 1, bottom->indexOf(boxMouse));
    const int rows = bar->indexOf(LayoutNamed(popup, "verticalLayout_2"));
    EXPECT_EQ(rows + 1, bar->indexOf(checks));
    EXPECT_EQ(rows + 2, bar->indexOf(LayoutNamed(popup, "verticalLayout")));
}

// The form's title, tool tips and step label are translated in the form's context.
TEST(EmapLivePopup, TheFormsTextsComeFromTheFormsContext)
{
    QTranslator zh;
    ASSERT_TRUE(zh.load(qEnvironmentVariable("TOLVA_BIN_DIR") + QStringLiteral("/Language/Language_zh/UiEmap_zh.qm")));
    QCoreApplication::installTranslator(&zh);
    {
        QRealPlayWnd popup{2, 10, 20};
        EXPECT_EQ(QStringLiteral("上"), popup.findChild<QPushButton*>(QStringLiteral("m_pBtnUp"))->toolTip());
        EXPECT_EQ(QCoreApplication::translate("QRealPlayWnd", "Step:"),
                  popup.findChild<QLabel*>(QStringLiteral("m_pLabelStep"))->text());
        EXPECT_NE(QStringLiteral("Step:"), popup.findChild<QLabel*>(QStringLiteral("m_pLabelStep"))->text());
        EXPECT_EQ(QCoreApplication::translate("QRealPlayWnd", "QRealPlayWnd"), popup.windowTitle());
        EXPECT_NE(QStringLiteral("QRealPlayWnd"), popup.windowTitle());
        // The map's title and its lock results stand in the map's form context.
        QEmapCtrl map;
        EXPECT_EQ(QCoreApplication::translate("QEmapCtrl", "QEmapCtrl"), map.windowTitle());
        EXPECT_NE(QStringLiteral("QEmapCtrl"), map.windowTitle());
        EXPECT_EQ(QCoreApplication::translate("QEmapCtrl", "Success to Lock Record"), QEmapCtrl::LockResult(1, 0));
        EXPECT_NE(QStringLiteral("Success to Lock Record"), QEmapCtrl::LockResult(1, 0));
    }
    QCoreApplication::removeTranslator(&zh);
}

// The PTZ panel draws the live view's PTZ pictures: each lens button its own picture (zoom, focus and
// iris apart, plus apart from minus), the 3D and mouse boxes a picture that changes when switched on.
TEST(EmapLivePopup, PtzPanelDrawsAPictureOnEveryButton)
{
    QRealPlayWnd popup{4, 10, 20};
    popup.show();
    popup.SetPtzEnabled(true);
    QTest::qWait(50);
    auto shot = [&](const char* name) {
        auto* w = popup.findChild<QWidget*>(QLatin1String(name));
        EXPECT_TRUE(w) << name;
        return w ? w->grab().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
    };
    const char* lens[] = {"m_pBtnZoomIn",  "m_pBtnZoomOut",    "m_pBtnFocusIn",
                          "m_pBtnFocusOut", "m_pBtnApertureIn", "m_pBtnApertureOut"};
    std::vector<QImage> drawn;
    for (const char* name : lens) {
        drawn.push_back(shot(name));
        EXPECT_GT(looktest::DrawnPixels(drawn.back()), 40) << name << ": more than a bare glyph";
    }
    for (size_t i = 0; i < drawn.size(); ++i)
        for (size_t j = i + 1; j < drawn.size(); ++j)
            EXPECT_NE(drawn[i], drawn[j]) << lens[i] << " looks like " << lens[j];
    drawn.front().save(QDir::temp().filePath(QStringLiteral("emap-ptz-zoomin.png")));
    for (const char* name : {"m_pBtnUp", "m_pBtnDown", "m_pBtnLeft", "m_pBtnRight"})
        EXPECT_GT(looktest::DrawnPixels(shot(name)), 15) << name;
    for (const char* name : {"m_pChx3DSit", "m_pChxMouseSim"}) {
        auto* box = popup.findChild<QCheckBox*>(QLatin1String(name));
        ASSERT_TRUE(box) << name;
        const QImage off = shot(name);
        EXPECT_GT(looktest::DrawnPixels(off), 30) << name << ": a picture, not an empty square";
        // Inside the indicator: a picture's strokes, where an empty square is one flat colour.
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect mark = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        EXPECT_GT(looktest::DrawnPixels(off.copy(mark.adjusted(3, 3, -3, -3))), 3) << name << ": nothing inside";
        box->setChecked(true);
        QTest::qWait(20);
        EXPECT_NE(off, shot(name)) << name << ": switched on shows the lit picture";
        box->setChecked(false);
    }
    popup.grab().save(QDir::temp().filePath(QStringLiteral("emap-live-ptz.png")));
}
