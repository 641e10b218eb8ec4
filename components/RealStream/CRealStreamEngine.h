#pragma once
// Engine of the live-stream component: the open sessions, the SDK callback
// and the queue thread that reports to the listeners.
#include <map>
#include <mutex>
#include <string>

#include "components/Common/CEngineRun.h"
#include "components/Common/ListenerSet.h"
#include "components/RealStream/IRealStreamListener.h"
#include "sdk/Src/PavoRecordsBase.h"

namespace Pavo {
class IPavoReal;
class PavoCBMessage;
} // namespace Pavo

namespace Wyn {

class CRealStreamEngine {
public:
    explicit CRealStreamEngine(Pavo::IPavoReal* real);
    ~CRealStreamEngine();
    int Start();
    void Stop();

    int AddListen(IRealStreamListener* listener);
    int DeleteListen(IRealStreamListener* listener);
    // How a stream is asked for: its transport (kMulticast: the channel's
    // multicast group), the media type and the multicast track id.
    static const int kMulticast = -1;
    struct Transport {
        int transType;
        int mediaType;
        int trackId;
    };
    int GetStream(const char* channelId, int streamType, Pavo::fPavoMediaDataCallBack callback, void* user,
                  int callbackState, const Transport& how);
    int CloseStream(int sessionId);
    int PauseStream(int sessionId);
    int ResumeStream(int sessionId);
    size_t OpenCount();

private:
    static int OnSdk(int reserved, Pavo::PavoCBMessage* msg, void* user);
    void Report(int result, int cmd, int session);
    void ReportLock(int result, int cmd, const char* cameraId);

    struct Session {
        std::string channel;
        int callbackState = 0;
    };
    Pavo::IPavoReal* m_real;
    std::mutex m_lock;
    std::map<int, Session> m_sessions;
    ListenerSet<IRealStreamListener*> m_listeners;
    CEngineRun m_run;
};

} // namespace Wyn
