#pragma once
#include "sdk/Src/IPavoExtra_M.h"
#include "sdk/Src/PavoFuncBase.h"
#include "sdk/Src/PavoLoginState.h"
#include <functional>

namespace Pavo {

class PavoExtra_M : public PavoFuncBaseImp<IPavoExtra_M> {
public:
    explicit PavoExtra_M(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoExtra_M>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_EXTRA_M; }

    int AskForAreaInfo() override;
    int AskForDevAreaRelation() override;
    int AskForAreaPoints(const std::string& areaId) override;
    int AskForAreaRights() override;
    int AskForLastGpsStatus() override;
    int AskForLastGasStatus() override;
    int AskForLastDevStatus() override;
    PavoToolKit::AreaMap& GetAreaInfos(PavoToolKit::AreaMap& areas) override;
    PavoToolKit::DeviceAreaMap& GetDevAreaRelations(PavoToolKit::DeviceAreaMap& relations) override;
    bool IsAreaRightEnabled(int areaKind) override;
    int GetAreaInfoById(const std::string& areaId, PavoToolKit::AreaInfo& area) override;
    int GetAreaCountByType(int areaType) override;
    int GetDevAreaCount(const std::string& deviceId) override;
    bool IsAreaNameExist(const std::string& name) override;
    int AddArea(PavoToolKit::AreaInfo area, const std::string* deviceIds, int count) override;
    int DelArea(const std::string& areaId) override;
    int ModArea(const std::string& areaId, PavoToolKit::AreaInfo area) override;
    int AddAreaInDev(const std::string& deviceId, const std::string& areaId, int areaType) override;
    int DelAreaInDev(const std::string& deviceId, const std::string& areaId) override;
    int UploadRelation() override;
    int SetDeviceOsdInfo(const std::string& deviceId, const std::string& osdText) override;
    int SetDeviceOsdInfoEx(const std::string& deviceId, int channel, const std::string& osdText, int value) override;
    int StartRecord(const std::string& channelId, int recordType) override;
    int StopRecord(const std::string& channelId) override;
    int SetDeviceCfgInfo(const std::string& deviceId, const std::string& configText) override;
    int RemoteDeviceSnap(const std::string& channelId, const std::string& pictureFolder) override;
    int ClearDevAlarm(const std::string& deviceId, int channel, int alarmType) override;
    int DeviceRecord2Platform(const std::string& deviceId, int v1, int v2, int v3, int v4, int v5) override;
    int DeviceGps2Cms(const std::string& device, const char* gpsData) override;
    int GetDevConfigInfo(const std::string& deviceId, int kind, int channel) override;
    int SaveDevAllConfigInfo(const std::string& deviceId, int kind, const char* configText, int channel) override;
    int GetAllDevThirdStream() override;
    int GetDevInfoByRegDevId(const char* regDeviceId, std::string& answer, bool wait) override;
    int GetUserInfoList() override;
    int GetClassChangeInfo() override;
    int SaveClassChange(int value, const std::string& text1, const std::string& text2, const std::string& text3,
                        const std::string& text4) override;
    int OperateOSDTemplat(int templateId, int operationType, int messageType, const std::string& content,
                          const std::string& name, const std::string& memo) override;
    int GetOSDTemplat() override;
    int GetHistoryOSDInfo(int64_t beginTime, int64_t endTime, int type, const std::string& deviceCode) override;
    int SendSMS(int userId, const std::string& deviceCode, const std::string& deviceName, const std::string& content,
                const std::string& phone, int time, int value) override;
    int GetAreaTimeRange(const std::string& areaId) override;
    int SetAreaTimeRange(const std::string& areaId, const char* timeRange, int length) override;
    int GetDataBaseType() override;
    int GetOwnLineInfo() override;
    int GetBusSchedule(const std::string& beginTime, const std::string& endTime,
                       const std::vector<int32_t>& lineIds) override;
    int GetLastStations(int lineId) override;

private:
    // The extra module's area store, null without one.
    IPavoAreaStore* AreaStore() const;
    // use run on the extra module's cache under its lock; false without one.
    bool UseAreas(const std::function<void(PavoToolKit::XMLArea&)>& use) const;
};

} // namespace Pavo
