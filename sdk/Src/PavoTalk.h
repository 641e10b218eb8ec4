#pragma once
#include "sdk/Src/IPavoTalk.h"
#include "sdk/Src/PavoFuncBase.h"

namespace Pavo {

class PavoTalk : public PavoFuncBaseImp<IPavoTalk> {
public:
    explicit PavoTalk(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoTalk>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_TALK; }

    int StartTalk(const char* cameraId, int talkType, int audioType, int audioBits, int sampleRate, int transType,
                  fPavoMediaDataCallBack dataCallback, void* user, uint8_t relayFirst, uint8_t relaySecond) override;
    int StopTalk(const char* cameraId, int reserved, int sessionId, int sequence) override;
    int StopTalk(const char* cameraId, int reserved, int sessionId) override;
    int PauseTalk(int sessionId) override;
    int ResumeTalk(int sessionId) override;
    int GetAudioSendFunction(fPavoSendAudio* sendFunction, void** context) override;
    int OperTalkFile(int operationType, const char* localFile, const char* remoteFile) override;
    int SaveTalkFileInfo(TalkFileInfo talkFileInfo) override;
    int QueryTalkFileInfo(TalkFileQueryParam queryParam) override;

    // The audio send function handed out by GetAudioSendFunction.
    static int SendAudio(const char* data, int length, void* context);
};

} // namespace Pavo
