#pragma once
#include <atomic>

// The live-stream component the hub creates (IRealStreamComponent over a
// lazily made engine).
#include "components/Common/CEngineHolder.h"
#include "components/RealStream/CRealStreamEngine.h"
#include "components/RealStream/IRealStreamComponent.h"
#include "hub/IHubComponent.h"

namespace Wyn {

class RealStream : public IRealStreamComponent, public IHubComponent {
public:
    RealStream();
    ~RealStream() override;

    int Attach(const HubComponents& hub) override;
    void Detach() override;

    int Init(Pavo::IPavoEntity* entity) override;
    void DetachComponent() override;
    int AddListen(IRealStreamListener* listener, int flag) override;
    int DeleteListen(IRealStreamListener* listener, int flag) override;
    int GetStream(const char* channelId, int streamType, Pavo::fPavoMediaDataCallBack callback, void* user,
                  int callbackState, int flag) override;
    int GetMulticastStream(const char* channelId, int streamType, Pavo::fPavoMediaDataCallBack callback, void* user,
                           int callbackState, int trackId) override;
    int SetDefaultMediaTran(int transType, int mediaType) override;
    void GetDefaultMediaTran(int* transType, int* mediaType) override;
    int CloseStream(int sessionId) override;
    int PauseStream(int sessionId) override;
    int ResumeStream(int sessionId) override;

private:
    Pavo::IPavoReal* m_real = nullptr;
    std::atomic<int> m_transType{1};
    std::atomic<int> m_mediaType{0};
    CEngineHolder<CRealStreamEngine> m_holder;
};

} // namespace Wyn
