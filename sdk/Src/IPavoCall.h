#pragma once
// Intercom call function module (type 50).
#include "sdk/Src/IPavoTalk.h"

namespace Pavo {

class IPavoCall : public IPavoFuncBase {
public:
    virtual int StartCall(int callType, const char* groupId, fPavoMediaDataCallBack dataCallback, void* user) = 0;
    virtual int StopCall(const char* groupId, int sessionId) = 0;
    virtual int InviteCall(int mode, const char* callId1, const char* callId2, const char* sdp, int sdpLen, int sipId1,
                           int sipId2, int sipId3, fPavoMediaDataCallBack dataCallback, void* user) = 0;
    virtual int ByeCall(const char* groupId, int sessionId, int sipId3) = 0;
    virtual int ModifyCallStatus(const char* callId, int sessionState, int sessionId) = 0;
    virtual int GetAudioSendFunc(fPavoSendAudio* sendFunction, void** context) = 0;
};

} // namespace Pavo
