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
};

} // namespace Wyn
