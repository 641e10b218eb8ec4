#pragma once
// Extra management function module (type 10): vehicle areas, device OSD,
// recording, snapshots, configuration, messages and bus lines.
#include "sdk/Src/IPavoFuncBase.h"
#include "sdk/toolkit/XMLArea.h"
#include <cstdint>
#include <string>
#include <vector>

namespace Pavo {

class IPavoExtra_M : public IPavoFuncBase {
public:
    virtual int AskForAreaInfo() = 0;
    virtual int AskForDevAreaRelation() = 0;
    virtual int AskForAreaPoints(const std::string& areaId) = 0;
    virtual int AskForAreaRights() = 0;
    virtual int AskForLastGpsStatus() = 0;
    virtual int AskForLastGasStatus() = 0;
    virtual int AskForLastDevStatus() = 0;
    virtual PavoToolKit::AreaMap& GetAreaInfos(PavoToolKit::AreaMap& areas) = 0;
    virtual PavoToolKit::DeviceAreaMap& GetDevAreaRelations(PavoToolKit::DeviceAreaMap& relations) = 0;
    virtual bool IsAreaRightEnabled(int areaKind) = 0;
    virtual int GetAreaInfoById(const std::string& areaId, PavoToolKit::AreaInfo& area) = 0;
    virtual int GetAreaCountByType(int areaType) = 0;
    virtual int GetDevAreaCount(const std::string& deviceId) = 0;
    virtual bool IsAreaNameExist(const std::string& name) = 0;
    virtual int AddArea(PavoToolKit::AreaInfo area, const std::string* deviceIds, int count) = 0;
    virtual int DelArea(const std::string& areaId) = 0;
    virtual int ModArea(const std::string& areaId, PavoToolKit::AreaInfo area) = 0;
    virtual int AddAreaInDev(const std::string& deviceId, const std::string& areaId, int areaType) = 0;
    virtual int DelAreaInDev(const std::string& deviceId, const std::string& areaId) = 0;
    virtual int UploadRelation() = 0;
    virtual int SetDeviceOsdInfo(const std::string& deviceId, const std::string& osdText) = 0;
    virtual int SetDeviceOsdInfoEx(const std::string& deviceId, int channel, const std::string& osdText, int value) = 0;
    virtual int StartRecord(const std::string& channelId, int recordType) = 0;
    virtual int StopRecord(const std::string& channelId) = 0;
    virtual int SetDeviceCfgInfo(const std::string& deviceId, const std::string& configText) = 0;
    virtual int RemoteDeviceSnap(const std::string& channelId, const std::string& pictureFolder) = 0;
    virtual int ClearDevAlarm(const std::string& deviceId, int channel, int alarmType) = 0;
    virtual int DeviceRecord2Platform(const std::string& deviceId, int v1, int v2, int v3, int v4, int v5) = 0;
    virtual int DeviceGps2Cms(const std::string& device, const char* gpsData) = 0;
    virtual int GetDevConfigInfo(const std::string& deviceId, int kind, int channel) = 0;
    virtual int SaveDevAllConfigInfo(const std::string& deviceId, int kind, const char* configText, int channel) = 0;
    virtual int GetAllDevThirdStream() = 0;
    virtual int GetDevInfoByRegDevId(const char* regDeviceId, std::string& answer, bool wait) = 0;
    virtual int GetUserInfoList() = 0;
    virtual int GetClassChangeInfo() = 0;
    virtual int SaveClassChange(int value, const std::string& text1, const std::string& text2, const std::string& text3,
                                const std::string& text4) = 0;
    virtual int OperateOSDTemplat(int templateId, int operationType, int messageType, const std::string& content,
                                  const std::string& name, const std::string& memo) = 0;
    virtual int GetOSDTemplat() = 0;
    virtual int GetHistoryOSDInfo(int64_t beginTime, int64_t endTime, int type, const std::string& deviceCode) = 0;
    virtual int SendSMS(int userId, const std::string& deviceCode, const std::string& deviceName,
                        const std::string& content, const std::string& phone, int time, int value) = 0;
    virtual int GetAreaTimeRange(const std::string& areaId) = 0;
    virtual int SetAreaTimeRange(const std::string& areaId, const char* timeRange, int length) = 0;
    virtual int GetDataBaseType() = 0;
    virtual int GetOwnLineInfo() = 0;
    virtual int GetBusSchedule(const std::string& beginTime, const std::string& endTime,
                               const std::vector<int32_t>& lineIds) = 0;
    virtual int GetLastStations(int lineId) = 0;
};

} // namespace Pavo
