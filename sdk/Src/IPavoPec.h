#pragma once
// Peripheral-device function module (type 11): door controllers, alarm hosts,
// road gates, power grid, linked resources.
#include "sdk/Src/IPavoFuncBase.h"
#include "sdk/Src/PavoRecordsPec.h"
#include <cstdint>

namespace Pavo {

class IPavoPec : public IPavoFuncBase {
public:
    virtual int SetDoorCmd(const char* deviceId, int cmdType, int64_t startTime, int64_t endTime) = 0;
    virtual int SetAHost(const char* deviceId, int targetKind, int cmdType, int64_t startTime, int64_t endTime) = 0;
    virtual int QueryAHostDefence(const char* deviceId, int queryType) = 0;
    virtual int QueryAHostAbility(const char* deviceId) = 0;
    virtual int QueryDoorInfo(const char* deviceId) = 0;
    virtual int SetRoadGateCmd(const char* deviceId, int cmdType, int64_t startTime, int64_t endTime) = 0;
    virtual int PowerGridControl(const char* deviceId, int controlValue) = 0;
    virtual int SaveDoorInfo(DoorInfo door) = 0;
    virtual int QueryCardInfo(const char* deviceId) = 0;
    virtual int GetLinkResource() = 0;
    virtual int SetLinkChangeResource(const char* data, int length) = 0;
    virtual int SaveRoadGateInfo(RoadGateInfo gate) = 0;
    virtual int QueryCarInfo(const char* queryText) = 0;
    virtual int SavePicUrl(int optType, const char* remoteName, const char* localPath) = 0;
};

} // namespace Pavo
