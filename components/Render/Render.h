#pragma once
// The render component the hub creates: IRenderComponent over a lazily made
// engine. Without an engine each operation answers its "no engine" value.
#include "components/Common/CEngineHolder.h"
#include "components/Render/CRenderEngine.h"
#include "components/Render/IRenderComponent.h"
#include "hub/IHubComponent.h"

namespace Wyn {

class Render : public IRenderComponent, public IHubComponent {
public:
    Render();
    ~Render() override;

    int Attach(const HubComponents& hub) override;
    void Detach() override;

    int StartRender() override;
    void StopRender() override;

    int CreatePort(int kind, QWidget* window, int* port, int reserved) override;
    int AllocPort(int kind, int* port, int reserved1, int reserved2, int reserved3) override;
    int FreePort(int port, void* reserved) override;
    int BindPortSession(int port, int session) override;
    int RebindPortSession(int port, int session) override;
    int RebindPort(int port, int session) override;
    int GetPortBySession(int session, int* port) override;
    int OpenPortFile(int port, const char* path) override;
    Pavo::fPavoMediaDataCallBack GetDataCallback() override;
    void* GetDataUser() override;

    int AddResultCallback(fRenderCallback callback, void* user) override;
    int DelResultCallback(fRenderCallback callback, void* user) override;
    int AddNotifyCallback(fRenderCallback callback, void* user) override;
    int DelNotifyCallback(fRenderCallback callback, void* user) override;

    int PlayPort(int port) override;
    int PausePort(int port) override;
    int StopPort(int port) override;
    int ResumePlay(int port) override;
    int PlayNormal(int port) override;
    int SetPlaySpeed(int port, float speed) override;
    int SetPortPlayDelay(int port, int delayMs) override;
    int SetPortForward(int port, const char* host, int tcpPort) override;
    int StopPortForward(int port) override;
    int StepPort(int port) override;
    int ResetPortBuffers(int port) override;
    int SetPortInputEnd(int port) override;
    int ClearPortFileEnd(int port) override;
    int ClearPlaybackOver(int port) override;

    int GetPicSize(int port, int* width, int* height) override;
    int GetPicBuffer(int port, uint8_t* buffer, int capacity, int* length, int picType) override;
    int SnapPicture(int port, const char* path, int picType) override;

    int OpenSound(int port) override;
    int CloseSound(int port, bool closeAudioFile) override;
    int GetSoundPort(int* port) override;
    int SetSoundOnOpen(int port, bool on) override;
    int EnablePortAudio(int port, int value) override;
    int GetVolume(int port) override;
    int SetVolume(int port, int volume) override;

    float GetPlayPos(int port) override;
    int SetPlayPos(int port, float position) override;
    int64_t GetPlayedTime(int port) override;
    int64_t GetFrameTime(int port) override;
    int64_t GetPlayTime(int port) override;
    int GetProviderType(int port) override;

    int SetPortIvsCallback(int port, fRenderIvsCallback callback, void* user) override;
    int SetPortDrawCallback(int port, fRenderDrawCallback callback, void* user) override;
    PlayerAX* GetPortPlayer(int port) override;

    int OpenAudioCapture(int port, int audioType, int bits, int rate) override;
    int CloseAudioCapture(int port) override;
    int SetAudioCaptureCallback(int port, fAudioCaptureCallback callback, void* user) override;
    void SetAudioCaptureSource(IAudioCaptureSource* source) override;

private:
    CEngineHolder<CRenderEngine> m_holder;
};

} // namespace Wyn
