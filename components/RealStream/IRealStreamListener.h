#pragma once
// Listener of the live-stream component, called on the component's thread.
namespace Wyn {

class IRealStreamListener {
public:
    virtual ~IRealStreamListener() = default;
    // nCmd: the open answer (OPEN_VIDEO_EX, nResult 0 or the failure), first
    // data received (VIDEO_RECEIVE_FIRST_DATA), RTSP connection lost
    // (VIDEO_RTSP_DISCONNECT), the close answer (CLOSE_VIDEO_EX).
    virtual int OnStreamRunState(int nResult, int nCmd, int nSessionId, int nCallbackState,
                                 IRealStreamListener* listener) = 0;
    // A camera's video lock (result, cmd, camera id): the server's notice that
    // it was locked (LOCK_VIDEO_NOTIFY) or the answer to a lock request
    // (LOCK_VIDEO, the result its own). Listeners that show no lock leave it.
    virtual int OnVideoLock(int, int, const char*) { return 0; }
};

} // namespace Wyn
