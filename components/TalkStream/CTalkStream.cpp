#include "components/TalkStream/CTalkStream.h"

#include "hub/ComponentResult.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoEntity.h"

namespace Wyn {

CTalkStream::CTalkStream()
    : m_holder([this]() -> std::shared_ptr<CTalkEngine> {
          if (!m_sdk)
              return nullptr;
          auto e = std::make_shared<CTalkEngine>(m_sdk, m_log);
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
    m_sdk = entity ? dynamic_cast<Pavo::IPavoTalk*>(entity->GetFuncMdl(Pavo::PAVO_FUNC_TALK)) : nullptr;
    m_log = entity ? dynamic_cast<Pavo::IPavoExtra_A*>(entity->GetFuncMdl(Pavo::PAVO_FUNC_EXTRA_A)) : nullptr;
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
    return !listener ? COMP_BAD_ARGUMENT : e ? e->AddListen(listener) : COMP_NOT_ALLOWED;
}

int CTalkStream::DeleteListen(ITalkStreamListener* listener, int)
{
    std::shared_ptr<CTalkEngine> e = m_holder.Peek();
    return !listener || !e ? COMP_BAD_ARGUMENT : e->DeleteListen(listener);
}

int CTalkStream::RunStatus()
{
    std::shared_ptr<CTalkEngine> e = m_holder.Peek();
    return e && e->Running() ? e->RunStatus() : COMP_NOT_ALLOWED;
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
        return COMP_BAD_ARGUMENT;
    return e->StartTalk(cameraId, streamType, callback, user, callbackState, TALK_TALKING);
}

int CTalkStream::StopTalk(const char* cameraId, int)
{
    std::shared_ptr<CTalkEngine> e = m_holder.Peek();
    return e && cameraId ? e->StopTalk(cameraId) : COMP_NOT_ALLOWED;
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
    return e ? e->StartBroadcast(callback, user, callbackState) : COMP_BAD_ARGUMENT;
}

int CTalkStream::StopBroadCast()
{
    std::shared_ptr<CTalkEngine> e = m_holder.Peek();
    return e ? e->StopBroadcast() : COMP_NOT_ALLOWED;
}

} // namespace Wyn
