#pragma once
// Engine of the playback component: the playbacks and their SDK sessions,
// series play from file to file, the SDK callback and the queue thread that
// reports to the listeners.
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "components/Common/CEngineRun.h"
#include "components/Common/ListenerSet.h"
#include "components/Playback/IPlaybackComponent.h"
#include "sdk/Src/IPavoGeneral.h"

namespace Pavo {
class PavoCBMessage;
}

namespace Wyn {

struct RenderMsg;

class CPlaybackEngine {
public:
    // general: the module of the JSON lock operations (may be null: they are refused).
    CPlaybackEngine(Pavo::IPavoPlayback* sdk, Pavo::IPavoGeneral* general);
    ~CPlaybackEngine();
    int Start();
    void Stop();
    void SetRender(IRenderComponent* render);

    int AddListen(IPlaybackListener* listener, int flag);
    int DeleteListen(IPlaybackListener* listener);

    int OpenByTime(const char* channelId, int source, int64_t begin, int64_t end, int streamType,
                   Pavo::fPavoMediaDataCallBack callback, void* user, IPlaybackListener* listener,
                   bool reverse = false);
    int OpenByFile(const char* channelId, const Pavo::PlaybackQueryParam& param, Pavo::fPavoMediaDataCallBack callback,
                   void* user, IPlaybackListener* listener);
    int Pause(int playbackId);
    int Continue(int playbackId, float speed);
    int SetSpeed(int playbackId, float speed);
    int Seek(int playbackId, int64_t time);
    int Close(int playbackId);
    int SessionOf(int playbackId);
    // The Range of the stream's OPTIONS answer; false before it came.
    bool RangeOf(int playbackId, std::string* range);

    int SetSeries(const QueryRecFileSet_t* set);
    int ClearSeries();
    int OperatorTag(Pavo::RecordTagInfo tag, int operation);
    int OperatorLock(const LockRecordParam& param);

private:
    struct Stream {
        int playbackId = 0;
        int session = -1;
        int source = 0;
        bool byFile = false;
        std::string channel;
        Pavo::fPavoMediaDataCallBack callback = nullptr;
        void* user = nullptr;
        IPlaybackListener* owner = nullptr;
        int64_t fileBegin = 0;
        int64_t end = 0;
        float speed = 1.0f;
        bool userPaused = false; // paused by PauseStream, not by a full port buffer
        bool reverse = false;
        bool rangeKnown = false;
        std::string range; // the server's playable range, from its OPTIONS answer
    };
    // A listener with its flag (1: the reports of every stream); one entry per listener.
    struct Listener {
        IPlaybackListener* listener;
        int flag;
        bool operator==(const Listener& other) const { return listener == other.listener; }
        explicit operator bool() const { return listener != nullptr; }
    };

    static int OnSdk(int reserved, Pavo::PavoCBMessage* msg, void* user);
    // The port of one of our sessions asks to hold (its buffer is full) or to go on.
    static int OnRender(int reserved, RenderMsg* msg, void* user);
    void HandleSdk(int cmd, int kind, int result, int sequence, int session, const Pavo::PavoCBMessage* msg);
    // Reports to every listener of flag 1 and to the stream's owner (found by
    // playback id unless given, as for a stream already forgotten).
    void StreamState(int result, int cmd, int playbackId, int session, IPlaybackListener* owner = nullptr);
    void DataOver(int session);
    // Calls fn for each listener.
    void Deliver(const std::function<void(IPlaybackListener*)>& fn);
    bool FindStream(int playbackId, Stream* out);
    void FlushPort(int session, bool rebind);
    // Asks the media server of a stream that now plays for its playable range.
    void QueryRange(int session);

    Pavo::IPavoPlayback* m_sdk;
    Pavo::IPavoGeneral* m_general;
    std::map<int, int> m_lockOps; // lock request sequence -> operation
    IRenderComponent* m_render = nullptr;
    std::mutex m_lock;
    std::map<int, Stream> m_streams;   // by playback id
    std::map<int, int> m_sessions;     // SDK session -> playback id
    std::map<int, int> m_seeks;        // seek sequence -> session
    std::map<int, int> m_rangeQueries; // range query sequence -> session
    std::map<int, int> m_flushedPorts; // session -> port held while a seek is on its way
    std::map<std::string, std::vector<RecordFileItem>> m_series;
    std::map<int, int> m_tagOps; // tag request sequence -> operation
    ListenerSet<Listener> m_listeners;
    int m_nextId = 0;
    CEngineRun m_run;
};

} // namespace Wyn
