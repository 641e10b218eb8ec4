#pragma once
// Live video function module (type 2).
#include "sdk/Src/IPavoFuncBase.h"
#include "sdk/Src/PavoRecordsBase.h"
#include <cstdint>

namespace Pavo {

// Values of an external stream address request, copied one to one.
struct ExternalStreamUrlParam {
    char szCameraId[64] = {};
    int32_t nStreamType = 0;
    int32_t nMediaType = 0;
    int32_t nTransType = 1;
    int32_t nTrackId = 701;
    uint8_t bUseVcs = 0;
    int32_t nVcsVideoCodec = 1;
    int32_t nVcsResolution = 1;
    int32_t nVcsFps = 0;
    int32_t nVcsBps = 0;
};

class IPavoReal : public IPavoFuncBase {
public:
    virtual int OpenVideo(const char* cameraId, int streamType, int mediaType, int transType,
                          fPavoMediaDataCallBack dataCallback, void* user, int outOfOrg, const char* userText) = 0;
    virtual int OpenVideoForward(const char* cameraId, int streamType, int mediaType, int transType,
                                 const char* destIp, unsigned destPort, const char* urlSuffix, int forwardMode) = 0;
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
