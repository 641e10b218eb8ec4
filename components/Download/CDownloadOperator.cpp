#include "components/Download/CDownloadOperator.h"

#include "components/Playback/IPlaybackComponent.h"
#include "hub/ComponentResult.h"

namespace Wyn {

namespace {

CDownload::Request TimeRequest(const char* channelId, int source, int64_t begin, int64_t end, const char* path,
                               uint64_t sizeKB, IDownloadListener* listener)
{
    CDownload::Request r;
    r.channel = channelId ? channelId : "";
    r.source = source;
    r.begin = begin;
    r.end = end;
    r.path = path ? path : "";
    r.sizeKB = sizeKB;
    r.listener = listener;
    return r;
}

CDownload::Request FileRequest(const char* channelId, int source, const Pavo::PlaybackQueryParam& param,
                               const char* path, uint32_t sizeLow, uint32_t sizeHigh, IDownloadListener* listener)
{
    CDownload::Request r;
    r.channel = channelId ? channelId : "";
    r.byFile = true;
    r.source = source;
    r.param = param;
    r.begin = param.nBeginTime;
    r.end = param.nEndTime;
    r.path = path ? path : "";
    r.sizeKB = (uint64_t(sizeHigh) << 32) | sizeLow;
    r.listener = listener;
    return r;
}

} // namespace

CDownloadOperator::CDownloadOperator()
    : m_holder([this]() -> std::shared_ptr<CDownload> {
          if (!m_playback)
              return nullptr;
          auto e = std::make_shared<CDownload>(m_playback);
          return e->Start() == 0 ? e : nullptr;
      })
{
}

CDownloadOperator::~CDownloadOperator()
{
    StopComponent();
}

int CDownloadOperator::Attach(const HubComponents& hub)
{
    return InitDownload(hub.get<IPlaybackComponent>(HUB_PLAYBACK));
}
void CDownloadOperator::Detach()
{
    StopComponent();
}

int CDownloadOperator::InitDownload(IPlaybackComponent* playback)
{
    m_playback = playback;
    return m_holder.Get() ? 0 : -1;
}

void CDownloadOperator::StopComponent()
{
    if (std::shared_ptr<CDownload> e = m_holder.Release())
        e->Stop();
}

int CDownloadOperator::Add(CDownload::Request request)
{
    std::shared_ptr<CDownload> e = m_holder.Peek();
    if (!e)
        return DOWNLOAD_ERR_NO_PLAYBACK;
    if (request.channel.empty() || request.path.empty())
        return DOWNLOAD_ERR_OPEN;
    return e->Add(request);
}

int CDownloadOperator::DownloadDeviceStreamByTime(const char* channelId, int64_t begin, int64_t end, const char* path,
                                                  uint64_t sizeKB, int, IDownloadListener* listener, int streamType,
                                                  int, const char*, const char*, int saveAsAvi)
{
    CDownload::Request r = TimeRequest(channelId, PLAYBACK_SOURCE_DEVICE, begin, end, path, sizeKB, listener);
    r.streamType = streamType;
    r.saveAsAvi = saveAsAvi == 1;
    return Add(r);
}

int CDownloadOperator::DownloadCenterStreamByTime(const char* channelId, int64_t begin, int64_t end, const char* path,
                                                  uint64_t sizeKB, int, IDownloadListener* listener, int, int,
                                                  const char*, const char*, int saveAsAvi)
{
    CDownload::Request r = TimeRequest(channelId, PLAYBACK_SOURCE_CENTRE, begin, end, path, sizeKB, listener);
    r.saveAsAvi = saveAsAvi == 1;
    return Add(r);
}

int CDownloadOperator::DownloadDeviceStreamByFile(const char* channelId, const Pavo::PlaybackQueryParam& param,
                                                  const char* path, uint32_t sizeLow, uint32_t sizeHigh, int,
                                                  IDownloadListener* listener, int, const char*, const char*,
                                                  int saveAsAvi)
{
    CDownload::Request r = FileRequest(channelId, PLAYBACK_SOURCE_DEVICE, param, path, sizeLow, sizeHigh, listener);
    r.saveAsAvi = saveAsAvi == 1;
    return Add(r);
}

int CDownloadOperator::DownloadCenterStreamByFile(const char* channelId, const Pavo::PlaybackQueryParam& param,
                                                  const char* path, uint32_t sizeLow, uint32_t sizeHigh, int,
                                                  IDownloadListener* listener, int, const char*, const char*,
                                                  int saveAsAvi)
{
    CDownload::Request r = FileRequest(channelId, PLAYBACK_SOURCE_CENTRE, param, path, sizeLow, sizeHigh, listener);
    r.saveAsAvi = saveAsAvi == 1;
    return Add(r);
}

int CDownloadOperator::StopDownload(int downloadId, int flag)
{
    std::shared_ptr<CDownload> e = m_holder.Peek();
    return e ? e->StopDownload(downloadId, flag) : DOWNLOAD_ERR_UNKNOWN_ID;
}

int CDownloadOperator::PauseDownload(int downloadId)
{
    std::shared_ptr<CDownload> e = m_holder.Peek();
    return e ? e->Pause(downloadId) : DOWNLOAD_ERR_UNKNOWN_ID;
}

int CDownloadOperator::ContinueDownload(int downloadId)
{
    std::shared_ptr<CDownload> e = m_holder.Peek();
    return e ? e->Continue(downloadId) : DOWNLOAD_ERR_NO_PLAYBACK;
}

int CDownloadOperator::StopAllDownloads()
{
    std::shared_ptr<CDownload> e = m_holder.Peek();
    return e ? e->StopAll() : 0;
}

int CDownloadOperator::AddListen(IDownloadListener* listener, int)
{
    if (!listener)
        return COMP_BAD_ARGUMENT;
    std::shared_ptr<CDownload> e = m_holder.Peek();
    return e ? e->AddListen(listener) : COMP_NOT_INITIALISED;
}

int CDownloadOperator::DeleteListen(IDownloadListener* listener)
{
    if (!listener)
        return COMP_BAD_ARGUMENT;
    std::shared_ptr<CDownload> e = m_holder.Peek();
    return e ? e->DeleteListen(listener) : COMP_NOT_INITIALISED;
}

DownloadTaskTable& CDownloadOperator::GetTaskTable()
{
    std::shared_ptr<CDownload> e = m_holder.Peek();
    return e ? e->Tasks() : m_noTasks;
}

DownloadTaskTable& CDownloadOperator::GetFinishedTable()
{
    std::shared_ptr<CDownload> e = m_holder.Peek();
    return e ? e->Finished() : m_noTasks;
}

qbx::DMutex& CDownloadOperator::GetTaskLock()
{
    std::shared_ptr<CDownload> e = m_holder.Peek();
    return e ? e->TaskLock() : m_noLock;
}

int CDownloadOperator::GetSeriesId(int downloadId)
{
    std::shared_ptr<CDownload> e = m_holder.Peek();
    return e ? e->SeriesId(downloadId) : DOWNLOAD_ERR_UNKNOWN_ID;
}

int CDownloadOperator::SetRecMaxSize(int size)
{
    if (size < 0)
        return -1;
    m_recMaxSize = size;
    return 0;
}

} // namespace Wyn
