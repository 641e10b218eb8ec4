#pragma once
// The device-information component's facade: one reference of the engine,
// every operation forwarded to it.
#include "components/DeviceInfo/IDeviceInfoComponent.h"

namespace Wyn {

class CDeviceInfo;

class CDeviceInfoOper : public IDeviceInfoComponent {
public:
    CDeviceInfoOper();
    ~CDeviceInfoOper() override;
    CDeviceInfoOper(const CDeviceInfoOper&) = delete;
    CDeviceInfoOper& operator=(const CDeviceInfoOper&) = delete;

    int Attach(const HubComponents& hub) override;
    void Detach() override;

    using IDeviceInfoComponent::GetChnlInfo;
    using IDeviceInfoComponent::GetChnlInfoByIndex;
    using IDeviceInfoComponent::GetChnlInfoByIndexEx;
    int SetIPavoEntity(Pavo::IPavoEntity* entity) override;
    int SetInitCallback(IInitCallback* callback) override;
    int AddListen(IDeviceInfoListener* listener) override;
    int DeleteListen(IDeviceInfoListener* listener) override;
    int ClearStatus() override;
    int UnInit() override;
    int GetOrgFromSvr() override;
    int GetRootDepInfo(DepInfo* out) override;
    int GetDepInfo(const char* code, DepInfo* out) override;
    int GetParentDepCode(const char* code, std::string* out) override;
    int GetDepChildCount(const char* code, int kind) override;
    int GetSubDepInfo(const char* code, int index, DepInfo* out) override;
    int GetDepChildId(const char* code, int index, int kind, std::string* out) override;
    int GetDepMark(const char* code, char* out) override;
    int GetDepChildPos(const char* code, const char* memberId, int* out) override;
    int GetDepChildCount2(const char* code, int kind) override;
    int GetDepChildId2(const char* code, int index, int kind, std::string* out) override;
    int GetDepInfo2(const char* code, DepInfo* out) override;
    bool IsIdInDep(const char* depCode, const char* id, bool deep) override;
    bool HasSecondDepartmentTree() override;
    int IsGroupLoaded() override;
    bool IsRight(const char* channelId, int right, int unitType) override;
    int GetDeviceInfo(const char* devId, DeviceInfo* out) override;
    int GetChnlDeviceInfo(const char* channelId, DeviceInfo* out) override;
    int GetEncUnitParam(const char* devId, int unitIndex, int* out) override;
    int GetDecUnitParam(const char* devId, int unitIndex, int* out) override;
    int GetDeviceStatus(const char* devId, int* status) override;
    int GetDevTalkStatusEx(const char* id, int* status) override;
    int GetChnlStatus(const char* channelId, int* flags) override;
    int GetChnlCount(const char* devId, int unitType, int unitIndex) override;
    int GetDevChnlTotal(const char* devId, int unitType) override;
    int GetDevChnlNumTotal(const char* devId, int unitType) override;
    int GetUnitTypeOfChnl(const std::string& channelId) override;
    bool IsExist(const char* id, int flag) override;
    int GetDevIdOfChnl(const std::string& channelId, std::string* devId) override;
    int GetChnlDeviceInfoEx(const std::string& channelId, DeviceInfo* out) override;
    int GetChnlInfo(const char* channelId, ChannelInfo* out, int recordUnitType) override;
    int GetChnlBaseInfo(const char* channelId, ChannelInfo* out) override;
    int GetChnlAndDevName(const char* channelId, std::string* channelName, std::string* deviceName) override;
    int GetChnlInfoByIndex(const char* devId, int unitType, int unitIndex, int pos, ChannelInfo* out,
                           int recordUnitType) override;
    int GetChnlInfoByIndexEx(const char* devId, int unitType, int unitIndex, int pos, ChannelInfo* out,
                             int recordUnitType) override;
    int GetUnitCount(const char* devId, int unitType, int* out) override;
    int GetSecondChnlCount(const char* devId, int unitType) override;
    int GetBayChnlInfo(const char* channelId, BayChannelInfo* out) override;
    int GetBayChnlInfoByIndex(const char* devId, int unitType, int pos, BayChannelInfo* out) override;
    bool IsExistInSecondList(const char* id, int flag) override;
    int GetDoorUnitParam(const char* devId, int unitIndex, int* out) override;
    int GetLinkResource(const char* id, std::vector<std::string>* out) override;
    bool IsDeviceRight(const char* devId, int right, int kind) override;
    int GetBayUnitInfo(const char* devId, int unitIndex, std::string* text1, int* value1, int* value2,
                       std::string* text2) override;
    int GetCameraType(const char* channelId, int* out) override;
    int GetUnitAttr(const char* devId, int unitType, int unitIndex) override;
    int GetDynUnitInfoOfChnl(const char* channelId, DynUnitInfo* out) override;
    int GetDynUnitInfo(const char* devId, int unitIndex, DynUnitInfo* out) override;
    int LockGroup() override;
    int UnlockGroup() override;

    CDeviceInfo* Engine() const { return m_engine; }

private:
    CDeviceInfo* m_engine;
};

} // namespace Wyn
