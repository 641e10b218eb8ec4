#pragma once
// Listener of the playback component, called on the component's thread.
// Every operation gets, last, the listener that the report is meant for.
#include <cstdint>

namespace Wyn {

// The nCmd of OnStreamRunState that reports the playback service unavailable.
const int kPlaybackCmdServiceUnavailable = 316;

class IPlaybackListener {
public:
    virtual ~IPlaybackListener() = default;
    // nCmd: the start answer (result 0 or the failure), first data received
    // (VIDEO_RECEIVE_FIRST_DATA), the seek answer, service unavailable (SS_EXPCTION),
    // the stream's connection lost (VIDEO_RTSP_DISCONNECT).
    virtual int OnStreamRunState(int nResult, int nCmd, uint32_t nPlaybackId, uint32_t nPlaySessionId,
                                 IPlaybackListener* listener) = 0;
    // The next file of a series plays under a new session.
    virtual int OnCenterNextFilePlay(uint32_t nPlaybackId, uint32_t nCurSession, uint64_t nBeginTime,
                                     IPlaybackListener* listener) = 0;
    virtual int OnReport(int, int, IPlaybackListener*) { return 0; }
    virtual int OnRecordTagNotify(int nResult, int nOperation, int nTagId, const char* subject, const char* content,
                                  int nSequence, IPlaybackListener* listener) = 0;
    virtual int OnGeneralJsonNotify(int nResult, int nSequence, IPlaybackListener* listener) = 0;
    virtual int OnPlaybackDataOver(int, IPlaybackListener*) { return 0; }
    // The last data of a playback (the last file of a series) arrived.
    virtual int OnLastPlaybackOver(uint32_t, uint32_t, int, IPlaybackListener*) { return 0; }
};

} // namespace Wyn
