#pragma once
// Bay function module (type 8): checkpoint pictures, parking, traffic flow,
// traffic violations, windings and face data.
#include "sdk/Src/IPavoFuncBase.h"
#include "sdk/Src/PavoRecordsBase.h"
#include "sdk/Src/PavoRecordsTraffic.h"
#include "qbx/DJson.h"

namespace Pavo {

class IPavoBay : public IPavoFuncBase {
public:
    virtual int StartPicMonitor(const char* cameraId, fPavoMediaDataCallBack dataCallback, void* user, int picMode) = 0;
    virtual int StopPicMonitor(int sessionId) = 0;
    virtual int QueryParkingStatus(const char* devId) = 0;
    virtual int SubscribeTrafficFlow(int subscribe) = 0;
    virtual int SubscribeAreaSpeedDetect(int subscribe) = 0;
    virtual int WriteTrafficViolation(const TrafficViolationInfo* violation) = 0;
    virtual int QueryTrafficViolation(const char* violationId) = 0;
    virtual int QueryAllWinding() = 0;
    virtual int FaceDataOpt(int operation, const Json::Value& jsonRequest, int param) = 0;
};

} // namespace Pavo
