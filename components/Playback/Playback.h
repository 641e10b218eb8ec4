#pragma once
// The playback component the hub creates (IPlaybackComponent over a lazily
// made engine).
#include <atomic>

#include "components/Common/CEngineHolder.h"
#include "components/Playback/CPlaybackEngine.h"
#include "components/Playback/IPlaybackComponent.h"
#include "hub/IHubComponent.h"

namespace Wyn {

class Playback : public IPlaybackComponent, public IHubComponent {
public:
    Playback();
    ~Playback() override;

    int Attach(const HubComponents& hub) override;
    void Detach() override;

    int Init(Pavo::IPavoEntity* entity, IQueryComponent* query, int reserved) override;
    void DetachComponent() override;
    void SetRenderComponent(IRenderComponent* render) override;
    int AddListen(IPlaybackListener* listener, int flag) override;
    int DeleteListen(IPlaybackListener* listener) override;
    int GetStreamByTime(const char* channelId, int source, int64_t begin, int64_t end, int streamType,
                        Pavo::fPavoMediaDataCallBack callback, void* user, IPlaybackListener* listener) override;
    int GetStreamByTime(const char* channelId, int source, int64_t begin, int64_t end, int streamType,
                        Pavo::fPavoMediaDataCallBack callback, void* user, IPlaybackListener* listener,
                        bool reverse) override;
    int GetCenterStreamByFile(const char* channelId, const Pavo::PlaybackQueryParam& param,
                              Pavo::fPavoMediaDataCallBack callback, void* user, IPlaybackListener* listener) override;
    int GetDeviceStreamByFile(const char* channelId, const Pavo::PlaybackQueryParam& param,
                              Pavo::fPavoMediaDataCallBack callback, void* user, IPlaybackListener* listener) override;
    int PauseStream(int playbackId) override;
    int ContinueStream(int playbackId, float speed) override;
    int SetStreamSpeed(int playbackId, float speed) override;
    int SeekStream(int playbackId, int64_t time) override;
    int CloseStream(int playbackId) override;
    int GetSessionId(int playbackId) override;
    bool GetStreamRange(int playbackId, std::string* range) override;
    int SetCenterSeriesPlayFiles(const QueryRecFileSet_t* set) override;
    int ClearCenterPlaySeriesFiles(int series) override;
    int OperatorTagInfo(Pavo::RecordTagInfo tag, int operation) override;
    int OperatorLockRecord(LockRecordParam param) override;
    int SetDevicePlaybackMode(int mode) override;
    int GetDevicePlaybackMode() override;

private:
    Pavo::IPavoPlayback* m_sdk = nullptr;
    Pavo::IPavoGeneral* m_general = nullptr;
    IQueryComponent* m_query = nullptr;
    std::atomic<int> m_deviceMode{1};
    CEngineHolder<CPlaybackEngine> m_holder;
};

} // namespace Wyn
