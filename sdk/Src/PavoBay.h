#pragma once
#include "sdk/Src/IPavoBay.h"
#include "sdk/Src/PavoFuncBase.h"

namespace Pavo {

class PavoBay : public PavoFuncBaseImp<IPavoBay> {
public:
    explicit PavoBay(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoBay>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_BAY; }

    int StartPicMonitor(const char* cameraId, fPavoMediaDataCallBack dataCallback, void* user, int picMode) override;
    int StopPicMonitor(int sessionId) override;
    int QueryParkingStatus(const char* devId) override;
    int SubscribeTrafficFlow(int subscribe) override;
    int SubscribeAreaSpeedDetect(int subscribe) override;
    int WriteTrafficViolation(const TrafficViolationInfo* violation) override;
    int QueryTrafficViolation(const char* violationId) override;
    int QueryAllWinding() override;
    int FaceDataOpt(int operation, const Json::Value& jsonRequest, int param) override;

private:
    bool PcsLogined() const;
    // Posts to the picture-server client, or, while it is not logged in,
    // answers at once with result.
    int PostOrAnswer(PavoFuncRequest& req, int result);
};

} // namespace Pavo
