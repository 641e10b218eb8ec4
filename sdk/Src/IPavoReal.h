#pragma once
// Live video function module (type 2).
#include "sdk/Src/IPavoFuncBase.h"
#include "sdk/Src/PavoRecordsBase.h"
#include "sdk/Src/PavoRecordsMedia.h"
#include <cstdint>

namespace Pavo {

class IPavoReal : public IPavoFuncBase {
public:
    virtual int OpenVideo(const char* cameraId, int streamType, int mediaType, int transType,
                          fPavoMediaDataCallBack dataCallback, void* user, int outOfOrg, const char* userText) = 0;
    virtual int OpenVideoForward(const char* cameraId, int streamType, int mediaType, int transType, const char* destIp,
                                 unsigned destPort, const char* urlSuffix, int forwardMode) = 0;
    virtual int OpenVideoByChannelNo(const char* deviceId, int streamType, int mediaType, int transType, int channelNo,
                                     fPavoMediaDataCallBack dataCallback, void* user, int outOfOrg) = 0;
    virtual int OpenMulticastVideo(const char* cameraId, int streamType, int mediaType,
                                   fPavoMediaDataCallBack dataCallback, void* user, int trackId) = 0;
    virtual int OpenMulticastVideoByChannelNo(const char* deviceId, int streamType, int mediaType, int channelNo,
                                              fPavoMediaDataCallBack dataCallback, void* user, int trackId) = 0;
    virtual int CloseVideoWithSequence(int sessionId, int sequence) = 0;
    virtual int CloseVideo(int sessionId) = 0;
    virtual int PauseVideo(int sessionId) = 0;
    virtual int ResumeVideo(int sessionId) = 0;
    virtual int GetStreamUrl(const char* cameraId, int streamType, int mediaType, int transType) = 0;
    virtual int CloseStreamUrl(int sessionId) = 0;
    virtual int LockVideo(const char* cameraId, int operatorType) = 0;
    virtual int GetExternalStreamUrl(const ExternalStreamUrlParam* param) = 0;
    virtual int OpenVideoViaGateway(const char* cameraId, int streamType, fPavoMediaDataCallBack dataCallback,
                                    void* user, intptr_t gatewayWord1, intptr_t gatewayWord2, int gatewayWord3,
                                    int gatewayWord4, int gatewayWord5) = 0;
    virtual int VideoRecord(int recordFlag, const char* cameraId, int subStream) = 0;
};

} // namespace Pavo
