#pragma once
// Engine of the download component: one job per download, its playback
// stream, and five writer threads that write the stream's data in order.
// A job whose file refuses data stops with DOWNLOAD_ERR_WRITE and keeps
// what was written as "<path>.part"; it is never reported finished.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "components/Common/CTaskThread.h"
#include "components/Download/IDownloadComponent.h"
#include "components/Playback/IPlaybackListener.h"

namespace Wyn {

class CDownload : public IPlaybackListener {
public:
    explicit CDownload(IPlaybackComponent* playback);
    ~CDownload() override;
    int Start();
    void Stop();

    struct Request {
        std::string channel;
        bool byFile = false;
        int source = 3;
        int64_t begin = 0, end = 0;
        Pavo::PlaybackQueryParam param;
        std::string path;
        uint64_t sizeKB = 0;
        int streamType = 0;
        bool saveAsAvi = false; // the stream goes to "<path>.stream", remuxed into path at the end
        IDownloadListener* listener = nullptr;
    };
    int Add(const Request& request);
    int StopDownload(int downloadId, int flag);
    int Pause(int downloadId);
    int Continue(int downloadId);
    int StopAll();
    int AddListen(IDownloadListener* listener);
    int DeleteListen(IDownloadListener* listener);
    int SeriesId(int downloadId);

    DownloadTaskTable& Tasks() { return m_tasks; }
    DownloadTaskTable& Finished() { return m_finished; }
    qbx::DMutex& TaskLock() { return m_taskLock; }

    // IPlaybackListener: the end, the next file and the failures of the jobs' streams.
    int OnStreamRunState(int nResult, int nCmd, uint32_t nPlaybackId, uint32_t nPlaySessionId,
                         IPlaybackListener* listener) override;
    int OnCenterNextFilePlay(uint32_t nPlaybackId, uint32_t nCurSession, uint64_t nBeginTime,
                             IPlaybackListener* listener) override;
    int OnRecordTagNotify(int, int, int, const char*, const char*, int, IPlaybackListener*) override { return 0; }
    int OnGeneralJsonNotify(int, int, IPlaybackListener*) override { return 0; }
    int OnLastPlaybackOver(uint32_t nPlaybackId, uint32_t nLastSession, int nSource, IPlaybackListener*) override;

private:
    struct Job;
    static void OnData(int32_t sessionId, int32_t kind, const char* cameraId, int32_t streamType,
                       const unsigned char* data, int32_t length, void* user);
    std::shared_ptr<Job> FindById(int downloadId);
    std::shared_ptr<Job> FindByPlayback(int playbackId);
    void Write(const std::shared_ptr<Job>& job, const std::vector<unsigned char>& data);
    void Finish(const std::shared_ptr<Job>& job);
    void Fail(const std::shared_ptr<Job>& job, int result);
    // keepOthers: leave a task-table entry that is not the engine's own record.
    void Forget(const std::shared_ptr<Job>& job, bool keepOthers = false);
    std::vector<IDownloadListener*> ListenersOf(const Job& job);
    CTaskThread& WriterOf(int downloadId);

    IPlaybackComponent* m_playback;
    std::mutex m_lock;
    std::vector<std::shared_ptr<Job>> m_jobs;
    std::vector<IDownloadListener*> m_listeners;
    std::vector<std::unique_ptr<CTaskThread>> m_writers;
    // Data-callback cookies (engine, download id); they live as long as the engine.
    struct Cookie {
        CDownload* engine;
        int id;
    };
    std::vector<std::unique_ptr<Cookie>> m_cookies;
    int m_nextId = 0;
    qbx::DMutex m_taskLock;
    DownloadTaskTable m_tasks;
    DownloadTaskTable m_finished;
};

} // namespace Wyn
