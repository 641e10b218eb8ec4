#pragma once
// A renderer and a playback component that log the calls made of them, for
// the alarm detail window's playback pane.
#include <map>
#include <string>
#include <vector>

#include "components/Playback/IPlaybackComponent.h"
#include "components/Render/IRenderComponent.h"

namespace alarmtest {

class RenderLog : public Wyn::IRenderComponent {
public:
    int CreatePort(int kind, QWidget*, int* port, int) override
    {
        calls.push_back("CreatePort");
        lastKind = kind;
        *port = nextPort++;
        return createResult;
    }
    // Sessions are bound as the renderer binds them: one port each, a bound one refused.
    int BindPortSession(int port, int session) override
    {
        calls.push_back("BindPortSession " + std::to_string(session));
        return Bind(port, session);
    }
    int Bind(int port, int session)
    {
        if (bound.count(session))
            return 6;
        bound[session] = port;
        return 0;
    }
    int AddNotifyCallback(Wyn::fRenderCallback cb, void* user) override
    {
        notify = cb;
        notifyUser = user;
        return 0;
    }
    int DelNotifyCallback(Wyn::fRenderCallback, void*) override
    {
        notify = nullptr;
        return 0;
    }
    Pavo::fPavoMediaDataCallBack GetDataCallback() override { return nullptr; }
    int StartRender() override
    {
        calls.push_back("StartRender");
        return 0;
    }
    void StopRender() override { calls.push_back("StopRender"); }
    int AllocPort(int, int*, int, int, int) override
    {
        calls.push_back("AllocPort");
        return 0;
    }
    int FreePort(int port, void*) override
    {
        calls.push_back("FreePort");
        for (auto it = bound.begin(); it != bound.end();)
            it = it->second == port ? bound.erase(it) : std::next(it);
        return 0;
    }
    int RebindPortSession(int port, int session) override
    {
        calls.push_back("RebindPortSession");
        return Bind(port, session);
    }
    int RebindPort(int, int) override
    {
        calls.push_back("RebindPort");
        return 0;
    }
    int GetPortBySession(int session, int* port) override
    {
        calls.push_back("GetPortBySession");
        auto it = bound.find(session);
        if (it == bound.end())
            return 5;
        *port = it->second;
        return 0;
    }
    int OpenPortFile(int, const char*) override
    {
        calls.push_back("OpenPortFile");
        return 0;
    }
    void* GetDataUser() override
    {
        calls.push_back("GetDataUser");
        return nullptr;
    }
    int AddResultCallback(Wyn::fRenderCallback, void*) override
    {
        calls.push_back("AddResultCallback");
        return 0;
    }
    int DelResultCallback(Wyn::fRenderCallback, void*) override
    {
        calls.push_back("DelResultCallback");
        return 0;
    }
    int PlayPort(int) override
    {
        calls.push_back("PlayPort");
        return 0;
    }
    int PausePort(int) override
    {
        calls.push_back("PausePort");
        return 0;
    }
    int StopPort(int) override
    {
        calls.push_back("StopPort");
        return 0;
    }
    int ResumePlay(int) override
    {
        calls.push_back("ResumePlay");
        return 0;
    }
    int PlayNormal(int) override
    {
        calls.push_back("PlayNormal");
        return 0;
    }
    int SetPlaySpeed(int, float) override
    {
        calls.push_back("SetPlaySpeed");
        return 0;
    }
    int SetPortPlayDelay(int, int) override
    {
        calls.push_back("SetPortPlayDelay");
        return 0;
    }
    int SetPortForward(int, const char*, int) override
    {
        calls.push_back("SetPortForward");
        return 0;
    }
    int StopPortForward(int) override
    {
        calls.push_back("StopPortForward");
        return 0;
    }
    int StepPort(int) override
    {
        calls.push_back("StepPort");
        return 0;
    }
    int ResetPortBuffers(int) override
    {
        calls.push_back("ResetPortBuffers");
        return 0;
    }
    int SetPortInputEnd(int) override
    {
        calls.push_back("SetPortInputEnd");
        return 0;
    }
    int ClearPortFileEnd(int) override
    {
        calls.push_back("ClearPortFileEnd");
        return 0;
    }
    int ClearPlaybackOver(int) override
    {
        calls.push_back("ClearPlaybackOver");
        return 0;
    }
    int GetPicSize(int, int*, int*) override
    {
        calls.push_back("GetPicSize");
        return 0;
    }
    int GetPicBuffer(int, uint8_t*, int, int*, int) override
    {
        calls.push_back("GetPicBuffer");
        return 0;
    }
    int SnapPicture(int, const char*, int) override
    {
        calls.push_back("SnapPicture");
        return 0;
    }
    int OpenSound(int) override
    {
        calls.push_back("OpenSound");
        return 0;
    }
    int CloseSound(int, bool) override
    {
        calls.push_back("CloseSound");
        return 0;
    }
    int GetSoundPort(int*) override
    {
        calls.push_back("GetSoundPort");
        return 0;
    }
    int SetSoundOnOpen(int, bool) override
    {
        calls.push_back("SetSoundOnOpen");
        return 0;
    }
    int EnablePortAudio(int, int) override
    {
        calls.push_back("EnablePortAudio");
        return 0;
    }
    int GetVolume(int) override
    {
        calls.push_back("GetVolume");
        return 0;
    }
    int SetVolume(int, int) override
    {
        calls.push_back("SetVolume");
        return 0;
    }
    float GetPlayPos(int) override
    {
        calls.push_back("GetPlayPos");
        return 0;
    }
    int SetPlayPos(int, float) override
    {
        calls.push_back("SetPlayPos");
        return 0;
    }
    int64_t GetPlayedTime(int) override
    {
        calls.push_back("GetPlayedTime");
        return 0;
    }
    int64_t GetFrameTime(int) override
    {
        calls.push_back("GetFrameTime");
        return 0;
    }
    int64_t GetPlayTime(int) override
    {
        calls.push_back("GetPlayTime");
        return 0;
    }
    int GetProviderType(int) override
    {
        calls.push_back("GetProviderType");
        return 0;
    }
    int SetPortIvsCallback(int, Wyn::fRenderIvsCallback, void*) override
    {
        calls.push_back("SetPortIvsCallback");
        return 0;
    }
    int SetPortDrawCallback(int, Wyn::fRenderDrawCallback, void*) override
    {
        calls.push_back("SetPortDrawCallback");
        return 0;
    }
    Wyn::PlayerAX* GetPortPlayer(int) override
    {
        calls.push_back("GetPortPlayer");
        return nullptr;
    }
    int OpenAudioCapture(int, int, int, int) override
    {
        calls.push_back("OpenAudioCapture");
        return 0;
    }
    int CloseAudioCapture(int) override
    {
        calls.push_back("CloseAudioCapture");
        return 0;
    }
    int SetAudioCaptureCallback(int, Wyn::fAudioCaptureCallback, void*) override
    {
        calls.push_back("SetAudioCaptureCallback");
        return 0;
    }
    void SetAudioCaptureSource(Wyn::IAudioCaptureSource*) override { calls.push_back("SetAudioCaptureSource"); }
    std::vector<std::string> calls;
    Wyn::fRenderCallback notify = nullptr;
    void* notifyUser = nullptr;
    int nextPort = 101;
    int lastKind = 0;
    int createResult = 0;
    std::map<int, int> bound; // session -> port
};

class PlaybackLog : public Wyn::IPlaybackComponent {
public:
    int GetCenterStreamByFile(const char* channel, const Pavo::PlaybackQueryParam& p, Pavo::fPavoMediaDataCallBack,
                              void*, Wyn::IPlaybackListener* l) override
    {
        calls.push_back(std::string("GetCenterStreamByFile ") + channel);
        param = p;
        listener = l;
        return streamResult;
    }
    int AddListen(Wyn::IPlaybackListener* l, int) override
    {
        listener = l;
        return 0;
    }
    int DeleteListen(Wyn::IPlaybackListener*) override
    {
        listener = nullptr;
        return 0;
    }
    int Init(Pavo::IPavoEntity*, Wyn::IQueryComponent*, int) override
    {
        calls.push_back("Init");
        return 0;
    }
    void DetachComponent() override { calls.push_back("DetachComponent"); }
    void SetRenderComponent(Wyn::IRenderComponent*) override { calls.push_back("SetRenderComponent"); }
    int GetStreamByTime(const char*, int, int64_t, int64_t, int, Pavo::fPavoMediaDataCallBack, void*,
                        Wyn::IPlaybackListener*) override
    {
        calls.push_back("GetStreamByTime");
        return 0;
    }
    int GetDeviceStreamByFile(const char*, const Pavo::PlaybackQueryParam&, Pavo::fPavoMediaDataCallBack, void*,
                              Wyn::IPlaybackListener*) override
    {
        calls.push_back("GetDeviceStreamByFile");
        return 0;
    }
    int PauseStream(int) override
    {
        calls.push_back("PauseStream");
        return 0;
    }
    int ContinueStream(int, float) override
    {
        calls.push_back("ContinueStream");
        return 0;
    }
    int SetStreamSpeed(int, float) override
    {
        calls.push_back("SetStreamSpeed");
        return 0;
    }
    int SeekStream(int, int64_t) override
    {
        calls.push_back("SeekStream");
        return 0;
    }
    int CloseStream(int) override
    {
        calls.push_back("CloseStream");
        return 0;
    }
    int GetSessionId(int) override
    {
        calls.push_back("GetSessionId");
        return sessionId;
    }
    int SetCenterSeriesPlayFiles(const Wyn::QueryRecFileSet_t*) override
    {
        calls.push_back("SetCenterSeriesPlayFiles");
        return 0;
    }
    int ClearCenterPlaySeriesFiles(int) override
    {
        calls.push_back("ClearCenterPlaySeriesFiles");
        return 0;
    }
    int OperatorTagInfo(Pavo::RecordTagInfo, int) override
    {
        calls.push_back("OperatorTagInfo");
        return 0;
    }
    int OperatorLockRecord(Wyn::LockRecordParam) override
    {
        calls.push_back("OperatorLockRecord");
        return 0;
    }
    int SetDevicePlaybackMode(int) override
    {
        calls.push_back("SetDevicePlaybackMode");
        return 0;
    }
    int GetDevicePlaybackMode() override
    {
        calls.push_back("GetDevicePlaybackMode");
        return 0;
    }
    std::vector<std::string> calls;
    Pavo::PlaybackQueryParam param;
    Wyn::IPlaybackListener* listener = nullptr;
    int streamResult = 7;
    int sessionId = 0;
};

} // namespace alarmtest
