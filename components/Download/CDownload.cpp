#include "components/Download/CDownload.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "FrameEncoder/AviRemux.h"
#include "components/Playback/IPlaybackComponent.h"
#include "qbx/DPrintLog.h"
#include "streamparser/FormatDetector.h"

namespace Wyn {

namespace {
const int kWriters = 5;
const size_t kMaxPending = 8 << 20; // bytes queued to a writer before the stream waits

// The stream format code (1 ".zav", 2 ".hav", 3 ".ts") of what the file
// holds, found by the stream parser; 0 when it finds none of them.
int WrittenStreamType(const std::string& path)
{
    FILE* f = fopen(path.c_str(), "rb");
    if (!f)
        return 0;
    std::vector<uint8_t> head(64 * 1024);
    const size_t n = fread(head.data(), 1, head.size(), f);
    fclose(f);
    int format = SP_FMT_NONE;
    if (n == 0 ||
        !CFormatDetector(CFormatDetector::kModeFile, int(head.size())).ScanBuffer(head.data(), int(n), &format))
        return 0;
    switch (format) {
    case SP_FMT_ZVAV: return 1;
    case SP_FMT_HB: return 2;
    case SP_FMT_TS: return 3;
    default: return 0;
    }
}
std::string StreamPath(const CDownload::Request& request)
{
    return request.saveAsAvi ? request.path + ".stream" : request.path;
}

} // namespace

struct CDownload::Job {
    int id = -1;
    int playbackId = -1;
    Request request;
    std::mutex lock; // guards file, counters and state
    FILE* file = nullptr;
    uint64_t totalBytes = 0;
    uint64_t written = 0;
    int progress = -100; // none reported yet: the first write reports one
    int state = DOWNLOAD_WAITING;
    size_t pending = 0;
    std::condition_variable drained;
    qbx::DRef<PlayBackCtrl_DownLoad_Info> info;
};

CDownload::CDownload(IPlaybackComponent* playback) : m_playback(playback) {}

CDownload::~CDownload()
{
    Stop();
}

int CDownload::Start()
{
    if (!m_writers.empty())
        return 0;
    for (int i = 0; i < kWriters; ++i) {
        m_writers.emplace_back(new CTaskThread("download"));
        if (m_writers.back()->Start() != 0)
            return -1;
    }
    return m_playback->AddListen(this, 0) == 0 ? 0 : -1;
}

void CDownload::Stop()
{
    if (m_writers.empty())
        return;
    StopAll();
    m_playback->DeleteListen(this);
    for (auto& w : m_writers)
        w->Stop();
    m_writers.clear();
}

CTaskThread& CDownload::WriterOf(int downloadId)
{
    return *m_writers[size_t(downloadId) % m_writers.size()];
}

int CDownload::Add(const Request& request)
{
    auto job = std::make_shared<Job>();
    job->request = request;
    job->totalBytes = request.sizeKB * 1024;
    if (request.saveAsAvi) {
        // The AVI file is made at the end; its name is taken now.
        FILE* target = fopen(request.path.c_str(), "wb");
        if (!target) {
            QBX_ERROR("download", "the file %s cannot be opened (%s)", request.path.c_str(), strerror(errno));
            return DOWNLOAD_ERR_OPEN;
        }
        fclose(target);
    }
    job->file = fopen(StreamPath(request).c_str(), "wb");
    if (!job->file) {
        QBX_ERROR("download", "the file %s cannot be opened (%s)", request.path.c_str(), strerror(errno));
        return DOWNLOAD_ERR_OPEN;
    }
    auto info = qbx::DRef<PlayBackCtrl_DownLoad_Info>::adopt(new PlayBackCtrl_DownLoad_Info);
    info->strChannelId = request.channel;
    info->nKind = request.byFile ? 1 : 0;
    info->nRecordSource = request.source;
    info->strFilePath = request.path;
    info->nTotalSize = request.sizeKB;
    info->nStreamType = request.streamType;
    info->nProgress = request.sizeKB ? 0 : DOWNLOAD_PROGRESS_UNKNOWN;
    info->tmBegin.SetTimeMs(request.begin * 1000);
    info->tmEnd.SetTimeMs(request.end * 1000);
    const size_t slash = request.path.find_last_of('/');
    const std::string base = slash == std::string::npos ? request.path : request.path.substr(slash + 1);
    info->strSerialId = base.substr(0, base.rfind('.'));
    job->info = info;

    std::lock_guard<std::mutex> lock(m_lock);
    job->id = m_nextId++;
    m_cookies.emplace_back(new Cookie{this, job->id});
    void* cookie = m_cookies.back().get();
    m_jobs.push_back(job);
    int playbackId;
    if (request.byFile)
        playbackId = request.source == 2 ? m_playback->GetDeviceStreamByFile(request.channel.c_str(), request.param,
                                                                             &CDownload::OnData, cookie, this)
                                         : m_playback->GetCenterStreamByFile(request.channel.c_str(), request.param,
                                                                             &CDownload::OnData, cookie, this);
    else
        playbackId = m_playback->GetStreamByTime(request.channel.c_str(), request.source, request.begin, request.end,
                                                 request.streamType, &CDownload::OnData, cookie, this);
    if (playbackId < 0) {
        QBX_ERROR("download", "the stream of %s cannot be opened (%d)", request.channel.c_str(), playbackId);
        m_jobs.pop_back();
        fclose(job->file);
        remove(StreamPath(request).c_str());
        remove(request.path.c_str());
        return DOWNLOAD_ERR_STREAM;
    }
    job->playbackId = playbackId;
    job->state = DOWNLOAD_RUNNING;
    info->nDownloadId = job->id;
    info->nState = DOWNLOAD_RUNNING;
    {
        qbx::DMutexGuard tasks(m_taskLock);
        m_tasks[job->id] = info;
    }
    QBX_INFO("download", "download %d of %s into %s (playback %d)", job->id, request.channel.c_str(),
             request.path.c_str(), playbackId);
    return job->id;
}

std::shared_ptr<CDownload::Job> CDownload::FindById(int downloadId)
{
    std::lock_guard<std::mutex> lock(m_lock);
    for (auto& j : m_jobs)
        if (j->id == downloadId)
            return j;
    return nullptr;
}

std::shared_ptr<CDownload::Job> CDownload::FindByPlayback(int playbackId)
{
    std::lock_guard<std::mutex> lock(m_lock);
    for (auto& j : m_jobs)
        if (j->playbackId == playbackId)
            return j;
    return nullptr;
}

std::vector<IDownloadListener*> CDownload::ListenersOf(const Job& job)
{
    std::lock_guard<std::mutex> lock(m_lock);
    std::vector<IDownloadListener*> to = m_listeners;
    if (job.request.listener && std::find(to.begin(), to.end(), job.request.listener) == to.end())
        to.push_back(job.request.listener);
    return to;
}

void CDownload::OnData(int32_t, int32_t, const char*, int32_t, const unsigned char* data, int32_t length, void* user)
{
    Cookie* cookie = static_cast<Cookie*>(user);
    if (!cookie || !data || length <= 0)
        return;
    CDownload* self = cookie->engine;
    std::shared_ptr<Job> job = self->FindById(cookie->id);
    if (!job)
        return;
    {
        // The stream waits while the writer is far behind, so no data are lost.
        std::unique_lock<std::mutex> lock(job->lock);
        job->drained.wait(lock, [&] { return job->pending < kMaxPending || job->state != DOWNLOAD_RUNNING; });
        if (job->state != DOWNLOAD_RUNNING && job->state != DOWNLOAD_PAUSED)
            return;
        job->pending += size_t(length);
    }
    std::vector<unsigned char> copy(data, data + length);
    if (self->WriterOf(job->id).Post([self, job, copy] { self->Write(job, copy); }) != 0) {
        std::lock_guard<std::mutex> lock(job->lock);
        job->pending -= copy.size();
    }
}

void CDownload::Write(const std::shared_ptr<Job>& job, const std::vector<unsigned char>& data)
{
    int progress = -100;
    uint64_t written = 0;
    bool failed = false;
    {
        std::lock_guard<std::mutex> lock(job->lock);
        job->pending -= data.size();
        job->drained.notify_all();
        if (!job->file || (job->state != DOWNLOAD_RUNNING && job->state != DOWNLOAD_PAUSED))
            return;
        if (fwrite(data.data(), 1, data.size(), job->file) != data.size() || fflush(job->file) != 0) {
            QBX_ERROR("download", "download %d: writing %s failed (%s)", job->id, job->request.path.c_str(),
                      strerror(errno));
            failed = true;
        } else {
            job->written += data.size();
            written = job->written;
            if (job->totalBytes) {
                const int now = int(std::min<uint64_t>(99, job->written * 100 / job->totalBytes));
                if (now != job->progress)
                    progress = job->progress = now;
            } else if (job->progress != DOWNLOAD_PROGRESS_UNKNOWN) {
                progress = job->progress = DOWNLOAD_PROGRESS_UNKNOWN;
            }
        }
    }
    if (failed) {
        Fail(job, DOWNLOAD_ERR_WRITE);
        return;
    }
    if (progress == -100)
        return;
    job->info->nProgress = progress;
    job->info->nDownloadedSize = written / 1024;
    for (IDownloadListener* l : ListenersOf(*job))
        l->OnDownloadProgressResult(progress, written / 1024, job->id, l, job->request.streamType);
}

void CDownload::Forget(const std::shared_ptr<Job>& job, bool keepOthers)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_jobs.erase(std::remove(m_jobs.begin(), m_jobs.end(), job), m_jobs.end());
    }
    qbx::DMutexGuard tasks(m_taskLock);
    const auto it = m_tasks.find(job->id);
    // A task the download windows put in place of ours is theirs to move.
    if (it != m_tasks.end() && (!keepOthers || it->second.get() == job->info.get()))
        m_tasks.erase(it);
}

void CDownload::Fail(const std::shared_ptr<Job>& job, int result)
{
    {
        std::lock_guard<std::mutex> lock(job->lock);
        if (job->state == DOWNLOAD_FAILED)
            return;
        job->state = DOWNLOAD_FAILED;
        if (job->file)
            fclose(job->file);
        job->file = nullptr;
        job->drained.notify_all();
    }
    // What was written stays, marked as incomplete.
    const std::string part = job->request.path + ".part";
    if (job->request.saveAsAvi)
        remove(job->request.path.c_str());
    if (rename(StreamPath(job->request).c_str(), part.c_str()) != 0)
        QBX_ERROR("download", "download %d: %s cannot be marked incomplete", job->id, job->request.path.c_str());
    job->info->nState = DOWNLOAD_FAILED;
    job->info->strFilePath = part;
    m_playback->CloseStream(job->playbackId);
    Forget(job);
    for (IDownloadListener* l : ListenersOf(*job))
        l->OnDownloadResult(result, 0, job->id, l);
}

void CDownload::Finish(const std::shared_ptr<Job>& job)
{
    uint64_t length = 0;
    bool failed = false;
    {
        std::lock_guard<std::mutex> lock(job->lock);
        if (job->state != DOWNLOAD_RUNNING && job->state != DOWNLOAD_PAUSED)
            return;
        if (!job->file || fflush(job->file) != 0)
            failed = true;
        else if (fclose(job->file) != 0) {
            job->file = nullptr;
            failed = true;
        } else {
            job->file = nullptr;
            job->state = DOWNLOAD_FINISHED;
            length = job->written;
        }
    }
    if (!failed && job->request.saveAsAvi) {
        const std::string stream = StreamPath(job->request);
        const int rc = FrameEncoder::RemuxToAvi(stream, job->request.path);
        if (rc != FrameEncoder::REMUX_OK) {
            QBX_ERROR("download", "download %d: %s cannot be written as AVI (%d)", job->id, job->request.path.c_str(),
                      rc);
            failed = true;
        } else {
            remove(stream.c_str());
            FILE* f = fopen(job->request.path.c_str(), "rb");
            if (f && fseek(f, 0, SEEK_END) == 0)
                length = uint64_t(ftell(f));
            if (f)
                fclose(f);
        }
    }
    if (failed) {
        Fail(job, DOWNLOAD_ERR_WRITE);
        return;
    }
    m_playback->CloseStream(job->playbackId);
    job->info->nState = DOWNLOAD_FINISHED;
    job->info->nProgress = DOWNLOAD_PROGRESS_FINISHED;
    job->info->nDownloadedSize = length / 1024;
    Forget(job, true);
    const int streamType = WrittenStreamType(job->request.path);
    QBX_INFO("download", "download %d finished: %s, %llu bytes, stream type %d", job->id, job->request.path.c_str(),
             (unsigned long long)length, streamType);
    for (IDownloadListener* l : ListenersOf(*job))
        l->OnFileDownloadFinish(0, job->request.path, length, job->request.begin, job->request.end, job->id, l,
                                streamType);
}

int CDownload::OnLastPlaybackOver(uint32_t nPlaybackId, uint32_t, int, IPlaybackListener*)
{
    std::shared_ptr<Job> job = FindByPlayback(int(nPlaybackId));
    if (job)
        // After every write queued before it.
        WriterOf(job->id).Post([this, job] { Finish(job); });
    return 0;
}

int CDownload::OnStreamRunState(int nResult, int nCmd, uint32_t nPlaybackId, uint32_t, IPlaybackListener*)
{
    std::shared_ptr<Job> job = FindByPlayback(int(nPlaybackId));
    if (!job || nResult == 0)
        return 0;
    QBX_ERROR("download", "download %d: its stream failed (%d, command %d)", job->id, nResult, nCmd);
    WriterOf(job->id).Post([this, job] { Fail(job, DOWNLOAD_ERR_STREAM); });
    return 0;
}

int CDownload::OnCenterNextFilePlay(uint32_t, uint32_t, uint64_t, IPlaybackListener*)
{
    return 0;
}

int CDownload::StopDownload(int downloadId, int flag)
{
    std::shared_ptr<Job> job = FindById(downloadId);
    if (!job) {
        QBX_ERROR("download", "StopDownload:: the result GetDownloadInfoByDownloadId is NULL by nDownloadId = %d",
                  downloadId);
        return DOWNLOAD_ERR_UNKNOWN_ID;
    }
    Forget(job, true);
    {
        std::lock_guard<std::mutex> lock(job->lock);
        job->state = DOWNLOAD_NOT_RUNNING;
        if (job->file)
            fclose(job->file);
        job->file = nullptr;
        job->drained.notify_all();
    }
    if (job->request.saveAsAvi)
        remove(StreamPath(job->request).c_str());
    if (flag == 1)
        remove(job->request.path.c_str());
    return m_playback->CloseStream(job->playbackId) < 0 ? DOWNLOAD_ERR_STREAM : 0;
}

int CDownload::Pause(int downloadId)
{
    std::shared_ptr<Job> job = FindById(downloadId);
    if (!job)
        return DOWNLOAD_ERR_UNKNOWN_ID;
    {
        std::lock_guard<std::mutex> lock(job->lock);
        if (job->state == DOWNLOAD_RUNNING)
            job->state = DOWNLOAD_PAUSED;
    }
    job->info->nState = DOWNLOAD_PAUSED;
    QBX_INFO("download", "PauseDownload by downloadId=%d playbackId=%d", downloadId, job->playbackId);
    return m_playback->PauseStream(job->playbackId) < 0 ? DOWNLOAD_ERR_STREAM : 0;
}

int CDownload::Continue(int downloadId)
{
    std::shared_ptr<Job> job = FindById(downloadId);
    if (!job)
        return DOWNLOAD_ERR_STREAM;
    {
        std::lock_guard<std::mutex> lock(job->lock);
        if (job->state == DOWNLOAD_PAUSED)
            job->state = DOWNLOAD_RUNNING;
    }
    job->info->nState = DOWNLOAD_RUNNING;
    QBX_INFO("download", "ContinueDownload by downloadId=%d playbackId=%d", downloadId, job->playbackId);
    m_playback->ContinueStream(job->playbackId, 1.0f);
    return 0;
}

int CDownload::StopAll()
{
    std::vector<int> ids;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (auto& j : m_jobs)
            ids.push_back(j->id);
    }
    for (int id : ids)
        StopDownload(id, 0);
    return 0;
}

int CDownload::AddListen(IDownloadListener* listener)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
    return 0;
}

int CDownload::DeleteListen(IDownloadListener* listener)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
    return 0;
}

int CDownload::SeriesId(int downloadId)
{
    std::shared_ptr<Job> job = FindById(downloadId);
    return job ? job->playbackId : DOWNLOAD_ERR_UNKNOWN_ID;
}

} // namespace Wyn
