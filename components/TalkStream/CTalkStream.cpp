#include "components/TalkStream/CTalkStream.h"

#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoEntity.h"

namespace Wyn {

CTalkStream::CTalkStream()
    : m_holder([this]() -> std::shared_ptr<CTalkEngine> {
          if (!m_sdk)
              return nullptr;
          auto e = std::make_shared<CTalkEngine>(m_sdk);
          return e->Start() == 0 ? e : nullptr;
      })
{
}

CTalkStream::~CTalkStream()
{
    DetachComponent();
}

int CTalkStream::Attach(const HubComponents& hub)
{
    return Init(hub.entity);
}
void CTalkStream::Detach()
{
    DetachComponent();
}

int CTalkStream::Init(Pavo::IPavoEntity* entity)
{
    m_sdk = entity ? dynamic_cast<Pavo::IPavoTalk*>(entity->GetFuncModule(Pavo::PAVO_FUNC_TALK)) : nullptr;
    if (!m_sdk) {
        QBX_ERROR("talk", "Init: no talk module");
        return -1;
    }
    return m_holder.Get() ? 0 : -1;
}

void CTalkStream::DetachComponent()
{
    if (std::shared_ptr<CTalkEngine> e = m_holder.Release())
        e->Stop();
}

int CTalkStream::AddListen(ITalkStreamListener* listener, int)
{
    std::shared_ptr<CTalkEngine> e = m_holder.Peek();
    return !listener ? -7001 : e ? e->AddListen(listener) : -7002;
}

int CTalkStream::DeleteListen(ITalkStreamListener* listener, int)
{
    std::shared_ptr<CTalkEngine> e = m_holder.Peek();
    return !listener || !e ? -7001 : e->DeleteListen(listener);
}

int CTalkStream::RunStatus()
{
    std::shared_ptr<CTalkEngine> e = m_holder.Peek();
    return e && e->Running() ? e->RunStatus() : -7002;
}

void CTalkStream::GetTalkCamID(std::string& cameraId)
{
    cameraId.clear();
    if (std::shared_ptr<CTalkEngine> e = m_holder.Peek())
        e->TalkCamId(cameraId);
}

void CTalkStream::GetDefaultMediaTran(int* audioType, int* bits, int* rate)
{
    if (std::shared_ptr<CTalkEngine> e = m_holder.Peek())
        e->GetDefault(audioType, bits, rate);
}

void CTalkStream::SetDefaultMediaTran(int, int audioType, int bits, int rate)
{
    if (std::shared_ptr<CTalkEngine> e = m_holder.Peek())
        e->SetDefault(audioType, bits, rate);
}

void CTalkStream::SetAutoAdjust(bool on)
{
    m_autoAdjust = on;
}

int CTalkStream::StartTalk(const char* cameraId, int streamType, Pavo::fPavoMediaDataCallBack callback, void* user,
                           int callbackState)
{
    std::shared_ptr<CTalkEngine> e = m_holder.Peek();
    if (!e || !cameraId || !*cameraId || !callback)
        return -7001;
    return e->StartTalk(cameraId, streamType, callback, user, callbackState, TALK_TALKING);
}

int CTalkStream::StopTalk(const char* cameraId, int)
{
    std::shared_ptr<CTalkEngine> e = m_holder.Peek();
    return e && cameraId ? e->StopTalk(cameraId) : -7002;
}

fTalkAudioCallback CTalkStream::GetSdkAudioCallback()
{
    return &CTalkEngine::OnCapturedAudio;
}

void* CTalkStream::GetSdkAudioUser()
{
    return m_holder.Peek().get();
}

void CTalkStream::ClearBroadCastCam()
{
    if (std::shared_ptr<CTalkEngine> e = m_holder.Peek())
        e->ClearBroadcast();
}

void CTalkStream::AddBroadCastCam(const char* cameraId, int talkType)
{
    if (std::shared_ptr<CTalkEngine> e = m_holder.Peek())
        e->AddBroadcast(cameraId, talkType);
}

int CTalkStream::StartBroadCast(Pavo::fPavoMediaDataCallBack callback, void* user, int callbackState)
{
    std::shared_ptr<CTalkEngine> e = m_holder.Peek();
    return e ? e->StartBroadcast(callback, user, callbackState) : -7001;
}

int CTalkStream::StopBroadCast()
{
    std::shared_ptr<CTalkEngine> e = m_holder.Peek();
    return e ? e->StopBroadcast() : -7002;
}

} // namespace Wyn
