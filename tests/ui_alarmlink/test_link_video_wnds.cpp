// The link video windows inside the alarm-linkage window: which window a
// linked camera takes, the split that widens to show it, locks, stay times
// and the screen-division lock.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "AlarmLinkFixture.h"
#include "components/RealStream/RealStream.h"
#include "components/Render/Render.h"
#include "tests/fakes/NullPtz.h"
#include "tests/fakes/BoxCloser.h"
#include "ui/AlarmLink/QAlarmLinkControlBtnDlg.h"
#include "ui/AlarmLink/QAlarmLinkCtrl.h"
#include "ui/AlarmLink/QAlarmLinkListShowDlg.h"
#include "ui/AlarmLink/QAlarmLinkRealMonitorWnd.h"
#include "ui/AlarmLink/QAlarmLinkVideoWndDlg.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/common/QSliderX.h"
#include "ui/VideoWnd/QSmartWnd.h"

namespace {

using linktest::Devices;
using Wyn::AlarmSource_t;

qint64 g_now = 1798500000;
qint64 Now()
{
    return g_now;
}

// Answers the next modal question with OK (true) or Cancel.
void AnswerNextQuestion(bool ok, int* asked)
{
    auto* t = new QTimer;
    QObject::connect(t, &QTimer::timeout, [t, ok, asked] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal)
            return;
        ++*asked;
        for (QPushButton* b : modal->findChildren<QPushButton*>())
            if (b->isVisible() && b->objectName() == (ok ? QLatin1String("m_btnOk") : QLatin1String("m_btnCancel"))) {
                b->click();
                t->deleteLater();
                return;
            }
        modal->reject();
        t->deleteLater();
    });
    t->start(50);
}

class LinkVideoWnds : public ::testing::Test {
protected:
    void SetUp() override
    {
        Wyn::SetAlarmLinkClock(&Now);
        g_now = 1798500000;
        window = std::make_unique<Wyn::QAlarmLinkCtrl>();
        window->VideoWnds()->Init(nullptr, nullptr, nullptr, nullptr, &devices, nullptr, nullptr);
        window->SourceList()->Init(&entity, &ptz, &devices);
        window->resize(908, 683);
        window->show();
        video = window->VideoWnds();
        buttons = window->ControlBtns();
    }
    void TearDown() override
    {
        window.reset();
        Wyn::SetAlarmLinkClock(nullptr);
    }
    // A camera of source n (type 3), opened with the stay time, in the window the dialog picks.
    void Open(int source, int camera, int stay = 10)
    {
        const std::string id = Devices::NoRightCamera(camera);
        video->OnOpenVideo(AlarmSource_t{"src-" + std::to_string(source), 3}, "Source", stay, id.c_str());
    }
    int WndOf(int camera) const
    {
        for (int w = 0; w < Wyn::QAlarmLinkVideoWndDlg::kWndCount; ++w)
            if (video->WndRecord(w).strCameraId == Devices::NoRightCamera(camera))
                return w;
        return -1;
    }

    Devices devices;
    linktest::Entity entity;
    linktest::Ptz ptz;
    std::unique_ptr<Wyn::QAlarmLinkCtrl> window;
    Wyn::QAlarmLinkVideoWndDlg* video = nullptr;
    Wyn::QAlarmLinkControlBtnDlg* buttons = nullptr;
};

TEST_F(LinkVideoWnds, SplitWidensThroughTheSliderToShowTheNewWindow)
{
    struct Case {
        int videos;
        int lastWnd;
        int split;
        int slider;
    };
    for (const Case& c : {Case{1, 0, 1, 0}, Case{2, 1, 4, 1}, Case{5, 4, 6, 2}, Case{7, 6, 8, 3}, Case{10, 9, 13, 5},
                          Case{17, 16, 20, 7}, Case{36, 35, 36, 9}}) {
        SetUp();
        for (int i = 1; i <= c.videos; ++i)
            Open(i, i);
        EXPECT_EQ(WndOf(c.videos), c.lastWnd) << c.videos;
        EXPECT_EQ(video->SplitCount(), c.split) << c.videos;
        EXPECT_EQ(buttons->Slider()->value(), c.slider) << c.videos;
        EXPECT_EQ(video->Grid()->GetSplitNum(), c.split) << c.videos;
        EXPECT_EQ(video->OpenCount(), c.videos);
        TearDown();
    }
}

TEST_F(LinkVideoWnds, LockedDivisionReusesTheOldestWindowOrTellsThereIsNone)
{
    for (int i = 1; i <= 4; ++i)
        Open(i, i);
    ASSERT_EQ(video->SplitCount(), 4);
    buttons->LockBox()->click();
    ASSERT_TRUE(video->IsScreenDivisionLocked());
    EXPECT_FALSE(buttons->Slider()->isEnabled());
    Open(5, 5);
    EXPECT_EQ(WndOf(5), 0);
    EXPECT_EQ(WndOf(1), -1);
    EXPECT_EQ(video->SplitCount(), 4);
    // Every window of the split locked, none outside it: nowhere to go.
    for (int w = 0; w < 4; ++w)
        video->OnLockStateChanged(w, true);
    EXPECT_TRUE(video->ReuseOrder().isEmpty());
    Open(6, 6);
    EXPECT_EQ(WndOf(6), -1);
    ASSERT_NE(video->Notice(), nullptr);
    EXPECT_TRUE(video->Notice()->isVisible());
    EXPECT_EQ(video->OpenCount(), 4);
}

TEST_F(LinkVideoWnds, StayTimeClosesUnlockedWindowsOnlyAndTellsTheSourceList)
{
    // Without right the stay time runs from the opening.
    Open(1, 1, 10);
    Open(2, 2, 10);
    video->OnLockStateChanged(1, true);
    EXPECT_EQ(video->WndRecord(1).nStayTime, 0);
    QStringList closed;
    QObject::connect(
        video, &Wyn::QAlarmLinkVideoWndDlg::sgnCloseLinkVideo, [&](const AlarmSource_t& s, const char* camera) {
            closed << QString::fromStdString(s.strAlarmSourceId) + QLatin1Char(' ') + QLatin1String(camera);
        });
    g_now += 9;
    video->OnTimer();
    EXPECT_EQ(closed.count(), 0);
    g_now += 1;
    video->OnTimer();
    ASSERT_EQ(closed, QStringList({QStringLiteral("src-1 d3$1$0$1")}));
    EXPECT_TRUE(video->WndRecord(0).strCameraId.empty());
    g_now += 3600;
    video->OnTimer();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(WndOf(2), 1);
    EXPECT_TRUE(video->TimerRunning());
    // The list's refresh restarts an unlocked window's stay time and makes it the newest.
    Open(3, 3, 10);
    Open(4, 4, 10);
    video->OnUpdateWndInfo(WndOf(3));
    EXPECT_EQ(video->WndRecord(WndOf(3)).nStartTime, g_now);
    EXPECT_EQ(video->ReuseOrder().back(), WndOf(3));
}

TEST_F(LinkVideoWnds, LockingTheDivisionWithVideosBeyondItAsksAndCancelUnchecksTheLock)
{
    for (int i = 1; i <= 5; ++i)
        Open(i, i);
    ASSERT_EQ(video->SplitCount(), 6);
    buttons->Slider()->setValue(1);
    ASSERT_EQ(video->SplitCount(), 4);
    int asked = 0;
    AnswerNextQuestion(false, &asked);
    buttons->LockBox()->click();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(buttons->LockBox()->isChecked());
    EXPECT_TRUE(buttons->Slider()->isEnabled());
    EXPECT_FALSE(video->IsScreenDivisionLocked());
    EXPECT_EQ(WndOf(5), 4);
    // OK closes the window beyond the split.
    AnswerNextQuestion(true, &asked);
    buttons->LockBox()->click();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(video->IsScreenDivisionLocked());
    EXPECT_EQ(WndOf(5), -1);
    EXPECT_EQ(video->OpenCount(), 4);
}

TEST_F(LinkVideoWnds, WindowLockButtonLocksTheOnlyWindowOfItsSource)
{
    Open(1, 1);
    QList<bool> lock;
    QObject::connect(video, &Wyn::QAlarmLinkVideoWndDlg::sgnUpdateSourceLock, [&](const AlarmSource_t& s, bool on) {
        EXPECT_EQ(s.strAlarmSourceId, "src-1");
        lock << on;
    });
    video->Grid()->SetFocusWnd(0);
    video->Grid()->ToggleFocusLock();
    ASSERT_EQ(lock, QList<bool>({true}));
    EXPECT_TRUE(video->WndRecord(0).bLock);
    video->Grid()->ToggleFocusLock();
    EXPECT_EQ(lock, QList<bool>({true, false}));
    EXPECT_FALSE(video->WndRecord(0).bLock);
}

TEST_F(LinkVideoWnds, BadIndicesAndUnknownCamerasChangeNothing)
{
    Open(1, 1);
    for (int w : {-1, 36, 64, 1000}) {
        video->OnListDlgCloseVideo(w);
        video->OnUpdateWndInfo(w);
        video->OnUpdateWndInfo(w, 5, 5);
        video->OnLockSwitchWnd(w, false);
        video->OnLockStateChanged(w, true);
        video->OnSetSelectWnd(w);
    }
    EXPECT_EQ(WndOf(1), 0);
    EXPECT_EQ(video->OpenCount(), 1);
    video->OnOpenVideo(AlarmSource_t{"src-9", 3}, "Source", 10, "nowhere$1$0$1");
    video->OnOpenVideo(AlarmSource_t{"src-9", 3}, "Source", 10, nullptr);
    EXPECT_EQ(video->OpenCount(), 1);
    EXPECT_TRUE(video->WndRecord(1).strCameraId.empty());
}

// Answers the questions that open one after the other, in order: OK (true) or
// Cancel; counts them.
class Answers {
public:
    explicit Answers(QList<bool> answers) : m_answers(std::move(answers))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!modal || !modal->isVisible() || modal->property("answered").toBool() || m_answers.isEmpty())
                return;
            modal->setProperty("answered", true);
            ++asked;
            const bool ok = m_answers.takeFirst();
            for (QPushButton* b : modal->findChildren<QPushButton*>())
                if (b->isVisible() && b->objectName() == (ok ? QLatin1String("m_btnOk") : QLatin1String("m_btnCancel")))
                    b->click();
        });
        m_timer.start(20);
    }
    int asked = 0;

private:
    QList<bool> m_answers;
    QTimer m_timer;
};

// Each playing window of the split asks once before the window closes; the
// first Cancel keeps every window. Past all questions every window closes and
// the source list hears of each of the 36.
TEST_F(LinkVideoWnds, ClosingAsksOncePerPlayingWindowAndCancelKeepsEverything)
{
    for (int i = 1; i <= 3; ++i)
        Open(i, i);
    ASSERT_EQ(video->SplitCount(), 4);
    for (int w = 0; w < 3; ++w) {
        Wyn::AlarmLinkWndInfo r;
        ASSERT_EQ(video->Grid()->GetWndInfo(w, &r), 0);
        r.nVideoState = Wyn::RealWndInfo::VideoShown;
        ASSERT_EQ(video->Grid()->SetWndInfo(w, &r), 0);
    }
    QStringList closed;
    QObject::connect(video, &Wyn::QAlarmLinkVideoWndDlg::sgnCloseLinkVideo,
                     [&](const AlarmSource_t&, const char* camera) { closed << QLatin1String(camera); });
    const struct {
        QList<bool> answers;
        int asked;
    } cancels[] = {{{false}, 1}, {{true, false}, 2}, {{true, true, false}, 3}};
    for (const auto& c : cancels) {
        Answers answers(c.answers);
        EXPECT_EQ(video->CanClose(), 1);
        EXPECT_EQ(answers.asked, c.asked);
        EXPECT_EQ(video->OpenCount(), 3);
        EXPECT_EQ(WndOf(3), 2);
        EXPECT_TRUE(closed.isEmpty());
    }
    Answers all({true, true, true, true});
    EXPECT_EQ(video->CanClose(), 0);
    EXPECT_EQ(all.asked, 3);
    EXPECT_EQ(video->OpenCount(), 0);
    EXPECT_EQ(WndOf(1), -1);
    ASSERT_EQ(closed.size(), Wyn::QAlarmLinkVideoWndDlg::kWndCount);
    EXPECT_EQ(closed.mid(0, 4),
              QStringList({QString::fromStdString(Devices::NoRightCamera(1)),
                           QString::fromStdString(Devices::NoRightCamera(2)),
                           QString::fromStdString(Devices::NoRightCamera(3)), QString()}));
    EXPECT_FALSE(video->TimerRunning());
}

// The talk button needs a focus window that shows a camera.
TEST_F(LinkVideoWnds, TalkButtonNeedsAFocusWindowWithAVideo)
{
    Open(1, 1);
    Open(2, 2);
    ASSERT_EQ(video->SplitCount(), 4);
    const struct {
        int focus;
        const char* text;
    } cases[] = {{-1, "Please select one window!"}, {3, "This window has no playing video!"}};
    for (const auto& c : cases) {
        ASSERT_EQ(video->Grid()->SetFocusWnd(c.focus), 0) << c.focus;
        testkit::BoxCloser closer;
        buttons->TalkBtn()->setEnabled(true);
        buttons->TalkBtn()->click();
        EXPECT_EQ(closer.texts, QStringList{QLatin1String(c.text)}) << c.focus;
    }
}

// A PTZ component that grants every camera.
class GrantingPtz : public NullPtz {
public:
    int HasPtzRight(const char*) override { return 1; }
};

// Init takes the entity's PTZ module and hands the grid the streams with the
// operation log, so a mouse-steered PTZ move in a link window is logged; without
// the operation log the grid takes none of the components.
TEST(LinkVideoWndsInit, TheGridLogsItsMousePtzMovesToTheOperationLog)
{
    Wyn::RealStream live;
    Wyn::Render render;
    Devices devices;
    linktest::Entity entity;
    linktest::OprLogNotes log;
    GrantingPtz ptz;
    {
        Wyn::QAlarmLinkVideoWndDlg bare;
        bare.Init(&entity, &live, &render, nullptr, &devices, nullptr, nullptr);
        EXPECT_EQ(bare.Grid()->OprLogComponent(), nullptr);
        EXPECT_EQ(bare.Grid()->DeviceInfoComponent(), nullptr);
        bare.UnInit();
    }
    Wyn::QAlarmLinkVideoWndDlg video;
    video.Init(&entity, &live, &render, nullptr, &devices, &log, nullptr);
    EXPECT_EQ(video.Grid()->OprLogComponent(), &log);
    EXPECT_EQ(video.Grid()->DeviceInfoComponent(), &devices);
    video.Grid()->SetPtzComponent(&ptz);
    Wyn::AlarmLinkWndInfo r;
    ASSERT_EQ(video.Grid()->GetWndInfo(0, &r), 0);
    r.strCameraId = QString::fromStdString(Devices::Camera(1));
    r.nVideoState = Wyn::RealWndInfo::VideoShown;
    ASSERT_EQ(video.Grid()->SetWndInfo(0, &r), 0);
    emit video.Grid()->SmartWnd()->sgnPtzMouseDirect(0, 1, 4);
    ASSERT_EQ(log.notes.size(), 1);
    EXPECT_TRUE(log.notes[0].startsWith(QStringLiteral("4 %1 Ptz Direction Operation:start ")
                                            .arg(QString::fromStdString(Devices::Camera(1)))))
        << log.notes[0].toStdString();
    video.UnInit();
}

} // namespace
