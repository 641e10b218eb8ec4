#include "components/Playback/Playback.h"

#include "components/Render/IRenderComponent.h"
#include "hub/ComponentResult.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoGeneral.h"

namespace Wyn {

Playback::Playback()
    : m_holder([this]() -> std::shared_ptr<CPlaybackEngine> {
          if (!m_sdk)
              return nullptr;
          auto e = std::make_shared<CPlaybackEngine>(m_sdk, m_general);
          return e->Start() == 0 ? e : nullptr;
      })
{
}

Playback::~Playback()
{
    DetachComponent();
}

int Playback::Attach(const HubComponents& hub)
{
    const int rc = Init(hub.entity, nullptr, 0);
    if (rc == 0)
        SetRenderComponent(hub.get<IRenderComponent>(HUB_RENDER));
    return rc;
}

void Playback::Detach()
{
    DetachComponent();
}

int Playback::Init(Pavo::IPavoEntity* entity, IQueryComponent* query, int)
{
    m_sdk = entity ? dynamic_cast<Pavo::IPavoPlayback*>(entity->GetFuncMdl(Pavo::PAVO_FUNC_PLAYBACK)) : nullptr;
    m_general = entity ? dynamic_cast<Pavo::IPavoGeneral*>(entity->GetFuncMdl(Pavo::PAVO_FUNC_GENERAL)) : nullptr;
    m_query = query;
    if (!m_sdk) {
        QBX_ERROR("playback", "Init: no playback module");
        return -1;
    }
    return m_holder.Get() ? 0 : -1;
}

void Playback::DetachComponent()
{
    if (std::shared_ptr<CPlaybackEngine> e = m_holder.Release())
        e->Stop();
}

void Playback::SetRenderComponent(IRenderComponent* render)
{
    if (std::shared_ptr<CPlaybackEngine> e = m_holder.Peek())
        e->SetRender(render);
}

int Playback::AddListen(IPlaybackListener* listener, int flag)
{
    if (!listener) {
        QBX_ERROR("playback", "AddListen:: pListener is NULL");
        return COMP_BAD_ARGUMENT;
    }
    std::shared_ptr<CPlaybackEngine> e = m_holder.Peek();
    return e ? e->AddListen(listener, flag) : COMP_NOT_INITIALISED;
}

int Playback::DeleteListen(IPlaybackListener* listener)
{
    if (!listener) {
        QBX_ERROR("playback", "DeleteListen:: pListener is NULL");
        return COMP_BAD_ARGUMENT;
    }
    std::shared_ptr<CPlaybackEngine> e = m_holder.Peek();
    return e ? e->DeleteListen(listener) : COMP_NOT_INITIALISED;
}

int Playback::GetStreamByTime(const char* channelId, int source, int64_t begin, int64_t end, int streamType,
                              Pavo::fPavoMediaDataCallBack callback, void* user, IPlaybackListener* listener)
{
    return GetStreamByTime(channelId, source, begin, end, streamType, callback, user, listener, false);
}

int Playback::GetStreamByTime(const char* channelId, int source, int64_t begin, int64_t end, int streamType,
                              Pavo::fPavoMediaDataCallBack callback, void* user, IPlaybackListener* listener,
                              bool reverse)
{
    if (!channelId || !*channelId || !callback || end <= begin)
        return COMP_BAD_ARGUMENT;
    std::shared_ptr<CPlaybackEngine> e = m_holder.Peek();
    if (!e)
        return COMP_NOT_INITIALISED;
    // The device plays by time in its own mode; the centre always as asked.
    return e->OpenByTime(channelId, source, begin, end, streamType, callback, user, listener, reverse);
}

int Playback::GetCenterStreamByFile(const char* channelId, const Pavo::PlaybackQueryParam& param,
                                    Pavo::fPavoMediaDataCallBack callback, void* user, IPlaybackListener* listener)
{
    if (!channelId || !*channelId || !callback)
        return COMP_BAD_ARGUMENT;
    std::shared_ptr<CPlaybackEngine> e = m_holder.Peek();
    if (!e)
        return COMP_NOT_INITIALISED;
    Pavo::PlaybackQueryParam p = param;
    p.nSource = PLAYBACK_SOURCE_CENTRE;
    return e->OpenByFile(channelId, p, callback, user, listener);
}

int Playback::GetDeviceStreamByFile(const char* channelId, const Pavo::PlaybackQueryParam& param,
                                    Pavo::fPavoMediaDataCallBack callback, void* user, IPlaybackListener* listener)
{
    if (!channelId || !*channelId || !callback)
        return COMP_BAD_ARGUMENT;
    std::shared_ptr<CPlaybackEngine> e = m_holder.Peek();
    if (!e)
        return COMP_NOT_INITIALISED;
    Pavo::PlaybackQueryParam p = param;
    p.nSource = PLAYBACK_SOURCE_DEVICE;
    p.nPlayMode = m_deviceMode;
    return e->OpenByFile(channelId, p, callback, user, listener);
}

#define WITH_ENGINE(call)                                                                                              \
    std::shared_ptr<CPlaybackEngine> e = m_holder.Peek();                                                              \
    return e ? e->call : COMP_NOT_INITIALISED

int Playback::PauseStream(int playbackId)
{
    WITH_ENGINE(Pause(playbackId));
}
int Playback::ContinueStream(int playbackId, float speed)
{
    WITH_ENGINE(Continue(playbackId, speed));
}
int Playback::SetStreamSpeed(int playbackId, float speed)
{
    WITH_ENGINE(SetSpeed(playbackId, speed));
}
int Playback::SeekStream(int playbackId, int64_t time)
{
    WITH_ENGINE(Seek(playbackId, time));
}
int Playback::CloseStream(int playbackId)
{
    WITH_ENGINE(Close(playbackId));
}
int Playback::GetSessionId(int playbackId)
{
    WITH_ENGINE(SessionOf(playbackId));
}
bool Playback::GetStreamRange(int playbackId, std::string* range)
{
    std::shared_ptr<CPlaybackEngine> e = m_holder.Peek();
    return e && range && e->RangeOf(playbackId, range);
}
int Playback::SetCenterSeriesPlayFiles(const QueryRecFileSet_t* set)
{
    WITH_ENGINE(SetSeries(set));
}
int Playback::ClearCenterPlaySeriesFiles(int)
{
    WITH_ENGINE(ClearSeries());
}

int Playback::OperatorTagInfo(Pavo::RecordTagInfo tag, int operation)
{
    std::shared_ptr<CPlaybackEngine> e = m_holder.Peek();
    if (!e) {
        QBX_ERROR("playback", "OperatorTagInfo: no playback module");
        return COMP_BAD_ARGUMENT;
    }
    return e->OperatorTag(tag, operation);
}

int Playback::OperatorLockRecord(LockRecordParam param)
{
    std::shared_ptr<CPlaybackEngine> e = m_holder.Peek();
    return e ? e->OperatorLock(param) : COMP_BAD_ARGUMENT;
}

#undef WITH_ENGINE

int Playback::SetDevicePlaybackMode(int mode)
{
    m_deviceMode = mode == 1 ? 1 : 2;
    return 0;
}

int Playback::GetDevicePlaybackMode()
{
    return m_deviceMode;
}

} // namespace Wyn
