// A live stream opened through the live-stream component into a render port
// bound to an offscreen window: the drawn picture shows the test pattern's
// colours, the first-data report arrives, and closing frees the port and
// every thread. Bad and refused streams end cleanly.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "FileTransit.h"
#include "MediaFixture.h"
#include "TcpSink.h"
#include "PlayerTestKit.h"
#include "components/RealStream/RealStream.h"
#include "components/Render/PlayerAX.h"
#include "components/Render/Render.h"
#include "sdk/Src/IPavoReal.h"
#include "sdk/Src/PavoCmdIds.h"

using namespace comptest;
using namespace playertest;

namespace {

struct Report {
    int result, cmd, session, state;
};

class Reports : public Wyn::IRealStreamListener {
public:
    int OnStreamRunState(int result, int cmd, int session, int state, Wyn::IRealStreamListener* self) override
    {
        EXPECT_EQ(this, self);
        std::lock_guard<std::mutex> l(lock);
        seen.push_back({result, cmd, session, state});
        return 0;
    }
    bool Has(int cmd, int session, Report* out = nullptr)
    {
        std::lock_guard<std::mutex> l(lock);
        for (const Report& r : seen)
            if (r.cmd == cmd && r.session == session) {
                if (out)
                    *out = r;
                return true;
            }
        return false;
    }
    std::mutex lock;
    std::vector<Report> seen;
};

struct PictureResults {
    static int On(int, Wyn::RenderMsg* m, void* user)
    {
        auto* self = static_cast<PictureResults*>(user);
        if (m->nKind == Wyn::RENDER_MSG_PICTURE) {
            std::lock_guard<std::mutex> l(self->lock);
            self->msg = *static_cast<Wyn::GetPicBufMsg*>(m);
            self->done = true;
        }
        return 0;
    }
    bool Done()
    {
        std::lock_guard<std::mutex> l(lock);
        return done;
    }
    std::mutex lock;
    bool done = false;
    Wyn::GetPicBufMsg msg;
};

class LiveStream : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApp(); }
    void SetUp() override
    {
        baseThreads = ThreadCount();
        entity = NewTestEntity();
        ASSERT_NE(nullptr, entity);
        ASSERT_EQ(0, render.StartRender());
        ASSERT_EQ(0, live.Init(entity));
        ASSERT_EQ(0, live.AddListen(&reports, -1));
        window.resize(320, 240);
        window.show();
    }
    void TearDown() override
    {
        live.DeleteListen(&reports, -1);
        live.DetachComponent();
        render.StopRender();
        ReleaseTestEntity(entity);
        FileTransit::ClearSources();
    }
    Pavo::IPavoEntity* entity = nullptr;
    Wyn::Render render;
    Wyn::RealStream live;
    Reports reports;
    QWidget window;
    int baseThreads = 0;
};

TEST_F(LiveStream, PatternIsDrawnAndClosingEndsEverything)
{
    const std::string ts = Pattern("mpegts", 2.0);
    ASSERT_FALSE(ts.empty());
    FileTransit::SetSource("1000001$1$0$0", {ts, 2.0});
    int port = 0;
    ASSERT_EQ(0, render.CreatePort(1, &window, &port, 0));
    EXPECT_GE(port, Wyn::RENDER_PORT_FIRST);
    EXPECT_LE(port, Wyn::RENDER_PORT_LAST);
    const int threadsWithPort = ThreadCount();

    const int session = live.GetStream("1000001$1$0$0", 1, render.GetDataCallback(), render.GetDataUser(), 7, 0);
    ASSERT_GT(session, 0);
    ASSERT_EQ(0, render.BindPortSession(port, session));
    int other = 0;
    ASSERT_EQ(0, render.CreatePort(1, nullptr, &other, 0));
    EXPECT_NE(port, other);
    EXPECT_EQ(6, render.BindPortSession(other, session));
    EXPECT_EQ(0, render.FreePort(other, nullptr));
    int found = 0;
    ASSERT_EQ(0, render.GetPortBySession(session, &found));
    EXPECT_EQ(port, found);
    ASSERT_EQ(0, render.PlayPort(port));

    ASSERT_TRUE(WaitFor([&] { return reports.Has(Pavo::PAVO_CMD_VIDEO_RECEIVE_FIRST_DATA, session); }));
    Report first;
    reports.Has(Pavo::PAVO_CMD_VIDEO_RECEIVE_FIRST_DATA, session, &first);
    EXPECT_EQ(7, first.state);
    Report opened;
    ASSERT_TRUE(WaitFor([&] { return reports.Has(Pavo::PAVO_CMD_OPEN_VIDEO_EX, session, &opened); }));
    EXPECT_EQ(0, opened.result);

    ASSERT_TRUE(WaitFor([&] {
        return Near(Sample(&window, 0.25, 0.5), QColor(255, 0, 0)) &&
               Near(Sample(&window, 0.75, 0.5), QColor(0, 0, 255));
    })) << "left "
        << Sample(&window, 0.25, 0.5).name().toStdString() << " right "
        << Sample(&window, 0.75, 0.5).name().toStdString();
    SaveScreen(&window, "components", "live_pattern");
    int w = 0, h = 0;
    ASSERT_EQ(0, render.GetPicSize(port, &w, &h));
    EXPECT_EQ(320, w);
    EXPECT_EQ(240, h);
    int rate = 0;
    EXPECT_EQ(0, render.GetPortPlayer(port)->GetPlayInfo2(&rate));

    // Snapshots of the playing port: files and a buffer, JPEG and BMP, at the frame's size.
    const struct {
        int type;
        const char* file;
        const char* magic;
    } pictures[] = {{Wyn::RENDER_PIC_JPEG, "live.jpg", "\xFF\xD8"}, {Wyn::RENDER_PIC_BMP, "live.bmp", "BM"}};
    for (const auto& p : pictures) {
        const std::string path = media::CacheDir() + "/" + p.file;
        remove(path.c_str());
        ASSERT_EQ(0, render.SnapPicture(port, path.c_str(), p.type)) << p.file;
        QImage shot(QString::fromStdString(path));
        ASSERT_FALSE(shot.isNull()) << p.file;
        EXPECT_EQ(QSize(320, 240), shot.size());
        EXPECT_TRUE(Near(shot.pixelColor(80, 120), QColor(255, 0, 0))) << p.file;
        EXPECT_TRUE(Near(shot.pixelColor(240, 120), QColor(0, 0, 255))) << p.file;

        PictureResults got;
        ASSERT_EQ(0, render.AddResultCallback(&PictureResults::On, &got));
        std::vector<uint8_t> buffer(1 << 20);
        const int sequence = render.GetPicBuffer(port, buffer.data(), int(buffer.size()), nullptr, p.type);
        ASSERT_TRUE(WaitFor([&] { return got.Done(); }));
        EXPECT_EQ(0, render.DelResultCallback(&PictureResults::On, &got));
        EXPECT_EQ(0, got.msg.nError);
        EXPECT_EQ(sequence, got.msg.nSequence);
        EXPECT_EQ(2, got.msg.nState);
        EXPECT_EQ(port, got.msg.nPort);
        ASSERT_GT(got.msg.nWritten, 2);
        EXPECT_EQ(0, memcmp(buffer.data(), p.magic, 2)) << p.file;
        QImage fromBuffer;
        ASSERT_TRUE(fromBuffer.loadFromData(buffer.data(), got.msg.nWritten));
        EXPECT_EQ(QSize(320, 240), fromBuffer.size());
    }
    // A request for a port that does not exist is answered with 5.
    PictureResults none;
    render.AddResultCallback(&PictureResults::On, &none);
    uint8_t small[16];
    render.GetPicBuffer(Wyn::RENDER_PORT_LAST + 1, small, sizeof small, nullptr, Wyn::RENDER_PIC_BMP);
    ASSERT_TRUE(WaitFor([&] { return none.Done(); }));
    EXPECT_EQ(5, none.msg.nError);
    render.DelResultCallback(&PictureResults::On, &none);

    ASSERT_EQ(0, live.CloseStream(session));
    EXPECT_EQ(-7001, live.CloseStream(session));
    ASSERT_EQ(0, render.FreePort(port, nullptr));
    EXPECT_EQ(5, render.FreePort(port, nullptr));
    EXPECT_EQ(5, render.GetPortBySession(session, &found));
    ASSERT_TRUE(WaitFor([&] { return FileTransit::Current()->Running() == 0; }));
    EXPECT_TRUE(WaitFor([&] { return ThreadCount() <= threadsWithPort; }))
        << ThreadCount() << " threads, " << threadsWithPort << " before the stream";
}

TEST_F(LiveStream, RefusedAndBadArgumentsReportCleanly)
{
    FileTransit::SetSource("cam-refused", {Pattern("mpegts", 2.0), 2.0});
    FileTransit::RefuseNext("cam-refused", 1000427);
    const int session = live.GetStream("cam-refused", 1, render.GetDataCallback(), render.GetDataUser(), 3, 0);
    ASSERT_GT(session, 0);
    Report r;
    ASSERT_TRUE(WaitFor([&] { return reports.Has(Pavo::PAVO_CMD_OPEN_VIDEO_EX, session, &r); }));
    EXPECT_EQ(1000427, r.result);
    EXPECT_EQ(3, r.state);
    // The failed session is gone.
    EXPECT_EQ(-7001, live.CloseStream(session));

    const struct {
        const char* channel;
        bool callback;
    } bad[] = {{nullptr, true}, {"", true}, {"cam", false}};
    for (const auto& b : bad)
        EXPECT_EQ(-7001, live.GetStream(b.channel, 1, b.callback ? render.GetDataCallback() : nullptr, nullptr, 0, 0));
    EXPECT_EQ(-7001, live.AddListen(nullptr, -1));
    Wyn::RealStream idle;
    EXPECT_EQ(-7700, idle.GetStream("cam", 1, render.GetDataCallback(), nullptr, 0, 0));
}

TEST_F(LiveStream, GarbageBeforeTheStreamDoesNotStopThePort)
{
    int port = 0;
    ASSERT_EQ(0, render.CreatePort(1, &window, &port, 0));
    ASSERT_EQ(0, render.BindPortSession(port, 4242));
    ASSERT_EQ(0, render.PlayPort(port));
    Pavo::fPavoMediaDataCallBack feed = render.GetDataCallback();
    // Bytes that claim to be a TS packet but are not, then half a packet.
    std::vector<unsigned char> junk(188 * 20);
    for (size_t i = 0; i < junk.size(); ++i)
        junk[i] = (i % 188 == 0) ? 0x47 : (unsigned char)(i * 37);
    feed(4242, 1, "cam", 1, junk.data(), int(junk.size()), render.GetDataUser());
    feed(4242, 1, "cam", 1, junk.data(), 94, render.GetDataUser());
    const std::vector<unsigned char> ts = Bytes(Pattern("mpegts", 2.0));
    for (size_t off = 0; off < ts.size(); off += 1316)
        feed(4242, 1, "cam", 1, ts.data() + off, int(std::min<size_t>(1316, ts.size() - off)), render.GetDataUser());
    EXPECT_TRUE(WaitFor([&] { return Near(Sample(&window, 0.25, 0.5), QColor(255, 0, 0)); }));
    // Data of a session bound nowhere are dropped.
    feed(999, 1, "cam", 1, ts.data(), 1316, render.GetDataUser());
    EXPECT_EQ(0, render.FreePort(port, nullptr));
}

// A closing stream may still deliver data on the SDK's threads after its
// renderer stopped: those data go nowhere.
TEST_F(LiveStream, DataForARendererThatStoppedAreDropped)
{
    const std::vector<unsigned char> ts = Bytes(Pattern("mpegts", 2.0));
    auto gone = std::make_unique<Wyn::Render>();
    ASSERT_EQ(0, gone->StartRender());
    int port = 0;
    ASSERT_EQ(0, gone->CreatePort(1, &window, &port, 0));
    ASSERT_EQ(0, gone->BindPortSession(port, 4343));
    ASSERT_EQ(0, gone->PlayPort(port));
    Pavo::fPavoMediaDataCallBack feed = gone->GetDataCallback();
    void* user = gone->GetDataUser();
    ASSERT_TRUE(feed && user);
    std::atomic<bool> stop{false};
    std::vector<std::thread> senders;
    for (int i = 0; i < 4; ++i)
        senders.emplace_back([&] {
            for (size_t off = 0; !stop; off = (off + 1316) % (ts.size() - 1316))
                feed(4343, 1, "cam", 1, ts.data() + off, 1316, user);
        });
    WaitFor([] { return false; }, 200);
    gone->StopRender();
    gone.reset();
    // Data keep coming while another renderer starts in its place.
    Wyn::Render next;
    ASSERT_EQ(0, next.StartRender());
    WaitFor([] { return false; }, 200);
    stop = true;
    for (auto& t : senders)
        t.join();
    feed(4343, 1, "cam", 1, ts.data(), 1316, user);
    next.StopRender();
}

struct Notices {
    static int On(int, Wyn::RenderMsg* m, void* user)
    {
        auto* self = static_cast<Notices*>(user);
        if (m->nKind == Wyn::RENDER_MSG_DATA_NOTIFY) {
            std::lock_guard<std::mutex> l(self->lock);
            self->seen.push_back(*static_cast<Wyn::DataNotifyMsg*>(m));
        }
        return 0;
    }
    bool Has(int port, int type)
    {
        std::lock_guard<std::mutex> l(lock);
        for (const auto& n : seen)
            if (n.nPort == port && n.nDataType == type)
                return true;
        return false;
    }
    std::mutex lock;
    std::vector<Wyn::DataNotifyMsg> seen;
};

TEST_F(LiveStream, StreamsAndFilesCutInTheMiddlePlayOutAndEnd)
{
    Notices notices;
    ASSERT_EQ(0, render.AddNotifyCallback(&Notices::On, &notices));
    const std::vector<unsigned char> ts = Bytes(Pattern("mpegts", 2.0));
    // A stream cut inside a packet, then told its input is over.
    int port = 0;
    ASSERT_EQ(0, render.CreatePort(2, &window, &port, 0));
    ASSERT_EQ(0, render.BindPortSession(port, 77));
    ASSERT_EQ(0, render.PlayPort(port));
    const size_t cut = ts.size() / 2 + 61;
    for (size_t off = 0; off < cut; off += 1000)
        render.GetDataCallback()(77, 2, "cam", 1, ts.data() + off, int(std::min<size_t>(1000, cut - off)),
                                 render.GetDataUser());
    ASSERT_EQ(0, render.SetPortInputEnd(port));
    ASSERT_TRUE(WaitFor([&] { return notices.Has(port, 1); }));
    EXPECT_TRUE(Near(Sample(&window, 0.25, 0.5), QColor(255, 0, 0)));
    EXPECT_EQ(0, render.ClearPlaybackOver(port));
    EXPECT_EQ(0, render.ClearPortFileEnd(port));

    // A file cut in the middle plays to its end.
    const std::string half = media::CacheDir() + "/pattern_cut.ts";
    {
        FILE* f = fopen(half.c_str(), "wb");
        ASSERT_NE(nullptr, f);
        fwrite(ts.data(), 1, cut, f);
        fclose(f);
    }
    int filePort = 0;
    ASSERT_EQ(0, render.CreatePort(2, nullptr, &filePort, 0));
    ASSERT_EQ(0, render.OpenPortFile(filePort, half.c_str()));
    ASSERT_EQ(0, render.PlayPort(filePort));
    ASSERT_TRUE(WaitFor([&] { return notices.Has(filePort, 1); }));
    EXPECT_EQ(-1, render.OpenPortFile(filePort, "/nonexistent.ts"));
    EXPECT_EQ(0, render.FreePort(filePort, nullptr));
    EXPECT_EQ(0, render.FreePort(port, nullptr));
    EXPECT_EQ(0, render.DelNotifyCallback(&Notices::On, &notices));
    EXPECT_EQ(-1, render.DelNotifyCallback(&Notices::On, &notices));
}

} // namespace

TEST_F(LiveStream, TheDefaultTransportAndMediaTypeReachTheOpenRequest)
{
    FileTransit::SetSource("cam-tran", {Pattern("mpegts", 2.0), 2.0});
    int trans = -1, media = -1;
    live.GetDefaultMediaTran(&trans, &media);
    EXPECT_EQ(1, trans); // TCP until told otherwise
    EXPECT_EQ(0, media);
    const struct {
        int trans, media;
    } cases[] = {{0, 3}, {1, 3}, {2, 0}, {0, 1}};
    for (const auto& c : cases) {
        ASSERT_EQ(0, live.SetDefaultMediaTran(c.trans, c.media));
        const int before = FileTransit::LiveOpenOf("cam-tran").count;
        const int session = live.GetStream("cam-tran", 1, render.GetDataCallback(), render.GetDataUser(), 0, 0);
        ASSERT_GT(session, 0);
        ASSERT_TRUE(WaitFor([&] { return FileTransit::LiveOpenOf("cam-tran").count == before + 1; }));
        const LiveOpenSeen seen = FileTransit::LiveOpenOf("cam-tran");
        EXPECT_EQ(c.trans, seen.transType) << c.trans << "/" << c.media;
        EXPECT_EQ(c.media, seen.mediaType) << c.trans << "/" << c.media;
        EXPECT_FALSE(seen.multicast);
        EXPECT_EQ(0, live.CloseStream(session));
    }
    // a transport outside 0-2 keeps the former one
    EXPECT_EQ(-7001, live.SetDefaultMediaTran(3, 3));
    EXPECT_EQ(-7001, live.SetDefaultMediaTran(-1, 3));
    live.GetDefaultMediaTran(&trans, &media);
    EXPECT_EQ(0, trans);
    EXPECT_EQ(1, media);
    // multicast is for a client session only: this entity has none, so nothing is asked for
    const int before = FileTransit::LiveOpenOf("cam-tran").count;
    EXPECT_EQ(-1, live.GetMulticastStream("cam-tran", 1, render.GetDataCallback(), render.GetDataUser(), 0, 701));
    EXPECT_EQ(before, FileTransit::LiveOpenOf("cam-tran").count);
    EXPECT_EQ(-7001, live.GetMulticastStream(nullptr, 1, render.GetDataCallback(), nullptr, 0, 701));
}

namespace {

// The real-time module as the engine sees it: records how streams are asked for.
class RecordingReal : public Pavo::IPavoReal {
public:
    struct Open {
        std::string camera;
        int streamType, mediaType, transType, trackId;
        bool multicast;
    };
    std::vector<Open> opens;
    int next = 10;

    int GetModuleType() override { return Pavo::PAVO_FUNC_REAL; }
    int AddCallbackInfo(Pavo::PavoCallback, void*) override { return 0; }
    int DelCallbackInfo(Pavo::PavoCallback, void*) override { return 0; }
    int OpenVideo(const char* camera, int streamType, int mediaType, int transType, Pavo::fPavoMediaDataCallBack, void*,
                  int, const char*) override
    {
        opens.push_back({camera, streamType, mediaType, transType, 0, false});
        return next++;
    }
    int OpenMulticastVideo(const char* camera, int streamType, int mediaType, Pavo::fPavoMediaDataCallBack, void*,
                           int trackId) override
    {
        opens.push_back({camera, streamType, mediaType, 0, trackId, true});
        return next++;
    }
    int OpenVideoForward(const char*, int, int, int, const char*, unsigned, const char*, int) override { return -1; }
    int OpenVideoByChannelNo(const char*, int, int, int, int, Pavo::fPavoMediaDataCallBack, void*, int) override
    {
        return -1;
    }
    int OpenMulticastVideoByChannelNo(const char*, int, int, int, Pavo::fPavoMediaDataCallBack, void*, int) override
    {
        return -1;
    }
    int CloseVideoWithSequence(int, int) override { return 0; }
    int CloseVideo(int) override { return 0; }
    int PauseVideo(int) override { return 0; }
    int ResumeVideo(int) override { return 0; }
    int GetStreamUrl(const char*, int, int, int) override { return -1; }
    int CloseStreamUrl(int) override { return 0; }
    int LockVideo(const char*, int) override { return -1; }
    int GetExternalStreamUrl(const Pavo::ExternalStreamUrlParam*) override { return -1; }
    int OpenVideoViaGateway(const char*, int, Pavo::fPavoMediaDataCallBack, void*, intptr_t, intptr_t, int, int,
                            int) override
    {
        return -1;
    }
    int VideoRecord(int, const char*, int) override { return -1; }
};

void NoData(int32_t, int32_t, const char*, int32_t, const unsigned char*, int32_t, void*) {}

} // namespace

TEST(LiveStreamEngine, EachTransportIsAskedOfTheRealTimeModuleAsGiven)
{
    RecordingReal real;
    Wyn::CRealStreamEngine engine(&real);
    ASSERT_EQ(0, engine.Start());
    using T = Wyn::CRealStreamEngine;
    const struct {
        T::Transport how;
        bool multicast;
    } cases[] = {
        {{0, 3, 0}, false}, {{1, 3, 0}, false}, {{T::kMulticast, 3, 701}, true}, {{T::kMulticast, 0, 901}, true}};
    for (const auto& c : cases) {
        const int session = engine.GetStream("cam", 2, &NoData, nullptr, 0, c.how);
        ASSERT_GT(session, 0);
        const RecordingReal::Open& o = real.opens.back();
        EXPECT_EQ("cam", o.camera);
        EXPECT_EQ(2, o.streamType);
        EXPECT_EQ(c.how.mediaType, o.mediaType);
        EXPECT_EQ(c.multicast, o.multicast);
        if (c.multicast)
            EXPECT_EQ(c.how.trackId, o.trackId);
        else
            EXPECT_EQ(c.how.transType, o.transType);
        EXPECT_EQ(0, engine.CloseStream(session));
    }
    engine.Stop();
}

namespace {

struct ForwardEnds {
    static int On(int, Wyn::RenderMsg* m, void* user)
    {
        if (m->nKind != Wyn::RENDER_MSG_FORWARD)
            return 0;
        auto* self = static_cast<ForwardEnds*>(user);
        std::lock_guard<std::mutex> l(self->lock);
        self->ends.push_back({static_cast<Wyn::ForwardMsg*>(m)->nPort, static_cast<Wyn::ForwardMsg*>(m)->nResult});
        return 0;
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> l(lock);
        return ends.size();
    }
    std::mutex lock;
    std::vector<std::pair<int, int>> ends;
};

} // namespace

TEST_F(LiveStream, APortForwardsItsStreamDataToATcpPeerInOrder)
{
    ForwardEnds ends;
    ASSERT_EQ(0, render.AddNotifyCallback(&ForwardEnds::On, &ends));
    int port = 0;
    ASSERT_EQ(0, render.CreatePort(1, nullptr, &port, 0));
    ASSERT_EQ(0, render.BindPortSession(port, 7777));
    Pavo::fPavoMediaDataCallBack data = render.GetDataCallback();
    auto feed = [&](int session, const std::string& bytes) {
        data(session, 1, "cam", 1, reinterpret_cast<const unsigned char*>(bytes.data()), int32_t(bytes.size()),
             render.GetDataUser());
    };

    TcpSink sink;
    ASSERT_GT(sink.Port(), 0);
    const struct {
        int port;
        const char* host;
        int tcpPort, rc;
    } refused[] = {{999, "127.0.0.1", sink.Port(), 5},
                   {port, "localhost", sink.Port(), -1}, // numeric addresses only
                   {port, nullptr, sink.Port(), -1},
                   {port, "127.0.0.1", 0, -1},
                   {port, "127.0.0.1", 65536, -1}};
    for (const auto& r : refused)
        EXPECT_EQ(r.rc, render.SetPortForward(r.port, r.host, r.tcpPort)) << (r.host ? r.host : "null") << r.tcpPort;
    ASSERT_EQ(0, render.SetPortForward(port, "127.0.0.1", sink.Port()));
    ASSERT_TRUE(WaitFor([&] { return sink.Connected(); }));

    // every block of the port's session, in order; another session's data stay out
    const std::string blocks[] = {std::string("\x47\x40\x00\x10", 4), "abc", std::string(1000, 'x'), "end"};
    std::string expected;
    for (const std::string& b : blocks) {
        feed(7777, b);
        feed(8888, "other");
        expected += b;
    }
    ASSERT_TRUE(WaitFor([&] {
        const std::vector<unsigned char> got = sink.Received();
        return std::string(got.begin(), got.end()) == expected;
    }));

    // stopped: later data stay here and no end is reported
    EXPECT_EQ(0, render.StopPortForward(port));
    EXPECT_EQ(0, render.StopPortForward(port));
    EXPECT_EQ(5, render.StopPortForward(999));
    feed(7777, "late");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(expected.size(), sink.Received().size());
    EXPECT_EQ(0u, ends.Count());

    // the peer hangs up: the forward ends by itself and says so once
    TcpSink second;
    ASSERT_EQ(0, render.SetPortForward(port, "127.0.0.1", second.Port()));
    ASSERT_TRUE(WaitFor([&] { return second.Connected(); }));
    second.Hangup();
    ASSERT_TRUE(WaitFor([&] {
        feed(7777, std::string(4096, 'y'));
        return ends.Count() > 0;
    }));
    EXPECT_EQ(std::make_pair(port, -1), ends.ends[0]);

    // nobody listens: told as well
    int closed = 0;
    {
        TcpSink gone;
        closed = gone.Port();
    }
    ASSERT_EQ(0, render.SetPortForward(port, "127.0.0.1", closed));
    ASSERT_TRUE(WaitFor([&] { return ends.Count() > 1; }));
    EXPECT_EQ(std::make_pair(port, -1), ends.ends[1]);
    EXPECT_EQ(0, render.FreePort(port, nullptr));
    render.DelNotifyCallback(&ForwardEnds::On, &ends);
}
