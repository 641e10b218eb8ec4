#pragma once
// Talk and broadcast function module (type 5).
#include "sdk/Src/IPavoFuncBase.h"
#include "sdk/Src/PavoRecordsMedia.h"
#include <cstdint>
#include <string>

namespace Pavo {

// Sends one block of audio into the talk sessions named by context.
typedef int (*fPavoSendAudio)(const char* data, int length, void* context);

class IPavoTalk : public IPavoFuncBase {
public:
    virtual int StartTalk(const char* cameraId, int talkType, int audioType, int audioBits, int sampleRate,
                          int transType, fPavoMediaDataCallBack dataCallback, void* user, uint8_t relayFirst,
                          uint8_t relaySecond) = 0;
    virtual int StopTalk(const char* cameraId, int reserved, int sessionId, int sequence) = 0;
    virtual int StopTalk(const char* cameraId, int reserved, int sessionId) = 0;
    virtual int PauseTalk(int sessionId) = 0;
    virtual int ResumeTalk(int sessionId) = 0;
    virtual int GetAudioSendFunction(fPavoSendAudio* sendFunction, void** context) = 0;
    virtual int OperTalkFile(int operationType, const char* localFile, const char* remoteFile) = 0;
    virtual int SaveTalkFileInfo(TalkFileInfo talkFileInfo) = 0;
    virtual int QueryTalkFileInfo(TalkFileQueryParam queryParam) = 0;
};

} // namespace Pavo
