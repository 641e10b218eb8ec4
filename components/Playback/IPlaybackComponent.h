#pragma once
// The playback component: recorded streams by time or by file from the
// device or the centre, their steering, series play across the files of a
// record query, record tags. Stream data go straight to the caller's data
// callback; reports come through the listeners.
#include "components/Playback/IPlaybackListener.h"
#include "components/Query/QueryRecords.h"
#include "sdk/Src/IPavoPlayback.h"

#include <string>
#include <vector>

namespace Pavo {
class IPavoEntity;
}

namespace Wyn {

class IRenderComponent;
class IQueryComponent;

enum { PLAYBACK_SOURCE_DEVICE = 2, PLAYBACK_SOURCE_CENTRE = 3 };

// A lock, unlock (2) or forced unlock (3) of recordings.
struct LockRecordParam {
    struct File {
        std::string strFile;
        std::string strChannelId;
        std::string strBeginTime; // "yyyy-MM-dd hh:mm:ss"
        std::string strEndTime;
    };
    std::vector<File> files;
    int nRecordSource = 3;
    int nUserId = 0;
    char szClientIp[46] = {};
    char szReason[256] = {};
    std::string strOperationTime;
    int nOperationType = 1;
};

class IPlaybackComponent {
public:
    virtual ~IPlaybackComponent() = default;
    virtual int Init(Pavo::IPavoEntity* entity, IQueryComponent* query, int reserved) = 0;
    virtual void DetachComponent() = 0;
    // With a renderer a seek flushes the port of the stream before new data are drawn.
    virtual void SetRenderComponent(IRenderComponent* render) = 0;

    // flag 1: stream-state reports of every stream; 0: of own streams only.
    virtual int AddListen(IPlaybackListener* listener, int flag) = 0;
    virtual int DeleteListen(IPlaybackListener* listener) = 0;

    // A playback id (0 or more), or a negative failure.
    virtual int GetStreamByTime(const char* channelId, int source, int64_t begin, int64_t end, int streamType,
                                Pavo::fPavoMediaDataCallBack callback, void* user, IPlaybackListener* listener) = 0;
    // The same, played backwards when reverse is set (from end down to begin); a component
    // that cannot reverse plays forward.
    virtual int GetStreamByTime(const char* channelId, int source, int64_t begin, int64_t end, int streamType,
                                Pavo::fPavoMediaDataCallBack callback, void* user, IPlaybackListener* listener,
                                bool /*reverse*/)
    {
        return GetStreamByTime(channelId, source, begin, end, streamType, callback, user, listener);
    }
    virtual int GetCenterStreamByFile(const char* channelId, const Pavo::PlaybackQueryParam& param,
                                      Pavo::fPavoMediaDataCallBack callback, void* user,
                                      IPlaybackListener* listener) = 0;
    virtual int GetDeviceStreamByFile(const char* channelId, const Pavo::PlaybackQueryParam& param,
                                      Pavo::fPavoMediaDataCallBack callback, void* user,
                                      IPlaybackListener* listener) = 0;
    virtual int PauseStream(int playbackId) = 0;
    virtual int ContinueStream(int playbackId, float speed) = 0;
    virtual int SetStreamSpeed(int playbackId, float speed) = 0;
    // Plays on from time (seconds since 1970).
    virtual int SeekStream(int playbackId, int64_t time) = 0;
    virtual int CloseStream(int playbackId) = 0;
    // The SDK session the playback currently plays, -1 when unknown.
    virtual int GetSessionId(int playbackId) = 0;
    // The playable range the media server named for a playing stream (the
    // Range of its OPTIONS answer, "" when it named none); false while unknown.
    virtual bool GetStreamRange(int, std::string*) { return false; }

    virtual int SetCenterSeriesPlayFiles(const QueryRecFileSet_t* set) = 0;
    virtual int ClearCenterPlaySeriesFiles(int series) = 0;
    virtual int OperatorTagInfo(Pavo::RecordTagInfo tag, int operation) = 0;
    // The request's sequence number (1 or more); the answer comes as a general-JSON notification.
    virtual int OperatorLockRecord(LockRecordParam param) = 0;
    // 1 stays 1, every other value becomes 2.
    virtual int SetDevicePlaybackMode(int mode) = 0;
    virtual int GetDevicePlaybackMode() = 0;
};

} // namespace Wyn
