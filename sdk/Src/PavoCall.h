#pragma once
#include "sdk/Src/IPavoCall.h"
#include "sdk/Src/PavoFuncBase.h"

namespace Pavo {

class PavoCall : public PavoFuncBaseImp<IPavoCall> {
public:
    explicit PavoCall(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoCall>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_CALL; }

    int StartCall(int callType, const char* groupId, fPavoMediaDataCallBack dataCallback, void* user) override;
    int StopCall(const char* groupId, int sessionId) override;
    int InviteCall(int mode, const char* callId1, const char* callId2, const char* sdp, int sdpLen, int sipId1,
                   int sipId2, int sipId3, fPavoMediaDataCallBack dataCallback, void* user) override;
    int ByeCall(const char* groupId, int sessionId, int sipId3) override;
    int ModifyCallStatus(const char* callId, int sessionState, int sessionId) override;
    int GetAudioSendFunc(fPavoSendAudio* sendFunction, void** context) override;
    // The audio send function handed out: feeds the talking calls of the transit module (context).
    static int SendAudio(const char* data, int length, void* context);

private:
    // Client mode and the call server client not logged in.
    bool CallGateClosed() const;
};

} // namespace Pavo
