#include "components/RealStream/RealStream.h"

#include "hub/ComponentResult.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoReal.h"

namespace Wyn {

RealStream::RealStream()
    : m_holder([this]() -> std::shared_ptr<CRealStreamEngine> {
          if (!m_real)
              return nullptr;
          auto e = std::make_shared<CRealStreamEngine>(m_real);
          return e->Start() == 0 ? e : nullptr;
      })
{
}

RealStream::~RealStream()
{
    DetachComponent();
}

int RealStream::Attach(const HubComponents& hub)
{
    return Init(hub.entity);
}
void RealStream::Detach()
{
    DetachComponent();
}

int RealStream::Init(Pavo::IPavoEntity* entity)
{
    m_real = entity ? dynamic_cast<Pavo::IPavoReal*>(entity->GetFuncMdl(Pavo::PAVO_FUNC_REAL)) : nullptr;
    if (!m_real) {
        QBX_ERROR("live stream", "Init: no real-time module");
        return -1;
    }
    return m_holder.Get() ? 0 : -1;
}

void RealStream::DetachComponent()
{
    if (std::shared_ptr<CRealStreamEngine> e = m_holder.Release())
        e->Stop();
}

int RealStream::AddListen(IRealStreamListener* listener, int)
{
    if (!listener)
        return COMP_BAD_ARGUMENT;
    std::shared_ptr<CRealStreamEngine> e = m_holder.Peek();
    return e ? e->AddListen(listener) : COMP_NOT_INITIALISED;
}

int RealStream::DeleteListen(IRealStreamListener* listener, int)
{
    if (!listener)
        return COMP_BAD_ARGUMENT;
    std::shared_ptr<CRealStreamEngine> e = m_holder.Peek();
    return e ? e->DeleteListen(listener) : COMP_NOT_INITIALISED;
}

int RealStream::GetStream(const char* channelId, int streamType, Pavo::fPavoMediaDataCallBack callback, void* user,
                          int callbackState, int)
{
    if (!channelId || !*channelId || !callback)
        return COMP_BAD_ARGUMENT;
    std::shared_ptr<CRealStreamEngine> e = m_holder.Peek();
    return e ? e->GetStream(channelId, streamType, callback, user, callbackState, {m_transType, m_mediaType, 0})
             : COMP_NOT_INITIALISED;
}

int RealStream::GetMulticastStream(const char* channelId, int streamType, Pavo::fPavoMediaDataCallBack callback,
                                   void* user, int callbackState, int trackId)
{
    if (!channelId || !*channelId || !callback)
        return COMP_BAD_ARGUMENT;
    std::shared_ptr<CRealStreamEngine> e = m_holder.Peek();
    return e ? e->GetStream(channelId, streamType, callback, user, callbackState,
                            {CRealStreamEngine::kMulticast, m_mediaType, trackId})
             : COMP_NOT_INITIALISED;
}

int RealStream::SetDefaultMediaTran(int transType, int mediaType)
{
    if (transType < 0 || transType > 2)
        return COMP_BAD_ARGUMENT;
    m_transType = transType;
    m_mediaType = mediaType;
    QBX_INFO("live stream", "SetDefaultMediaTran: transport %d, media type %d", transType, mediaType);
    return 0;
}

void RealStream::GetDefaultMediaTran(int* transType, int* mediaType)
{
    if (transType)
        *transType = m_transType;
    if (mediaType)
        *mediaType = m_mediaType;
}

int RealStream::CloseStream(int sessionId)
{
    std::shared_ptr<CRealStreamEngine> e = m_holder.Peek();
    return e ? e->CloseStream(sessionId) : COMP_NOT_INITIALISED;
}

int RealStream::PauseStream(int sessionId)
{
    std::shared_ptr<CRealStreamEngine> e = m_holder.Peek();
    return e ? e->PauseStream(sessionId) : COMP_NOT_INITIALISED;
}

int RealStream::ResumeStream(int sessionId)
{
    std::shared_ptr<CRealStreamEngine> e = m_holder.Peek();
    return e ? e->ResumeStream(sessionId) : COMP_NOT_INITIALISED;
}

} // namespace Wyn
