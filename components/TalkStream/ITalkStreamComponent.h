#pragma once
// The talk component: talk with one device or broadcast to several;
// captured microphone audio handed to GetSdkAudioCallback is encoded in the
// session's audio type and sent into the talk sessions.
#include <string>

#include "components/TalkStream/ITalkStreamListener.h"
#include "sdk/Src/PavoRecordsBase.h"

namespace Pavo {
class IPavoEntity;
}

namespace Wyn {

enum { TALK_IDLE = 0, TALK_TALKING = 1, TALK_BROADCASTING = 2 };
enum { TALK_AUDIO_PCM = 1, TALK_AUDIO_G711A = 2, TALK_AUDIO_AMR = 3 };

typedef void (*fTalkAudioCallback)(const char* data, int length, void* user);

class ITalkStreamComponent {
public:
    virtual ~ITalkStreamComponent() = default;
    virtual int Init(Pavo::IPavoEntity* entity) = 0;
    virtual void DetachComponent() = 0;
    virtual int AddListen(ITalkStreamListener* listener, int filter) = 0;
    virtual int DeleteListen(ITalkStreamListener* listener, int filter) = 0;
    virtual int RunStatus() = 0;
    virtual void GetTalkCamID(std::string& cameraId) = 0;
    virtual void GetDefaultMediaTran(int* audioType, int* bits, int* rate) = 0;
    virtual void SetDefaultMediaTran(int protocol, int audioType, int bits, int rate) = 0;
    virtual void SetAutoAdjust(bool on) = 0;
    virtual int StartTalk(const char* cameraId, int streamType, Pavo::fPavoMediaDataCallBack callback, void* user,
                          int callbackState) = 0;
    virtual int StopTalk(const char* cameraId, int flag) = 0;
    virtual fTalkAudioCallback GetSdkAudioCallback() = 0;
    virtual void* GetSdkAudioUser() = 0;
    virtual void ClearBroadCastCam() = 0;
    virtual void AddBroadCastCam(const char* cameraId, int talkType) = 0;
    virtual int StartBroadCast(Pavo::fPavoMediaDataCallBack callback, void* user, int callbackState) = 0;
    virtual int StopBroadCast() = 0;
};

} // namespace Wyn
