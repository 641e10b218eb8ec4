#pragma once
// Engine of the talk component: the talk sessions by device, the run
// status, the audio path from the microphone to the sessions, the SDK
// callback and the queue thread that reports to the listeners.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "components/Common/CEngineRun.h"
#include "components/Common/ListenerSet.h"
#include "components/TalkStream/CAmrEncoder.h"
#include "components/TalkStream/ITalkStreamComponent.h"
#include "sdk/Src/IPavoExtra_A.h"
#include "sdk/Src/IPavoTalk.h"

namespace Wyn {

class CTalkEngine {
public:
    // Talks that ran are logged to the platform through log, when given.
    explicit CTalkEngine(Pavo::IPavoTalk* sdk, Pavo::IPavoExtra_A* log = nullptr);
    ~CTalkEngine();
    int Start();
    void Stop();
    bool Running() const { return m_run.IsRunning(); }

    int AddListen(ITalkStreamListener* listener);
    int DeleteListen(ITalkStreamListener* listener);
    int RunStatus();
    void TalkCamId(std::string& id);
    void GetDefault(int* audioType, int* bits, int* rate);
    void SetDefault(int audioType, int bits, int rate);
    int StartTalk(const char* cameraId, int talkType, Pavo::fPavoMediaDataCallBack callback, void* user, int state,
                  int runStatus);
    int StopTalk(const char* cameraId);
    void ClearBroadcast();
    void AddBroadcast(const char* cameraId, int talkType);
    int StartBroadcast(Pavo::fPavoMediaDataCallBack callback, void* user, int state);
    int StopBroadcast();
    static void OnCapturedAudio(const char* data, int length, void* user);

private:
    struct Session {
        std::string camera;
        int session = -1;
        int state = 0;
        int talkType = 1;
        int audioType = 0;
        // When the device took the talk (seconds since 1970); 0 before.
        int64_t started = 0;
    };
    static int OnSdk(int reserved, Pavo::PavoCBMessage* msg, void* user);
    void Handle(int cmd, int kind, int result, int sequence, const Pavo::PavoCBMessage* msg);
    void DropSession(int session, int result);
    void LogTalk(const Session& s, int result);

    Pavo::IPavoTalk* m_sdk;
    Pavo::IPavoExtra_A* m_log;
    std::mutex m_lock;
    std::mutex m_audioLock;
    ListenerSet<ITalkStreamListener*> m_listeners;
    std::map<int, Session> m_sessions; // by SDK session
    std::vector<std::pair<std::string, int>> m_broadcast;
    int m_status = TALK_IDLE;
    int m_audioType = TALK_AUDIO_AMR;
    int m_bits = 16;
    int m_rate = 8000;
    std::unique_ptr<CAmrEncoder> m_amr;
    CEngineRun m_run;
};

} // namespace Wyn
