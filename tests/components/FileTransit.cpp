#include "FileTransit.h"

#include <dirent.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include "MediaFixture.h"

#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/MsgCallbackModule.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoFuncModules.h"
#include "sdk/Src/PavoMessage.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRegistry.h"

namespace comptest {

namespace {
std::mutex g_lock;
std::map<std::string, FileSource> g_sources;
std::map<std::string, int> g_refuse;
std::set<std::string> g_frozen;
std::map<std::string, LiveOpenSeen> g_liveOpens;
FileTransit* g_current = nullptr;
const size_t kChunk = 188 * 7;
} // namespace

struct FileTransit::Feed {
    int session = 0;
    int kind = 1;
    bool live = true;
    Pavo::fPavoMediaDataCallBack cb = nullptr;
    void* user = nullptr;
    std::string camera;
    FileSource source;
    std::vector<unsigned char> bytes;
    std::mutex lock;
    std::condition_variable cv;
    bool stop = false;
    bool paused = false;
    bool frozen = false;
    float speed = 1.0f;
    size_t offset = 0;
    std::thread thread;
};

FileTransit::FileTransit(Pavo::PavoEntityImpl* entity) : Pavo::PavoModule(Pavo::PAVO_MDL_TRANSIT, entity)
{
    std::lock_guard<std::mutex> l(g_lock);
    g_current = this;
}

FileTransit::~FileTransit()
{
    std::vector<int> sessions;
    {
        std::lock_guard<std::mutex> l(m_lock);
        for (auto& f : m_feeds)
            sessions.push_back(f.first);
    }
    for (int s : sessions)
        Close(s);
    std::lock_guard<std::mutex> l(g_lock);
    if (g_current == this)
        g_current = nullptr;
}

void FileTransit::SetSource(const std::string& camera, const FileSource& source)
{
    std::lock_guard<std::mutex> l(g_lock);
    g_sources[camera] = source;
}

void FileTransit::ClearSources()
{
    std::lock_guard<std::mutex> l(g_lock);
    g_sources.clear();
    g_refuse.clear();
    g_frozen.clear();
    g_liveOpens.clear();
}

void FileTransit::RefuseNext(const std::string& camera, int result)
{
    std::lock_guard<std::mutex> l(g_lock);
    g_refuse[camera] = result;
}

void FileTransit::Freeze(const std::string& camera, bool frozen)
{
    FileTransit* current = nullptr;
    {
        std::lock_guard<std::mutex> l(g_lock);
        if (frozen)
            g_frozen.insert(camera);
        else
            g_frozen.erase(camera);
        current = g_current;
    }
    if (!current)
        return;
    std::lock_guard<std::mutex> l(current->m_lock);
    for (auto& it : current->m_feeds) {
        Feed& f = *it.second;
        if (f.camera != camera)
            continue;
        std::lock_guard<std::mutex> fl(f.lock);
        f.frozen = frozen;
        f.cv.notify_all();
    }
}

FileTransit* FileTransit::Current()
{
    std::lock_guard<std::mutex> l(g_lock);
    return g_current;
}

size_t FileTransit::Running()
{
    std::lock_guard<std::mutex> l(m_lock);
    return m_feeds.size();
}

LiveOpenSeen FileTransit::LiveOpenOf(const std::string& camera)
{
    std::lock_guard<std::mutex> l(g_lock);
    auto it = g_liveOpens.find(camera);
    return it == g_liveOpens.end() ? LiveOpenSeen() : it->second;
}

int FileTransit::ReverseStarts()
{
    std::lock_guard<std::mutex> l(m_lock);
    return m_reverseStarts;
}

int64_t FileTransit::SeekedTo(int session)
{
    std::lock_guard<std::mutex> l(m_lock);
    auto it = m_seekedTo.find(session);
    return it == m_seekedTo.end() ? -1 : it->second;
}

int FileTransit::Seen(int cmd)
{
    std::lock_guard<std::mutex> l(m_lock);
    return m_seen[cmd];
}

int FileTransit::DealWithOneRequest(Pavo::PavoMessage* msg)
{
    Pavo::PavoCBMessage* r = msg->GetInnerMsg();
    {
        std::lock_guard<std::mutex> l(m_lock);
        ++m_seen[r->nCmd];
    }
    auto refused = [&](const char* camera) {
        std::lock_guard<std::mutex> l(g_lock);
        auto it = g_refuse.find(camera);
        if (it == g_refuse.end())
            return g_sources.count(camera) ? 0 : 1;
        int rc = it->second;
        g_refuse.erase(it);
        return rc;
    };
    switch (r->nCmd) {
    case Pavo::PAVO_CMD_OPEN_VIDEO_EX: {
        auto* m = static_cast<Pavo::OpenVideoMsg*>(r);
        m->nSessionId = r->nSequence;
        {
            std::lock_guard<std::mutex> l(g_lock);
            LiveOpenSeen& seen = g_liveOpens[m->szCameraId];
            ++seen.count;
            seen.transType = m->nTransType;
            seen.mediaType = m->nMediaType;
            seen.multicast = m->bMulticast != 0;
            seen.trackId = m->nTrackId;
        }
        const int rc = refused(m->szCameraId);
        if (rc == 0)
            Open(r->nSequence, m->szCameraId, true, 1, m->pDataCallback, m->pUserParam, 0);
        msg->Reply(rc);
        return 0;
    }
    case Pavo::PAVO_CMD_START_PB_BY_TIME_EX: {
        auto* m = static_cast<Pavo::StartPbByTimeMsg*>(r);
        m->nSessionId = r->nSequence;
        if (auto* x = dynamic_cast<Pavo::StartPbByTimeExMsg*>(r)) {
            std::lock_guard<std::mutex> l(m_lock);
            m_reverseStarts += x->bReverse ? 1 : 0;
        }
        const int rc = refused(m->szCameraId);
        if (rc == 0)
            Open(r->nSequence, m->szCameraId, false, 2, m->pDataCallback, m->pUserParam, m->nBeginTime);
        msg->Reply(rc);
        return 0;
    }
    case Pavo::PAVO_CMD_START_PB_BY_FILE_EX: {
        auto* m = static_cast<Pavo::StartPbByFileMsg*>(r);
        m->nSessionId = r->nSequence;
        // A file registered under its own name plays in place of the camera's.
        bool byName = false;
        {
            std::lock_guard<std::mutex> l(g_lock);
            byName = g_sources.count(m->szFileName) != 0;
        }
        const int rc = byName ? 0 : refused(m->szCameraId);
        if (rc == 0)
            Open(r->nSequence, byName ? m->szFileName : m->szCameraId, false, 2, m->pDataCallback, m->pUserParam, 0);
        msg->Reply(rc);
        return 0;
    }
    case Pavo::PAVO_CMD_START_TALK_EX: {
        auto* m = static_cast<Pavo::StartTalkMsg*>(r);
        m->nSessionId = r->nSequence;
        int rc = 0;
        {
            std::lock_guard<std::mutex> l(g_lock);
            auto it = g_refuse.find(m->szCameraId);
            if (it != g_refuse.end()) {
                rc = it->second;
                g_refuse.erase(it);
            }
        }
        m->nAnsAudioType = m->nAudioType;
        m->nAnsAudioBits = m->nAudioBits;
        m->nAnsSampleRate = m->nSampleRate;
        msg->Reply(rc);
        return 0;
    }
    case Pavo::PAVO_CMD_STOP_TALK_EX: msg->Reply(0); return 0;
    case Pavo::PAVO_CMD_CLOSE_VIDEO_EX:
        Close(static_cast<Pavo::CloseVideoMsg*>(r)->nSessionId);
        msg->Reply(0);
        return 0;
    case Pavo::PAVO_CMD_STOP_PLAYBACK_EX:
        Close(static_cast<Pavo::StopPlaybackMsg*>(r)->nSessionId);
        msg->Reply(0);
        return 0;
    case Pavo::PAVO_CMD_PAUSE_PLAYBACK:
    case Pavo::PAVO_CMD_RESUME_PLAYBACK:
    case Pavo::PAVO_CMD_SET_SPEED_PLAYBACK:
    case Pavo::PAVO_CMD_SEEK_PLAYBACK: {
        int session = 0;
        if (auto* p = dynamic_cast<Pavo::PausePlaybackMsg*>(r))
            session = p->nSessionId;
        else if (auto* q = dynamic_cast<Pavo::ResumePlaybackMsg*>(r))
            session = q->nSessionId;
        else if (auto* s = dynamic_cast<Pavo::SetSpeedPlaybackMsg*>(r))
            session = s->nSessionId;
        else if (auto* k = dynamic_cast<Pavo::SeekPlaybackMsg*>(r))
            session = k->nSessionId;
        std::shared_ptr<Feed> f;
        {
            std::lock_guard<std::mutex> l(m_lock);
            if (auto* k = dynamic_cast<Pavo::SeekPlaybackMsg*>(r))
                m_seekedTo[session] = k->nBeginTime;
            auto it = m_feeds.find(session);
            if (it != m_feeds.end())
                f = it->second;
        }
        if (!f) {
            msg->Reply(1);
            return 0;
        }
        {
            std::lock_guard<std::mutex> l(f->lock);
            if (r->nCmd == Pavo::PAVO_CMD_PAUSE_PLAYBACK)
                f->paused = true;
            else if (auto* q = dynamic_cast<Pavo::ResumePlaybackMsg*>(r)) {
                f->paused = false;
                f->speed = q->fSpeed;
            } else if (auto* s = dynamic_cast<Pavo::SetSpeedPlaybackMsg*>(r))
                f->speed = s->fSpeed;
            else if (auto* k = dynamic_cast<Pavo::SeekPlaybackMsg*>(r)) {
                const int64_t span = f->source.end - f->source.begin;
                double at = span > 0 ? double(k->nBeginTime - f->source.begin) / double(span) : 0.0;
                at = at < 0 ? 0 : at > 1 ? 1 : at;
                f->offset = size_t(at * double(f->bytes.size())) / 188 * 188;
            }
            f->cv.notify_all();
        }
        msg->Reply(0);
        return 0;
    }
    default: return 0;
    }
}

std::vector<unsigned char> FileTransit::TalkAudio()
{
    std::lock_guard<std::mutex> l(m_lock);
    return m_talkAudio;
}

int FileTransit::SendTalkAudio(const char* data, int length)
{
    std::lock_guard<std::mutex> l(m_lock);
    m_talkAudio.insert(m_talkAudio.end(), data, data + length);
    return length;
}

void FileTransit::Open(int session, const std::string& camera, bool live, int kind, Pavo::fPavoMediaDataCallBack cb,
                       void* user, int64_t from)
{
    auto f = std::make_shared<Feed>();
    f->session = session;
    f->kind = kind;
    f->live = live;
    f->cb = cb;
    f->user = user;
    f->camera = camera;
    {
        std::lock_guard<std::mutex> l(g_lock);
        f->source = g_sources[camera];
    }
    std::ifstream in(f->source.path, std::ios::binary);
    f->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const int64_t span = f->source.end - f->source.begin;
    if (!live && span > 0 && from > f->source.begin) {
        const double at = std::min(1.0, double(from - f->source.begin) / double(span));
        f->offset = size_t(at * double(f->bytes.size())) / 188 * 188;
    }
    std::lock_guard<std::mutex> l(m_lock);
    // The frozen state is read while the feed joins the open ones: a Freeze
    // that changes it meanwhile finds the feed (it takes m_lock after g_lock).
    {
        std::lock_guard<std::mutex> g(g_lock);
        f->frozen = g_frozen.count(camera) > 0;
    }
    m_feeds[session] = f;
    f->thread = std::thread([this, f] { Run(f); });
}

void FileTransit::Close(int session)
{
    std::shared_ptr<Feed> f;
    {
        std::lock_guard<std::mutex> l(m_lock);
        auto it = m_feeds.find(session);
        if (it == m_feeds.end())
            return;
        f = it->second;
        m_feeds.erase(it);
    }
    {
        std::lock_guard<std::mutex> l(f->lock);
        f->stop = true;
        f->cv.notify_all();
    }
    if (f->thread.joinable())
        f->thread.join();
}

void FileTransit::Run(std::shared_ptr<Feed> f)
{
    if (f->bytes.empty())
        return;
    const double bytesPerSecond = double(f->bytes.size()) / (f->source.seconds > 0 ? f->source.seconds : 1.0);
    bool first = true;
    auto next = std::chrono::steady_clock::now();
    std::unique_lock<std::mutex> l(f->lock);
    for (;;) {
        f->cv.wait_until(l, next, [&] { return f->stop; });
        if (f->stop)
            return;
        if (f->paused || f->frozen) {
            f->cv.wait(l, [&] { return f->stop || (!f->paused && !f->frozen); });
            next = std::chrono::steady_clock::now();
            continue;
        }
        if (f->offset >= f->bytes.size()) {
            if (!f->live) {
                l.unlock();
                NotifyOver(f->session);
                l.lock();
                f->cv.wait(l, [&] { return f->stop; });
                return;
            }
            f->offset = 0;
        }
        const size_t n = std::min(kChunk, f->bytes.size() - f->offset);
        const unsigned char* data = f->bytes.data() + f->offset;
        f->offset += n;
        const double speed = f->speed > 0 ? f->speed : 1.0;
        next += std::chrono::microseconds(int64_t(1e6 * double(n) / (bytesPerSecond * speed)));
        l.unlock();
        f->cb(f->session, f->kind, f->camera.c_str(), 1, data, int32_t(n), f->user);
        if (first) {
            NotifyFirst(f->session, f->kind);
            first = false;
        }
        l.lock();
    }
}

void FileTransit::NotifyFirst(int session, int kind)
{
    qbx::DRef<Pavo::PavoMessage> m = Pavo::PavoMessage::Create(Pavo::PAVO_CMD_VIDEO_RECEIVE_FIRST_DATA);
    auto* n = dynamic_cast<Pavo::SessionNotfiyMsg*>(m->GetInnerMsg());
    n->nSessionId = session;
    n->nSessionKind = kind;
    m->SendTo(nullptr, GetEntity()->GetCallbackModule(), true);
}

void FileTransit::NotifyOver(int session)
{
    qbx::DRef<Pavo::PavoMessage> m = Pavo::PavoMessage::Create(Pavo::PAVO_CMD_DATA_OVER);
    auto* n = dynamic_cast<Pavo::DataOverMsg*>(m->GetInnerMsg());
    n->nSessionId = session;
    m->SendTo(nullptr, GetEntity()->GetCallbackModule(), true);
}

static Pavo::PavoModule* NewFileTransit(Pavo::PavoEntityImpl* e)
{
    return new FileTransit(e);
}

void RegisterFileTransit()
{
    Pavo::RegisterServerModule(Pavo::PAVO_MDL_TRANSIT, &NewFileTransit);
}

Pavo::IPavoEntity* NewTestEntity()
{
    Pavo::RegisterFuncModules();
    RegisterFileTransit();
    Pavo::IPavoEntity* e = Pavo::PavoFactory::CreateSDKEntity(0);
    if (e)
        e->Init();
    return e;
}

void ReleaseTestEntity(Pavo::IPavoEntity* entity)
{
    if (entity)
        Pavo::PavoFactory::ReleaseSDKEntity(entity);
}

std::string MakeTs(const std::string& name, const char* left, const char* right, double seconds, int keyEvery)
{
    const std::string path = media::CacheDir() + "/" + name + ".ts";
    std::ifstream probe(path, std::ios::binary | std::ios::ate);
    if (probe && probe.tellg() > 0)
        return path;
    std::ostringstream src;
    src << "color=c=" << left << ":s=320x240:r=25:d=" << seconds << ",drawbox=x=160:y=0:w=160:h=240:color=" << right
        << ":t=fill";
    // Tests run in parallel: each writes its own part file and renames it into place.
    const std::string tmp = path + ".part" + std::to_string(getpid()) + ".ts";
    const std::string gop = std::to_string(keyEvery);
    if (media::Run({"ffmpeg",  "-nostdin", "-y", "-loglevel", "error", "-f",       "lavfi",   "-i", src.str(), "-c:v",
                    "libx264", "-g",       gop,  "-bf",       "0",     "-pix_fmt", "yuv420p", "-f", "mpegts",  tmp}) !=
        0) {
        unlink(tmp.c_str());
        return "";
    }
    if (rename(tmp.c_str(), path.c_str()) != 0) {
        unlink(tmp.c_str());
        std::ifstream made(path, std::ios::binary | std::ios::ate);
        return made && made.tellg() > 0 ? path : "";
    }
    return path;
}

int ThreadCount()
{
    // The process-wide decode pool's workers and the shared readable watch
    // stay once started: they belong to no stream.
    int n = 0;
    if (DIR* d = opendir("/proc/self/task")) {
        while (dirent* e = readdir(d)) {
            if (e->d_name[0] == '.')
                continue;
            std::ifstream comm(std::string("/proc/self/task/") + e->d_name + "/comm");
            std::string name;
            std::getline(comm, name);
            n += name != "lumoDecode" && name != "readWatch";
        }
        closedir(d);
    }
    return n;
}

} // namespace comptest
