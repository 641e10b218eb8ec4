#pragma once
// The download component the hub creates: IDownloadComponent over a lazily
// made CDownload.
#include <atomic>

#include "components/Common/CEngineHolder.h"
#include "components/Download/CDownload.h"
#include "components/Download/IDownloadComponent.h"
#include "hub/IHubComponent.h"

namespace Wyn {

class CDownloadOperator : public IDownloadComponent, public IHubComponent {
public:
    CDownloadOperator();
    ~CDownloadOperator() override;

    int Attach(const HubComponents& hub) override;
    void Detach() override;

    int InitDownload(IPlaybackComponent* playback) override;
    void StopComponent() override;
    int DownloadDeviceStreamByTime(const char* channelId, int64_t begin, int64_t end, const char* path, uint64_t sizeKB,
                                   int manufacturer, IDownloadListener* listener, int streamType, int flag,
                                   const char* channelName, const char* deviceName, int saveAsAvi) override;
    int DownloadCenterStreamByTime(const char* channelId, int64_t begin, int64_t end, const char* path, uint64_t sizeKB,
                                   int manufacturer, IDownloadListener* listener, int recordQueryId, int flag,
                                   const char* channelName, const char* deviceName, int saveAsAvi) override;
    int DownloadDeviceStreamByFile(const char* channelId, const Pavo::PlaybackQueryParam& param, const char* path,
                                   uint32_t sizeLow, uint32_t sizeHigh, int manufacturer, IDownloadListener* listener,
                                   int flag, const char* channelName, const char* deviceName, int saveAsAvi) override;
    int DownloadCenterStreamByFile(const char* channelId, const Pavo::PlaybackQueryParam& param, const char* path,
                                   uint32_t sizeLow, uint32_t sizeHigh, int manufacturer, IDownloadListener* listener,
                                   int flag, const char* channelName, const char* deviceName, int saveAsAvi) override;
    int StopDownload(int downloadId, int flag) override;
    int PauseDownload(int downloadId) override;
    int ContinueDownload(int downloadId) override;
    int StopAllDownloads() override;
    int AddListen(IDownloadListener* listener, int flag) override;
    int DeleteListen(IDownloadListener* listener) override;
    DownloadTaskTable& GetTaskTable() override;
    DownloadTaskTable& GetFinishedTable() override;
    qbx::DMutex& GetTaskLock() override;
    int GetSeriesId(int downloadId) override;
    int SetRecMaxSize(int size) override;
    int RecMaxSize() const { return m_recMaxSize; }

private:
    int Add(CDownload::Request request);

    IPlaybackComponent* m_playback = nullptr;
    CEngineHolder<CDownload> m_holder;
    // Tables and lock stay valid without an engine (empty).
    DownloadTaskTable m_noTasks;
    qbx::DMutex m_noLock;
    std::atomic<int> m_recMaxSize{0};
};

} // namespace Wyn
