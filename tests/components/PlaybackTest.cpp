// Playback of recordings through the playback component into a render
// port: pause, step, resume, speeds, seek, the end of a playback, series
// play from one file to the next, and the play position of a file port.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <QThread>
#include <QWidget>

#include <cstring>
#include <mutex>
#include <vector>

#include "FileTransit.h"
#include "PlayerTestKit.h"
#include "components/Playback/Playback.h"
#include "components/Render/PlayerAX.h"
#include "components/Render/Render.h"
#include "player/CLumoPlayer.h"
#include "sdk/Src/PavoCmdIds.h"

using namespace comptest;
using namespace playertest;

namespace {

const int64_t T0 = 1735700000; // begin of the recorded range

// Plays the window's part: rebinds the port when the next file of a series plays.
class Window : public Wyn::IPlaybackListener {
public:
    int OnStreamRunState(int result, int cmd, uint32_t id, uint32_t session, Wyn::IPlaybackListener* l) override
    {
        EXPECT_EQ(this, l);
        std::lock_guard<std::mutex> g(lock);
        states.push_back({result, cmd, int(id), int(session)});
        return 0;
    }
    int OnCenterNextFilePlay(uint32_t id, uint32_t session, uint64_t begin, Wyn::IPlaybackListener* owner) override
    {
        EXPECT_EQ(this, owner);
        if (render) {
            render->RebindPortSession(port, int(session));
            render->ClearPortFileEnd(port);
        }
        std::lock_guard<std::mutex> g(lock);
        next.push_back({int(id), int(session), int64_t(begin)});
        return 0;
    }
    int OnRecordTagNotify(int, int, int, const char*, const char*, int, Wyn::IPlaybackListener*) override { return 0; }
    int OnGeneralJsonNotify(int, int, Wyn::IPlaybackListener*) override { return 0; }
    int OnLastPlaybackOver(uint32_t id, uint32_t session, int source, Wyn::IPlaybackListener*) override
    {
        std::lock_guard<std::mutex> g(lock);
        over.push_back({int(id), int(session), source});
        return 0;
    }
    bool HasState(int cmd, int id, int* result = nullptr)
    {
        std::lock_guard<std::mutex> g(lock);
        for (auto& s : states)
            if (s[1] == cmd && s[2] == id) {
                if (result)
                    *result = s[0];
                return true;
            }
        return false;
    }
    size_t NextCount()
    {
        std::lock_guard<std::mutex> g(lock);
        return next.size();
    }
    size_t OverCount()
    {
        std::lock_guard<std::mutex> g(lock);
        return over.size();
    }
    std::mutex lock;
    std::vector<std::vector<int>> states;
    struct Next {
        int id, session;
        int64_t begin;
    };
    std::vector<Next> next;
    std::vector<std::vector<int>> over;
    Wyn::IRenderComponent* render = nullptr;
    int port = 0;
};

class PlaybackTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApp(); }
    void SetUp() override
    {
        entity = NewTestEntity();
        ASSERT_NE(nullptr, entity);
        ASSERT_EQ(0, render.StartRender());
        ASSERT_EQ(0, playback.Init(entity, nullptr, 0));
        playback.SetRenderComponent(&render);
        ASSERT_EQ(0, playback.AddListen(&window, 0));
        widget.resize(320, 240);
        widget.show();
        ASSERT_EQ(0, render.CreatePort(2, &widget, &port, 0));
        window.render = &render;
        window.port = port;
    }
    void TearDown() override
    {
        playback.DeleteListen(&window);
        playback.DetachComponent();
        render.StopRender();
        ReleaseTestEntity(entity);
        FileTransit::ClearSources();
    }
    unsigned long long Drawn() { return render.GetPortPlayer(port)->Player()->stats().framesDrawn; }
    bool Shows(QColor left, QColor right)
    {
        return WaitFor(
            [&] { return Near(Sample(&widget, 0.25, 0.5), left) && Near(Sample(&widget, 0.75, 0.5), right); });
    }

    Pavo::IPavoEntity* entity = nullptr;
    Wyn::Render render;
    Wyn::Playback playback;
    Window window;
    QWidget widget;
    int port = 0;
};

TEST_F(PlaybackTest, ByTimePausesStepsChangesSpeedSeeksAndEnds)
{
    // 8 s long, so that the stream is still on when the seeks below come on a loaded machine.
    const std::string file = MakeTs("pb_red_blue_8s", "red", "blue", 8.0);
    ASSERT_FALSE(file.empty());
    FileSource src{file, 8.0, T0, T0 + 8};
    FileTransit::SetSource("cam-pb", src);
    const int id = playback.GetStreamByTime("cam-pb", Wyn::PLAYBACK_SOURCE_CENTRE, T0, T0 + 8, 1,
                                            render.GetDataCallback(), render.GetDataUser(), &window);
    ASSERT_GE(id, 0);
    const int session = playback.GetSessionId(id);
    ASSERT_GT(session, 0);
    ASSERT_EQ(0, render.BindPortSession(port, session));
    ASSERT_EQ(0, render.PlayPort(port));
    ASSERT_TRUE(WaitFor([&] { return window.HasState(Pavo::PAVO_CMD_VIDEO_RECEIVE_FIRST_DATA, id); }));
    int result = -1;
    ASSERT_TRUE(window.HasState(Pavo::PAVO_CMD_START_PB_BY_TIME_EX, id, &result));
    EXPECT_EQ(0, result);
    ASSERT_TRUE(Shows(QColor(255, 0, 0), QColor(0, 0, 255)));

    // The stream pauses and goes on at the source.
    ASSERT_EQ(0, playback.PauseStream(id));
    ASSERT_TRUE(WaitFor([&] { return FileTransit::Current()->Seen(Pavo::PAVO_CMD_PAUSE_PLAYBACK) == 1; }));
    ASSERT_EQ(0, playback.ContinueStream(id, 1.0f));
    ASSERT_TRUE(WaitFor([&] { return FileTransit::Current()->Seen(Pavo::PAVO_CMD_RESUME_PLAYBACK) == 1; }));
    // The port pauses while data keep coming; a step shows one more picture.
    ASSERT_EQ(0, render.PausePort(port));
    // A picture already on its way when the pause came may still be drawn; then the video thread waits.
    ASSERT_TRUE(WaitFor([&] { return render.GetPortPlayer(port)->Player()->stats().videoHeld; }));
    const unsigned long long paused = Drawn();
    QThread::msleep(300);
    EXPECT_EQ(paused, Drawn());
    ASSERT_EQ(0, render.StepPort(port));
    EXPECT_TRUE(WaitFor([&] { return Drawn() == paused + 1; })) << Drawn() - paused;
    ASSERT_EQ(0, render.ResumePlay(port));
    EXPECT_TRUE(WaitFor([&] { return Drawn() > paused + 2; }));

    const struct {
        float speed;
        int component, port;
    } speeds[] = {{0.25f, 0, 0},   {0.5f, 0, 0},           {2, 0, 0},     {4, 0, 0}, {8, 0, 0}, {16, 0, 0}, {1, 0, 0},
                  {32, -7001, -1}, {1.0f / 32, -7001, -1}, {0, -7001, -1}};
    for (const auto& s : speeds) {
        EXPECT_EQ(s.component, playback.SetStreamSpeed(id, s.speed)) << s.speed;
        EXPECT_EQ(s.port, render.SetPlaySpeed(port, s.speed)) << s.speed;
    }
    EXPECT_TRUE(WaitFor([&] { return FileTransit::Current()->Seen(Pavo::PAVO_CMD_SET_SPEED_PLAYBACK) == 7; }));

    // Seek inside the range: answered, the source goes on from the time asked and the port
    // plays on; outside: refused, nothing asked of the source.
    EXPECT_EQ(-7001, playback.SeekStream(id, T0 - 5));
    EXPECT_EQ(-7001, playback.SeekStream(id, T0 + 10));
    EXPECT_EQ(-1, FileTransit::Current()->SeekedTo(session));
    ASSERT_EQ(0, playback.SeekStream(id, T0 + 2));
    ASSERT_TRUE(WaitFor([&] { return window.HasState(Pavo::PAVO_CMD_SEEK_PLAYBACK, id, &result); }));
    EXPECT_EQ(0, result);
    EXPECT_EQ(T0 + 2, FileTransit::Current()->SeekedTo(session));
    ASSERT_EQ(0, playback.SeekStream(id, T0 + 1));
    EXPECT_TRUE(WaitFor([&] { return FileTransit::Current()->SeekedTo(session) == T0 + 1; }));
    // The port waits unbound for the seek's answer, which binds it again.
    int bound = 0;
    EXPECT_TRUE(WaitFor([&] { return render.GetPortBySession(session, &bound) == 0; }));
    EXPECT_EQ(port, bound);
    const unsigned long long afterSeek = Drawn();
    EXPECT_TRUE(WaitFor([&] { return Drawn() > afterSeek; }));

    // A by-time playback ends with the last-over report.
    ASSERT_TRUE(WaitFor([&] { return window.OverCount() == 1; }, 30000));
    EXPECT_EQ(Wyn::PLAYBACK_SOURCE_CENTRE, window.over[0][2]);
    EXPECT_EQ(0, playback.CloseStream(id));
    EXPECT_EQ(-7001, playback.CloseStream(id));
    EXPECT_TRUE(WaitFor([&] { return FileTransit::Current()->Running() == 0; }));
}

TEST_F(PlaybackTest, SeriesPlaysTheNextFileAndThenEnds)
{
    const std::string a = MakeTs("pb_red_blue_2s", "red", "blue", 2.0);
    const std::string b = MakeTs("pb_green_white_2s", "lime", "white", 2.0);
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    FileTransit::SetSource("fileA", {a, 2.0, T0, T0 + 2});
    FileTransit::SetSource("fileB", {b, 2.0, T0 + 2, T0 + 4});

    Wyn::QueryRecFileSet_t set;
    set.nListCount = 1;
    Wyn::RecordFileList list;
    strcpy(list.szChannelId, "cam-series");
    list.nResult = 0;
    const char* names[] = {"fileB", "fileA"}; // out of order on purpose
    for (int i = 0; i < 2; ++i) {
        Wyn::RecordFileItem f;
        f.byCode = 3;
        strcpy(f.szFileName, names[i]);
        f.nBeginTime = uint32_t(T0 + (i == 0 ? 2 : 0));
        f.nEndTime = f.nBeginTime + 2;
        list.items.push_back(f);
    }
    list.nCount = 2;
    set.lists.push_back(list);
    ASSERT_EQ(0, playback.SetCenterSeriesPlayFiles(&set));

    Pavo::PlaybackQueryParam param;
    strcpy(param.szFileName, "fileA");
    param.nBeginTime = T0;
    param.nEndTime = T0 + 2;
    const int id =
        playback.GetCenterStreamByFile("cam-series", param, render.GetDataCallback(), render.GetDataUser(), &window);
    ASSERT_GE(id, 0);
    ASSERT_EQ(0, render.BindPortSession(port, playback.GetSessionId(id)));
    ASSERT_EQ(0, render.PlayPort(port));
    ASSERT_TRUE(Shows(QColor(255, 0, 0), QColor(0, 0, 255)));
    ASSERT_TRUE(WaitFor([&] { return window.NextCount() == 1; }, 15000));
    EXPECT_EQ(id, window.next[0].id);
    EXPECT_EQ(T0 + 2, window.next[0].begin);
    EXPECT_EQ(window.next[0].session, playback.GetSessionId(id));
    ASSERT_TRUE(Shows(QColor(0, 255, 0), QColor(255, 255, 255)));
    SaveScreen(&widget, "components", "series_second_file");
    ASSERT_TRUE(WaitFor([&] { return window.OverCount() == 1; }, 15000));
    EXPECT_EQ(window.next[0].session, window.over[0][1]);
    EXPECT_EQ(1u, window.NextCount());
    EXPECT_EQ(0, playback.CloseStream(id));
}

TEST_F(PlaybackTest, AFastSourceIsHeldInsteadOfDropped)
{
    const std::string file = MakeTs("pb_red_blue_3s", "red", "blue", 3.0);
    // Ten times faster than it plays, into a queue of 20 pictures.
    FileTransit::SetSource("cam-fast", {file, 0.3, T0, T0 + 3});
    CLumoPlayer* player = render.GetPortPlayer(port)->Player();
    player->setQueueLimits(20, 8 << 20);
    ASSERT_EQ(LUMO_OK, player->openStream());
    const int id = playback.GetStreamByTime("cam-fast", Wyn::PLAYBACK_SOURCE_CENTRE, T0, T0 + 3, 1,
                                            render.GetDataCallback(), render.GetDataUser(), &window);
    ASSERT_GE(id, 0);
    ASSERT_EQ(0, render.BindPortSession(port, playback.GetSessionId(id)));
    ASSERT_EQ(0, render.PlayPort(port));
    ASSERT_TRUE(WaitFor([&] { return window.OverCount() == 1; }, 20000))
        << "paused " << FileTransit::Current()->Seen(Pavo::PAVO_CMD_PAUSE_PLAYBACK) << " resumed "
        << FileTransit::Current()->Seen(Pavo::PAVO_CMD_RESUME_PLAYBACK) << " decoded " << player->stats().framesDecoded
        << " dropped " << player->stats().framesDropped;
    ASSERT_EQ(0, render.SetPortInputEnd(port));
    // Everything that reached the port is decoded (data before the port was bound never reach it).
    EXPECT_TRUE(WaitFor([&] { return player->stats().framesDecoded == player->stats().framesIn; }, 20000))
        << player->stats().framesDecoded << " of " << player->stats().framesIn;
    EXPECT_GE(player->stats().framesIn, 60u);
    EXPECT_EQ(0u, player->stats().framesDropped);
    EXPECT_GE(FileTransit::Current()->Seen(Pavo::PAVO_CMD_PAUSE_PLAYBACK), 1);
    EXPECT_GE(FileTransit::Current()->Seen(Pavo::PAVO_CMD_RESUME_PLAYBACK), 1);
    EXPECT_EQ(0, playback.CloseStream(id));
}

TEST_F(PlaybackTest, PlayPositionOfAFilePort)
{
    const std::string file = MakeTs("pb_red_blue_3s", "red", "blue", 3.0);
    Wyn::Render idle;
    EXPECT_FLOAT_EQ(1.0f, idle.GetPlayPos(port));
    EXPECT_EQ(-1, idle.SetPlayPos(port, 0.5f));
    EXPECT_FLOAT_EQ(5.0f, render.GetPlayPos(Wyn::RENDER_PORT_LAST + 1));
    ASSERT_EQ(0, render.OpenPortFile(port, file.c_str()));
    ASSERT_EQ(0, render.PlayPort(port));
    ASSERT_TRUE(Shows(QColor(255, 0, 0), QColor(0, 0, 255)));
    const struct {
        float pos;
        int rc;
    } table[] = {{0.0f, 0}, {0.5f, 0}, {1.0f, 0}, {-0.005f, 0}, {1.005f, 0}, {1.01f, -1}, {-0.5f, -1}, {7.0f, -1}};
    for (const auto& t : table)
        EXPECT_EQ(t.rc, render.SetPlayPos(port, t.pos)) << t.pos;
    // Back to the start, then a seek ahead: the position gets there faster than playing
    // (a third of the 3 s file each second) could take it.
    ASSERT_EQ(0, render.SetPlayPos(port, 0.0f));
    ASSERT_TRUE(WaitFor([&] { return render.GetPlayPos(port) < 0.2f; })) << render.GetPlayPos(port);
    const float before = render.GetPlayPos(port);
    QElapsedTimer sought;
    sought.start();
    ASSERT_EQ(0, render.SetPlayPos(port, 0.8f));
    float after = before;
    EXPECT_TRUE(WaitFor([&] { return (after = render.GetPlayPos(port)) >= 0.75f; })) << after;
    EXPECT_GT((after - before) * 3000.0f, 1.2f * float(sought.elapsed()))
        << before << " to " << after << " in " << sought.elapsed() << " ms";
    EXPECT_LE(after, 1.0f);
    EXPECT_EQ(-1, render.SetPlayPos(Wyn::RENDER_PORT_LAST + 1, 0.5f));
}

} // namespace
