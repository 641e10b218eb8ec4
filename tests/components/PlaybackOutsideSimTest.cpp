// A playback by time end to end, from a real RTSP server: tolva-sim names a
// camera of TOLVA_SIM_OUTSIDE_RTSP, so its playback is answered with that
// URL, GStreamer's RTSP server serves it, and the client's requests pass
// through a recording relay on the way. The drawn picture shows the SMPTE
// bars; the PLAY requests carry the clock range and the speed as the RTSP
// client writes them ("Range: clock=YYYYMMDDTHHMMSSZ-...", "Speed: %.3f").
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "../sdk_module/RtspTestPeers.h"
#include "../sdk_module_requests/SimLoginFixture.h"
#include "MediaFixture.h"
#include "PlayerTestKit.h"
#include "components/Playback/Playback.h"
#include "components/Render/Render.h"
#include "sdk/Module/TransitModule.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoFuncModules.h"

using namespace cmstest;
using namespace playertest;

namespace {

const int64_t T0 = 1798446600; // 2026-12-28 08:30:00 UTC

// A loopback relay to target that keeps every byte its clients send.
class RecordingRelay {
public:
    explicit RecordingRelay(int target) : m_target(target)
    {
        m_listen = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(m_listen, 4) != 0 ||
            getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &n) != 0)
            return;
        m_port = ntohs(a.sin_port);
        m_thread = std::thread([this] { Run(); });
    }
    ~RecordingRelay()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        close(m_listen);
    }
    int Port() const { return m_port; }
    // The RTSP requests sent so far, each head and body (interleaved frames left out).
    std::vector<std::string> Requests()
    {
        std::lock_guard<std::mutex> g(m_mutex);
        std::vector<std::string> out;
        size_t at = 0;
        while (at < m_sent.size()) {
            if (m_sent[at] == '$') {
                if (at + 4 > m_sent.size())
                    break;
                at += 4 + ((size_t(uint8_t(m_sent[at + 2])) << 8) | uint8_t(m_sent[at + 3]));
                continue;
            }
            const size_t end = m_sent.find("\r\n\r\n", at);
            if (end == std::string::npos)
                break;
            out.push_back(m_sent.substr(at, end + 4 - at));
            at = end + 4;
        }
        return out;
    }

private:
    void Run()
    {
        while (!m_stop) {
            pollfd p{m_listen, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0)
                continue;
            const int client = accept(m_listen, nullptr, nullptr);
            if (client < 0)
                continue;
            const int server = socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            a.sin_port = htons(uint16_t(m_target));
            if (connect(server, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
                close(client);
                close(server);
                continue;
            }
            m_pipes.emplace_back([this, client, server] { Pipe(client, server); });
        }
        for (std::thread& t : m_pipes)
            t.join();
    }
    // One connection, both ways, until either side closes.
    void Pipe(int client, int server)
    {
        while (!m_stop) {
            pollfd p[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
            if (poll(p, 2, 100) <= 0)
                continue;
            bool closed = false;
            for (int i = 0; i < 2 && !closed; ++i) {
                if (!(p[i].revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                char buf[65536];
                const ssize_t n = recv(p[i].fd, buf, sizeof buf, 0);
                if (n <= 0) {
                    closed = true;
                    break;
                }
                if (i == 0) {
                    std::lock_guard<std::mutex> g(m_mutex);
                    m_sent.append(buf, size_t(n));
                }
                for (ssize_t off = 0; off < n;) {
                    const ssize_t w = send(i == 0 ? server : client, buf + off, size_t(n - off), MSG_NOSIGNAL);
                    if (w <= 0)
                        break;
                    off += w;
                }
            }
            if (closed)
                break;
        }
        close(client);
        close(server);
    }

    int m_target, m_listen = -1, m_port = 0;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::string m_sent; // what clients sent, connections one after the other
    std::thread m_thread;
    std::vector<std::thread> m_pipes;
};

std::string Header(const std::string& request, const std::string& name)
{
    const std::string key = "\r\n" + name + ": ";
    const size_t at = request.find(key);
    if (at == std::string::npos)
        return "(none)";
    const size_t from = at + key.size();
    return request.substr(from, request.find("\r\n", from) - from);
}

// videotestsrc's SMPTE bars, left to right, in the upper two thirds.
const QColor kBars[] = {QColor(255, 255, 255), QColor(255, 255, 0), QColor(0, 255, 255), QColor(0, 255, 0),
                        QColor(255, 0, 255),   QColor(255, 0, 0),   QColor(0, 0, 255)};

bool ShowsBars(QWidget* window)
{
    for (int i = 0; i < 7; ++i)
        if (!Near(Sample(window, (i + 0.5) / 7, 0.38), kBars[i]))
            return false;
    return true;
}

class Window : public Wyn::IPlaybackListener {
public:
    int OnStreamRunState(int result, int cmd, uint32_t id, uint32_t, Wyn::IPlaybackListener*) override
    {
        std::lock_guard<std::mutex> g(lock);
        states.push_back({result, cmd, int(id)});
        return 0;
    }
    int OnCenterNextFilePlay(uint32_t, uint32_t, uint64_t, Wyn::IPlaybackListener*) override { return 0; }
    int OnRecordTagNotify(int, int, int, const char*, const char*, int, Wyn::IPlaybackListener*) override { return 0; }
    int OnGeneralJsonNotify(int, int, Wyn::IPlaybackListener*) override { return 0; }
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
    std::mutex lock;
    std::vector<std::vector<int>> states;
};

class OutsidePlayback : public SimOn<CmsFixture> {
protected:
    static void SetUpTestSuite()
    {
        EnsureApp();
        Pavo::RegisterFuncModules();
    }
    void RegisterMore() override { Pavo::RegisterTransitModule(); }
    void TearDown() override
    {
        unsetenv("TOLVA_SIM_OUTSIDE_RTSP");
        SimOn<CmsFixture>::TearDown();
    }
};

TEST_F(OutsidePlayback, TimePlaybackFromGStreamersServer)
{
    // The clock range is written in local time: UTC here, so that it reads as the Part's example.
    setenv("TZ", "UTC", 1);
    tzset();
    rtsptest::GstMediaServer gst({"outside:Outside recording"});
    ASSERT_GT(gst.Port(), 0) << "the GStreamer RTSP server did not start";
    RecordingRelay relay(gst.Port());
    ASSERT_GT(relay.Port(), 0);
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(relay.Port()) + "/outside";
    setenv("TOLVA_SIM_OUTSIDE_RTSP", ("1000002$1=" + url).c_str(), 1);
    LogInToSim(false);
    LoadOrganisation();

    Wyn::Render render;
    Wyn::Playback playback;
    Window window;
    QWidget widget;
    widget.resize(352, 288);
    widget.show();
    ASSERT_EQ(0, render.StartRender());
    ASSERT_EQ(0, playback.Init(entity, nullptr, 0));
    playback.SetRenderComponent(&render);
    ASSERT_EQ(0, playback.AddListen(&window, 0));
    int port = 0;
    ASSERT_EQ(0, render.CreatePort(2, &widget, &port, 0));
    // Stream kind 3 carries the clock range in the first PLAY; kind 1 sends "Range: 0", which
    // GStreamer's server answers 400.
    const int id = playback.GetStreamByTime("1000002$1$0$1", Wyn::PLAYBACK_SOURCE_CENTRE, T0, T0 + 1800, 3,
                                            render.GetDataCallback(), render.GetDataUser(), &window);
    ASSERT_GE(id, 0);
    const int session = playback.GetSessionId(id);
    ASSERT_GT(session, 0);
    ASSERT_EQ(0, render.BindPortSession(port, session));
    ASSERT_EQ(0, render.PlayPort(port));
    int result = -1;
    auto sent = [&] {
        std::string all;
        for (const std::string& r : relay.Requests())
            all += r;
        return all;
    };
    ASSERT_TRUE(WaitFor([&] { return window.HasState(Pavo::PAVO_CMD_START_PB_BY_TIME_EX, id, &result); }, 60000))
        << url << " gst " << gst.Port() << ": " << sent();
    ASSERT_EQ(0, result);
    EXPECT_TRUE(WaitFor([&] { return ShowsBars(&widget); }, 60000));
    SaveScreen(&widget, "components", "playback_outside_gst");

    // Twice the speed: a PAUSE, then a PLAY at the new speed from where it stands.
    ASSERT_EQ(0, playback.SetStreamSpeed(id, 2.0f));
    auto playCount = [&] {
        size_t n = 0;
        for (const std::string& r : relay.Requests())
            n += r.rfind("PLAY ", 0) == 0;
        return n;
    };
    ASSERT_TRUE(WaitFor([&] { return playCount() >= 2; }, 20000));
    const std::vector<std::string> reqs = relay.Requests();
    std::vector<std::string> plays;
    for (const std::string& r : reqs) {
        EXPECT_EQ(0u, r.find(r.substr(0, r.find(' ')) + " " + url)) << "the bare URL, without a token: " << r;
        if (r.rfind("PLAY ", 0) == 0)
            plays.push_back(r);
    }
    ASSERT_EQ(reqs[0].rfind("SETUP ", 0), 0u) << reqs[0];
    EXPECT_EQ(Header(reqs[0], "Transport"), "RTP/AVP/TCP; interleaved=0-1;playmode=playback");
    ASSERT_EQ(plays.size(), 2u) << reqs.size() << " requests";
    EXPECT_EQ(Header(plays[0], "Range"), "clock=20261228T083000Z-20261228T090000Z");
    EXPECT_EQ(Header(plays[0], "Speed"), "1.000");
    EXPECT_EQ(Header(plays[0], "Scale"), "(none)");
    EXPECT_EQ(Header(plays[1], "Range"), "0");
    EXPECT_EQ(Header(plays[1], "Speed"), "2.000");
    // The range query of the playing stream may stand between them; the PAUSE comes right before
    // the second PLAY.
    size_t second = 0;
    for (size_t i = 0, n = 0; i < reqs.size(); ++i)
        if (reqs[i].rfind("PLAY ", 0) == 0 && ++n == 2)
            second = i;
    ASSERT_GE(second, 2u);
    EXPECT_EQ(reqs[second - 1].rfind("PAUSE ", 0), 0u) << reqs[second - 1];
    // Still drawing at the new speed.
    EXPECT_TRUE(WaitFor([&] { return ShowsBars(&widget); }, 30000));

    ASSERT_EQ(0, playback.CloseStream(id));
    ASSERT_EQ(0, render.FreePort(port, nullptr));
    playback.DeleteListen(&window);
    playback.DetachComponent();
    render.StopRender();
}

// Seek, range query and reverse play on GStreamer's server, the requests as the RTSP module
// writes them: a seek is a PLAY of "Range: clock=<from>-<to>" in the open session (no Speed
// or Scale, no new SETUP); the range query an OPTIONS of the stream URL with the session; a
// backward stream's PLAY "Scale: -1.000" in place of Speed.
TEST_F(OutsidePlayback, SeekRangeQueryAndReverseOnGStreamersServer)
{
    setenv("TZ", "UTC", 1);
    tzset();
    rtsptest::GstMediaServer gst({"outside:Outside recording"});
    ASSERT_GT(gst.Port(), 0) << "the GStreamer RTSP server did not start";
    RecordingRelay relay(gst.Port());
    ASSERT_GT(relay.Port(), 0);
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(relay.Port()) + "/outside";
    setenv("TOLVA_SIM_OUTSIDE_RTSP", ("1000002$1=" + url).c_str(), 1);
    LogInToSim(false);
    LoadOrganisation();

    Wyn::Render render;
    Wyn::Playback playback;
    Window window;
    QWidget widget;
    widget.resize(352, 288);
    widget.show();
    ASSERT_EQ(0, render.StartRender());
    ASSERT_EQ(0, playback.Init(entity, nullptr, 0));
    playback.SetRenderComponent(&render);
    ASSERT_EQ(0, playback.AddListen(&window, 0));
    int port = 0;
    ASSERT_EQ(0, render.CreatePort(2, &widget, &port, 0));
    auto requests = [&](const char* method) {
        std::vector<std::string> out;
        for (const std::string& r : relay.Requests())
            if (r.rfind(std::string(method) + " ", 0) == 0)
                out.push_back(r);
        return out;
    };
    const int id = playback.GetStreamByTime("1000002$1$0$1", Wyn::PLAYBACK_SOURCE_CENTRE, T0, T0 + 1800, 3,
                                            render.GetDataCallback(), render.GetDataUser(), &window);
    ASSERT_GE(id, 0);
    const int session = playback.GetSessionId(id);
    ASSERT_EQ(0, render.BindPortSession(port, session));
    ASSERT_EQ(0, render.PlayPort(port));
    int result = -1;
    ASSERT_TRUE(WaitFor([&] { return window.HasState(Pavo::PAVO_CMD_START_PB_BY_TIME_EX, id, &result); }, 60000));
    ASSERT_EQ(0, result);
    ASSERT_EQ(1u, requests("PLAY").size());
    const std::string rtspSession = Header(requests("PLAY")[0], "Session");
    ASSERT_NE("(none)", rtspSession);

    // The playing stream's server is asked for its range, and its answer is kept.
    ASSERT_TRUE(WaitFor([&] { return !requests("OPTIONS").empty(); }, 20000)) << relay.Requests().size();
    const std::string options = requests("OPTIONS")[0];
    EXPECT_EQ(0u, options.find("OPTIONS " + url + " RTSP/1.0\r\n")) << options;
    EXPECT_EQ(rtspSession, Header(options, "Session"));
    std::string range = "unset";
    EXPECT_TRUE(WaitFor([&] { return playback.GetStreamRange(id, &range); }, 20000));
    EXPECT_NE("unset", range);

    // Ten minutes on: one PLAY of the clock range to the end, in the same session.
    EXPECT_TRUE(WaitFor([&] { return ShowsBars(&widget); }, 60000));
    ASSERT_EQ(0, playback.SeekStream(id, T0 + 600));
    ASSERT_TRUE(WaitFor([&] { return requests("PLAY").size() >= 2; }, 20000));
    const std::string seek = requests("PLAY")[1];
    EXPECT_EQ(0u, seek.find("PLAY " + url + " RTSP/1.0\r\n")) << seek;
    EXPECT_EQ("clock=20261228T084000Z-20261228T090000Z", Header(seek, "Range"));
    EXPECT_EQ(rtspSession, Header(seek, "Session"));
    EXPECT_EQ("(none)", Header(seek, "Speed"));
    EXPECT_EQ("(none)", Header(seek, "Scale"));
    EXPECT_EQ(1u, requests("SETUP").size());
    EXPECT_EQ(session, playback.GetSessionId(id));
    ASSERT_TRUE(WaitFor([&] { return window.HasState(Pavo::PAVO_CMD_SEEK_PLAYBACK, id, &result); }, 20000));
    EXPECT_EQ(0, result);
    EXPECT_TRUE(WaitFor([&] { return ShowsBars(&widget); }, 30000));
    ASSERT_EQ(0, playback.CloseStream(id));

    // Backwards from the end of the same half hour: Scale in place of Speed.
    const int back = playback.GetStreamByTime("1000002$1$0$1", Wyn::PLAYBACK_SOURCE_CENTRE, T0, T0 + 1800, 3,
                                              render.GetDataCallback(), render.GetDataUser(), &window, true);
    ASSERT_GE(back, 0);
    ASSERT_TRUE(WaitFor([&] { return requests("PLAY").size() >= 3; }, 60000)) << relay.Requests().size();
    const std::string reverse = requests("PLAY")[2];
    EXPECT_EQ("-1.000", Header(reverse, "Scale")) << reverse;
    EXPECT_EQ("(none)", Header(reverse, "Speed"));
    EXPECT_EQ("clock=20261228T083000Z-20261228T090000Z", Header(reverse, "Range"));
    EXPECT_TRUE(WaitFor([&] { return window.HasState(Pavo::PAVO_CMD_START_PB_BY_TIME_EX, back, &result); }, 30000));
    playback.CloseStream(back);

    ASSERT_EQ(0, render.FreePort(port, nullptr));
    playback.DeleteListen(&window);
    playback.DetachComponent();
    render.StopRender();
}

} // namespace
