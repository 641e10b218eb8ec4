#pragma once
// The download component: writes recorded streams of the playback
// component to files on five writer threads, with pause, continue, stop
// and progress reports.
#include "components/Download/DownloadRecords.h"
#include "components/Download/IDownloadListener.h"
#include "qbx/DMutex.h"
#include "sdk/Src/IPavoPlayback.h"

namespace Wyn {

class IPlaybackComponent;

class IDownloadComponent {
public:
    virtual ~IDownloadComponent() = default;
    virtual int InitDownload(IPlaybackComponent* playback) = 0;
    virtual void StopComponent() = 0;

    // Each returns the new download id (0 or more), or -1 without playback
    // component, -6 when the file cannot be opened, -3 when the stream fails.
    virtual int DownloadDeviceStreamByTime(const char* channelId, int64_t begin, int64_t end, const char* path,
                                           uint64_t sizeKB, int manufacturer, IDownloadListener* listener,
                                           int streamType, int flag, const char* channelName, const char* deviceName,
                                           int saveAsAvi) = 0;
    virtual int DownloadCenterStreamByTime(const char* channelId, int64_t begin, int64_t end, const char* path,
                                           uint64_t sizeKB, int manufacturer, IDownloadListener* listener,
                                           int recordQueryId, int flag, const char* channelName, const char* deviceName,
                                           int saveAsAvi) = 0;
    virtual int DownloadDeviceStreamByFile(const char* channelId, const Pavo::PlaybackQueryParam& param,
                                           const char* path, uint32_t sizeLow, uint32_t sizeHigh, int manufacturer,
                                           IDownloadListener* listener, int flag, const char* channelName,
                                           const char* deviceName, int saveAsAvi) = 0;
    virtual int DownloadCenterStreamByFile(const char* channelId, const Pavo::PlaybackQueryParam& param,
                                           const char* path, uint32_t sizeLow, uint32_t sizeHigh, int manufacturer,
                                           IDownloadListener* listener, int flag, const char* channelName,
                                           const char* deviceName, int saveAsAvi) = 0;

    // flag 1 also deletes the partly written file. 0, -2 unknown id, -3 the stream did not close.
    virtual int StopDownload(int downloadId, int flag) = 0;
    virtual int PauseDownload(int downloadId) = 0;
    virtual int ContinueDownload(int downloadId) = 0;
    virtual int StopAllDownloads() = 0;
    virtual int AddListen(IDownloadListener* listener, int flag) = 0;
    virtual int DeleteListen(IDownloadListener* listener) = 0;
    virtual DownloadTaskTable& GetTaskTable() = 0;
    virtual DownloadTaskTable& GetFinishedTable() = 0;
    virtual qbx::DMutex& GetTaskLock() = 0;
    virtual int GetSeriesId(int downloadId) = 0;
    // The names the download windows use for the two tables and their lock.
    DownloadTaskTable& GetDownloadingMap() { return GetTaskTable(); }
    DownloadTaskTable& GetDownloadedMap() { return GetFinishedTable(); }
    qbx::DMutex& GetDownloadMapMutex() { return GetTaskLock(); }
    // The record-file size limit of the local settings, in megabytes; 0, or -1 when negative.
    virtual int SetRecMaxSize(int size) = 0;
};

} // namespace Wyn
