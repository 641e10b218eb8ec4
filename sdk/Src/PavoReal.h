#pragma once
#include "sdk/Src/IPavoReal.h"
#include "sdk/Src/PavoFuncBase.h"

namespace Pavo {

class OpenVideoMsg;

class PavoReal : public PavoFuncBaseImp<IPavoReal> {
public:
    explicit PavoReal(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoReal>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_REAL; }

    int OpenVideo(const char* cameraId, int streamType, int mediaType, int transType,
                  fPavoMediaDataCallBack dataCallback, void* user, int outOfOrg, const char* userText) override;
    int OpenVideoForward(const char* cameraId, int streamType, int mediaType, int transType, const char* destIp,
                         unsigned destPort, const char* urlSuffix, int forwardMode) override;
    int OpenVideoByChannelNo(const char* deviceId, int streamType, int mediaType, int transType, int channelNo,
                             fPavoMediaDataCallBack dataCallback, void* user, int outOfOrg) override;
    int OpenMulticastVideo(const char* cameraId, int streamType, int mediaType, fPavoMediaDataCallBack dataCallback,
                           void* user, int trackId) override;
    int OpenMulticastVideoByChannelNo(const char* deviceId, int streamType, int mediaType, int channelNo,
                                      fPavoMediaDataCallBack dataCallback, void* user, int trackId) override;
    int CloseVideoWithSequence(int sessionId, int sequence) override;
    int CloseVideo(int sessionId) override;
    int PauseVideo(int sessionId) override;
    int ResumeVideo(int sessionId) override;
    int GetStreamUrl(const char* cameraId, int streamType, int mediaType, int transType) override;
    int CloseStreamUrl(int sessionId) override;
    int LockVideo(const char* cameraId, int operatorType) override;
    int GetExternalStreamUrl(const ExternalStreamUrlParam* param) override;
    int OpenVideoViaGateway(const char* cameraId, int streamType, fPavoMediaDataCallBack dataCallback, void* user,
                            intptr_t gatewayWord1, intptr_t gatewayWord2, int gatewayWord3, int gatewayWord4,
                            int gatewayWord5) override;
    int VideoRecord(int recordFlag, const char* cameraId, int subStream) override;

private:
    static void FillOpen(OpenVideoMsg& r, const char* cameraId, int streamType, int mediaType, int transType);
    int OpenLive(const char* id, int streamType, int mediaType, int transType, fPavoMediaDataCallBack dataCallback,
                 void* user, int outOfOrg, const char* userText, bool byChannelNo, int channelNo, bool multicast,
                 int trackId);
};

} // namespace Pavo
