#pragma once
// Fixtures of the video window tests on real streams: the test entity and the
// render component, with a live grid or a playback grid on top; the cameras'
// files are set by each test's own SetUp.
#include <QRect>
#include <gtest/gtest.h>

#include <string>

#include "FileTransit.h"
#include "PlayerTestKit.h"
#include "components/Playback/Playback.h"
#include "components/RealStream/RealStream.h"
#include "components/Render/Render.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/QTimePlayBackWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"

namespace vwtest {

// Gives the camera a ts file of one colour made by ffmpeg; false without the file.
inline bool ServeColour(const char* camera, const std::string& file, const char* colour)
{
    const std::string ts = comptest::MakeTs(file, colour, colour, 2.0);
    if (ts.empty())
        return false;
    comptest::FileTransit::SetSource(camera, {ts, 2.0});
    return true;
}

class RenderFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { playertest::EnsureApp(); }
    void SetUp() override
    {
        entity = comptest::NewTestEntity();
        ASSERT_NE(entity, nullptr);
        ASSERT_EQ(render.StartRender(), 0);
    }
    // Called by the subclasses once their window and component are gone.
    void TearDown() override
    {
        render.StopRender();
        comptest::ReleaseTestEntity(entity);
        comptest::FileTransit::ClearSources();
    }

    Pavo::IPavoEntity* entity = nullptr;
    Wyn::Render render;
};

// A shown 640x480 live grid of 64 windows on the live-stream component.
class LiveFixture : public RenderFixture {
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(live.Init(entity), 0);
        wnd = new Wyn::QRealMonitorWnd;
        wnd->resize(640, 480);
        wnd->show();
        ASSERT_EQ(wnd->CreateWnds(64), 0);
        ASSERT_EQ(wnd->SetStreamComponents(&live, &render), 0);
    }
    void TearDown() override
    {
        delete wnd;
        live.DetachComponent();
        RenderFixture::TearDown();
    }
    Wyn::RealWndInfo Record(int w)
    {
        Wyn::RealWndInfo info;
        wnd->GetWndInfo(w, &info);
        return info;
    }
    QColor CellColour(int w)
    {
        QRect r;
        wnd->GetWndRect(w, &r, nullptr);
        const QPointF c = QRectF(r).center();
        return playertest::Sample(wnd, c.x() / (wnd->width() - 1), c.y() / (wnd->height() - 1));
    }
    bool Shows(int w, const QColor& colour)
    {
        return playertest::WaitFor([&] { return playertest::Near(CellColour(w), colour); });
    }

    Wyn::RealStream live;
    Wyn::QRealMonitorWnd* wnd = nullptr;
};

// The playback component on the render component; the window is made by the test.
class PlaybackFixture : public RenderFixture {
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(playback.Init(entity, nullptr, 0), 0);
        playback.SetRenderComponent(&render);
    }
    void TearDown() override
    {
        delete wnd;
        playback.DetachComponent();
        RenderFixture::TearDown();
    }
    Wyn::BaseWndInfo Record(int w)
    {
        Wyn::BaseWndInfo info;
        wnd->GetWndInfo(w, &info);
        return info;
    }

    Wyn::Playback playback;
    Wyn::QTimePlayBackWnd* wnd = nullptr;
};

} // namespace vwtest
