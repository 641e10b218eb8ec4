#pragma once
// Listener of the talk component, called on the component's thread.
namespace Wyn {

enum { TALK_RESULT_BAD_AUDIO = 17, TALK_RESULT_DEVICE_BUSY = 1000427 };

class ITalkStreamListener {
public:
    virtual ~ITalkStreamListener() = default;
    // nResult 0, or the failure; with TALK_RESULT_BAD_AUDIO the parameters the device recommends.
    virtual int OnStartTalkResult(int nResult, const char* cameraId, int nSessionId, int nAudioType, int nBits,
                                  int nRate, int nCallbackState) = 0;
    virtual int OnStopTalkResult(int nResult, const char* cameraId, int nCallbackState) = 0;
    virtual int OnRestartTalkResult(int, int, int, int) { return 0; }
    virtual int OnTalkException(int nResult, int nSessionId, const char* cameraId, int nCallbackState) = 0;
    virtual int OnTalkTimeout(int, const char*, int) { return 0; }
};

} // namespace Wyn
