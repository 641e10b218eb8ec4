#pragma once
// The live-stream component: opens and closes live streams of channels
// through the SDK's real-time module; the stream's data go straight to the
// caller's data callback on the SDK's receiving thread.
#include "components/RealStream/IRealStreamListener.h"
#include "sdk/Src/PavoRecordsBase.h"

namespace Pavo {
class IPavoEntity;
}

namespace Wyn {

class IRealStreamComponent {
public:
    virtual ~IRealStreamComponent() = default;
    // 0, -1 without entity or real-time module.
    virtual int Init(Pavo::IPavoEntity* entity) = 0;
    virtual void DetachComponent() = 0;
    // 0; -7001 for a null listener.
    virtual int AddListen(IRealStreamListener* listener, int flag) = 0;
    virtual int DeleteListen(IRealStreamListener* listener, int flag) = 0;
    // The stream's session id (positive), or a negative failure: -7001 bad
    // argument, COMP_NOT_INITIALISED (-7700) before Init, else the SDK's failure.
    virtual int GetStream(const char* channelId, int streamType, Pavo::fPavoMediaDataCallBack callback, void* user,
                          int callbackState, int flag) = 0;
    // The same over multicast: the channel's multicast group, RTSP track trackId.
    virtual int GetMulticastStream(const char* channelId, int streamType, Pavo::fPavoMediaDataCallBack callback,
                                   void* user, int callbackState, int trackId) = 0;
    // Transport of the streams opened from now on (0 RTP over UDP, 1 TCP,
    // 2 RTP inside the RTSP connection) and the media type asked of the
    // server; 0, -7001 for a transport out of range.
    virtual int SetDefaultMediaTran(int transType, int mediaType) = 0;
    virtual void GetDefaultMediaTran(int* transType, int* mediaType) = 0;
    // 0, -7001 for an unknown session, else the SDK's failure.
    virtual int CloseStream(int sessionId) = 0;
    virtual int PauseStream(int sessionId) = 0;
    virtual int ResumeStream(int sessionId) = 0;
};

} // namespace Wyn
