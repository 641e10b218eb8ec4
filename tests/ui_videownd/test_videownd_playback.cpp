// The playback window grid on recordings played by the components' file transit module.
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "FileTransit.h"
#include "PlayerTestKit.h"
#include "components/Playback/Playback.h"
#include "components/Render/Render.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/VideoWnd/QPBBtnMgr.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QSmartWndVideo.h"
#include "ui/VideoWnd/QTimePlayBackWnd.h"

using namespace Wyn;
using playertest::Near;
using playertest::Sample;
using playertest::WaitFor;

namespace {

const int64_t T0 = 1735700000;

class TimePlayWnd : public ::testing::Test {
protected:
    static void SetUpTestSuite() { playertest::EnsureApp(); }
    void SetUp() override
    {
        entity = comptest::NewTestEntity();
        ASSERT_NE(entity, nullptr);
        ASSERT_EQ(render.StartRender(), 0);
        ASSERT_EQ(playback.Init(entity, nullptr, 0), 0);
        playback.SetRenderComponent(&render);
        const std::string red = comptest::MakeTs("pb_red_2s", "red", "red", 2.0);
        const std::string blue = comptest::MakeTs("pb_blue_2s", "blue", "blue", 2.0);
        ASSERT_FALSE(red.empty() || blue.empty());
        comptest::FileTransit::SetSource("cam-red", {red, 2.0, T0, T0 + 2});
        comptest::FileTransit::SetSource("cam-blue", {blue, 2.0, T0, T0 + 2});
        wnd = new QTimePlayBackWnd(nullptr, 36);
        wnd->resize(640, 240);
        wnd->show();
        ASSERT_EQ(wnd->Init(&playback, &render), 0);
        ASSERT_EQ(wnd->SetSplitNum(4), 0);
        for (int i = 0; i < 2; ++i) {
            BaseWndInfo info;
            info.strChannelId = i == 0 ? "cam-red" : "cam-blue";
            info.nRecordSource = PLAYBACK_SOURCE_CENTRE;
            ASSERT_EQ(wnd->SetWndInfo(i, info), 0);
        }
    }
    void TearDown() override
    {
        delete wnd;
        playback.DetachComponent();
        render.StopRender();
        comptest::ReleaseTestEntity(entity);
        comptest::FileTransit::ClearSources();
    }
    BaseWndInfo Record(int w)
    {
        BaseWndInfo info;
        wnd->GetWndInfo(w, &info);
        return info;
    }
    bool Shows(int w, const QColor& colour)
    {
        return WaitFor([&] {
            QRect r;
            wnd->GetWndRect(w, &r, nullptr);
            return Near(Sample(wnd, (r.center().x()) / double(wnd->width() - 1),
                               (r.center().y() + 20) / double(wnd->height() - 1)),
                        colour);
        });
    }

    Pavo::IPavoEntity* entity = nullptr;
    Render render;
    Playback playback;
    QTimePlayBackWnd* wnd = nullptr;
};

} // namespace

TEST_F(TimePlayWnd, PlaysEachWindowsRecordingAndSteersIt)
{
    ASSERT_EQ(wnd->StartSinglePlay(0, T0, T0 + 2, 0), 0);
    ASSERT_EQ(wnd->StartSinglePlay(1, T0, T0 + 2, 0), 0);
    EXPECT_TRUE(Shows(0, QColor(255, 0, 0)));
    EXPECT_TRUE(Shows(1, QColor(0, 0, 255)));
    EXPECT_EQ(Record(0).nPlayState, 1);
    EXPECT_GE(Record(0).nSessionId, 0);
    EXPECT_GT(Record(0).nPort, 0);
    playertest::SaveScreen(wnd, "ui_videownd", "playback_2_of_4");

    struct Step {
        const char* what;
        std::function<int()> call;
        int result, state;
    };
    const Step steps[] = {
        {"pause", [&] { return wnd->PausePlay(0); }, 0, 2},
        {"pause again", [&] { return wnd->PausePlay(0); }, -1, 2},
        {"resume", [&] { return wnd->ResumePlay(0); }, 0, 1},
        {"resume playing", [&] { return wnd->ResumePlay(0); }, -1, 1},
        {"one frame", [&] { return wnd->PlayOneFrame(0); }, 0, 3},
        {"resume stepping", [&] { return wnd->ResumePlay(0); }, 0, 1},
        {"double speed", [&] { return wnd->SetPlaySpeed(0, 2048); }, 0, 1},
        {"speed too high", [&] { return wnd->SetPlaySpeed(0, 32768); }, -1, 1},
        {"speed zero", [&] { return wnd->SetPlaySpeed(0, 0); }, -1, 1},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(s.call(), s.result) << s.what;
        EXPECT_EQ(Record(0).nPlayState, s.state) << s.what;
    }
    EXPECT_EQ(Record(0).nSpeed, 2048);

    EXPECT_EQ(wnd->SetVolume(0, 5), 0);
    EXPECT_EQ(Record(0).nVolume, 65535);
    EXPECT_EQ(wnd->SetVolume(0, 6), -1);
    EXPECT_EQ(wnd->AudioSwitch(37, true), -1);
    EXPECT_EQ(wnd->AudioSwitch(2, true), 0); // idle window: nothing to sound

    // stopping keeps the sound wish and volume for the next play and resets the speed
    EXPECT_EQ(wnd->StopSinglePlay(0), 0);
    const BaseWndInfo stopped = Record(0);
    EXPECT_EQ(stopped.nPlayState, 0);
    EXPECT_EQ(stopped.nSessionId, -1);
    EXPECT_EQ(stopped.nPort, 0);
    EXPECT_EQ(stopped.nSpeed, 1024);
    EXPECT_EQ(stopped.nPendingVolume, 65535);
    EXPECT_EQ(stopped.strChannelId, "cam-red");
    EXPECT_EQ(wnd->StopSinglePlay(1, true), 0);
    EXPECT_EQ(wnd->SmartWnd()->Cell(1)->Text(), "No right to playback");
    EXPECT_EQ(wnd->PausePlay(0), -1);
}

TEST_F(TimePlayWnd, TheEndOfTheRecordingFinishesTheWindow)
{
    QSignalSpy finished(wnd, &QTimePlayBackWnd::sgnPlayFinish);
    ASSERT_EQ(wnd->StartSinglePlay(1, T0, T0 + 2, 0), 0);
    ASSERT_TRUE(WaitFor([&] { return finished.count() == 1; }, 15000));
    EXPECT_EQ(finished.at(0).at(0).toInt(), 1);
    EXPECT_EQ(Record(1).nPlayState, 0);
}

TEST_F(TimePlayWnd, BadWindowsAndChannelsFailCleanly)
{
    EXPECT_EQ(wnd->StartSinglePlay(36, T0, T0 + 2, 0), -7001);
    EXPECT_EQ(wnd->StartSinglePlay(2, T0, T0 + 2, 0), -1); // no channel in the window
    EXPECT_EQ(wnd->StartSinglePlay(0, T0 + 2, T0, 0), -1); // empty range
    BaseWndInfo info;
    info.strChannelId = "cam-red";
    EXPECT_EQ(wnd->PausePlay(40), -7001);
    EXPECT_EQ(wnd->SetTitleBtnEnabled(6, true), -1);
    EXPECT_EQ(wnd->SetTitleBtnEnabled(5, false), 0);
    EXPECT_EQ(wnd->SetSplitNum(64), -1); // more windows than records

    QTimePlayBackWnd bare(nullptr, 4);
    EXPECT_EQ(bare.Init(nullptr, &render), -1);
    EXPECT_EQ(bare.SetWndInfo(0, info), 0);
    EXPECT_EQ(bare.StartSinglePlay(0, T0, T0 + 2, 0), -1);
}

TEST_F(TimePlayWnd, TitleButtonsFocusTheirWindowAndReportTheButton)
{
    QSignalSpy clicked(wnd, &QTimePlayBackWnd::sgnWndBtnClicked);
    QSignalSpy focus(wnd, &QTimePlayBackWnd::sgnWndClick);
    QRect r;
    wnd->GetWndRect(3, &r, nullptr);
    QTest::mouseMove(wnd->SmartWnd(), r.center());
    QMouseEvent move(QEvent::MouseMove, r.center(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(wnd->SmartWnd(), &move);
    ASSERT_EQ(wnd->GetMouseInWnd(), 3);
    ASSERT_TRUE(wnd->TitleBar()->isVisible());
    EXPECT_EQ(wnd->TitleBar()->geometry().top(), r.top() + 2);
    auto* reverse = qobject_cast<QPushButton*>(wnd->TitleBar()->Button(QPBBtnMgr::BtnReverse));
    ASSERT_NE(reverse, nullptr);
    reverse->click();
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0), (QList<QVariant>{3, int(QPBBtnMgr::BtnReverse)}));
    EXPECT_EQ(wnd->SmartWnd()->GetFocusWnd(), 3);
    EXPECT_EQ(focus.count(), 1);
}

TEST_F(TimePlayWnd, HoverPreviewPlaysARowsRecordingInAnotherGridsCell)
{
    QSmartWnd preview;
    preview.resize(270, 180);
    preview.SetWndNum(1);
    preview.SetSplitNum(1);
    preview.show();
    const auto previewShows = [&](const QColor& colour) {
        return WaitFor([&] { return Near(Sample(&preview, 0.5, 0.5), colour); });
    };
    ASSERT_EQ(wnd->PlayBackPreview(T0, 0, preview.GetWndHandle(0)), 0);
    EXPECT_TRUE(wnd->IsPreviewing());
    EXPECT_TRUE(previewShows(QColor(255, 0, 0)));
    EXPECT_EQ(Record(0).nPlayState, 0); // the window itself does not play

    // a second preview replaces the first
    ASSERT_EQ(wnd->PlayBackPreview(T0, 1, preview.GetWndHandle(0)), 0);
    EXPECT_TRUE(previewShows(QColor(0, 0, 255)));
    wnd->CloseBackPreview();
    EXPECT_FALSE(wnd->IsPreviewing());
    wnd->CloseBackPreview();

    EXPECT_EQ(wnd->PlayBackPreview(T0, 40, preview.GetWndHandle(0)), -7001);
    EXPECT_EQ(wnd->PlayBackPreview(T0, 0, nullptr), -1);
    EXPECT_EQ(wnd->PlayBackPreview(T0, 2, preview.GetWndHandle(0)), -1); // no channel
    EXPECT_FALSE(wnd->IsPreviewing());
}
