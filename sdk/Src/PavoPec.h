#pragma once
#include "sdk/Src/IPavoPec.h"
#include "sdk/Src/PavoFuncBase.h"

namespace Pavo {

class PavoPec : public PavoFuncBaseImp<IPavoPec> {
public:
    explicit PavoPec(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoPec>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_PEC; }

    int SetDoorCmd(const char* deviceId, int cmdType, int64_t startTime, int64_t endTime) override;
    int SetAHost(const char* deviceId, int targetKind, int cmdType, int64_t startTime, int64_t endTime) override;
    int QueryAHostDefence(const char* deviceId, int queryType) override;
    int QueryAHostAbility(const char* deviceId) override;
    int QueryDoorInfo(const char* deviceId) override;
    int SetRoadGateCmd(const char* deviceId, int cmdType, int64_t startTime, int64_t endTime) override;
    int PowerGridControl(const char* deviceId, int controlValue) override;
    int SaveDoorInfo(DoorInfo door) override;
    int QueryCardInfo(const char* deviceId) override;
    int GetLinkResource() override;
    int SetLinkChangeResource(const char* data, int length) override;
    int SaveRoadGateInfo(RoadGateInfo gate) override;
    int QueryCarInfo(const char* queryText) override;
    int SavePicUrl(int optType, const char* remoteName, const char* localPath) override;

private:
    // Device command T of cmd with the device id and first value, to the server manager.
    template <class T>
    T* Device(PavoFuncRequest& req, const char* deviceId, int pesParam) const;
};

} // namespace Pavo
