#pragma once
// The talk component the hub creates (ITalkStreamComponent over a lazily
// made engine).
#include "components/Common/CEngineHolder.h"
#include "components/TalkStream/CTalkEngine.h"
#include "components/TalkStream/ITalkStreamComponent.h"
#include "hub/IHubComponent.h"

namespace Wyn {

class CTalkStream : public ITalkStreamComponent, public IHubComponent {
public:
    CTalkStream();
    ~CTalkStream() override;

    int Attach(const HubComponents& hub) override;
    void Detach() override;

    int Init(Pavo::IPavoEntity* entity) override;
    void DetachComponent() override;
    int AddListen(ITalkStreamListener* listener, int filter) override;
    int DeleteListen(ITalkStreamListener* listener, int filter) override;
    int RunStatus() override;
    void GetTalkCamID(std::string& cameraId) override;
    void GetDefaultMediaTran(int* audioType, int* bits, int* rate) override;
    void SetDefaultMediaTran(int protocol, int audioType, int bits, int rate) override;
    void SetAutoAdjust(bool on) override;
    int StartTalk(const char* cameraId, int streamType, Pavo::fPavoMediaDataCallBack callback, void* user,
                  int callbackState) override;
    int StopTalk(const char* cameraId, int flag) override;
    fTalkAudioCallback GetSdkAudioCallback() override;
    void* GetSdkAudioUser() override;
    void ClearBroadCastCam() override;
    void AddBroadCastCam(const char* cameraId, int talkType) override;
    int StartBroadCast(Pavo::fPavoMediaDataCallBack callback, void* user, int callbackState) override;
    int StopBroadCast() override;

private:
    Pavo::IPavoTalk* m_sdk = nullptr;
    Pavo::IPavoExtra_A* m_log = nullptr;
    bool m_autoAdjust = false;
    CEngineHolder<CTalkEngine> m_holder;
};

} // namespace Wyn
