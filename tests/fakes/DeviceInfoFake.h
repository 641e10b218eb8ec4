#pragma once
// A device-information component that knows nothing: every lookup fails and
// every registration succeeds. Tests derive from it and answer what they need.
#include "components/DeviceInfo/IDeviceInfoComponent.h"

namespace Wyn {

class DeviceInfoFake : public IDeviceInfoComponent {
public:
    using IDeviceInfoComponent::GetChnlInfo;
    using IDeviceInfoComponent::GetChnlInfoByIndex;
    using IDeviceInfoComponent::GetChnlInfoByIndexEx;

    int Attach(const HubComponents&) override { return 0; }
    void Detach() override {}
    int SetIPavoEntity(Pavo::IPavoEntity*) override { return 0; }
    int SetInitCallback(IInitCallback*) override { return 0; }
    int AddListen(IDeviceInfoListener*) override { return 0; }
    int DeleteListen(IDeviceInfoListener*) override { return 0; }
    int ClearStatus() override { return 0; }
    int UnInit() override { return 0; }
    int GetOrgFromSvr() override { return -1; }
    int GetRootDepInfo(DepInfo*) override { return -1; }
    int GetDepInfo(const char*, DepInfo*) override { return -1; }
    int GetParentDepCode(const char*, std::string*) override { return -1; }
    int GetDepChildCount(const char*, int) override { return -1; }
    int GetSubDepInfo(const char*, int, DepInfo*) override { return -1; }
    int GetDepChildId(const char*, int, int, std::string*) override { return -1; }
    int GetDepMark(const char*, char*) override { return -1; }
    int GetDepChildPos(const char*, const char*, int*) override { return -1; }
    int GetDepChildCount2(const char*, int) override { return -1; }
    int GetDepChildId2(const char*, int, int, std::string*) override { return -1; }
    int GetDepInfo2(const char*, DepInfo*) override { return -1; }
    bool IsIdInDep(const char*, const char*, bool) override { return false; }
    bool HasSecondDepartmentTree() override { return false; }
    int IsGroupLoaded() override { return 0; }
    bool IsRight(const char*, int, int) override { return false; }
    int GetDeviceInfo(const char*, DeviceInfo*) override { return -1; }
    int GetChnlDeviceInfo(const char*, DeviceInfo*) override { return -1; }
    int GetEncUnitParam(const char*, int, int*) override { return -1; }
    int GetDecUnitParam(const char*, int, int*) override { return -1; }
    int GetDeviceStatus(const char*, int*) override { return -1; }
    int GetDevTalkStatusEx(const char*, int*) override { return -1; }
    int GetChnlStatus(const char*, int*) override { return -1; }
    int GetChnlCount(const char*, int, int) override { return -1; }
    int GetDevChnlTotal(const char*, int) override { return 0; }
    int GetDevChnlNumTotal(const char*, int) override { return 0; }
    int GetUnitTypeOfChnl(const std::string&) override { return 0; }
    bool IsExist(const char*, int) override { return false; }
    int GetDevIdOfChnl(const std::string&, std::string*) override { return -1; }
    int GetChnlDeviceInfoEx(const std::string&, DeviceInfo*) override { return -1; }
    int GetChnlInfo(const char*, ChannelInfo*, int) override { return -1; }
    int GetChnlBaseInfo(const char*, ChannelInfo*) override { return -1; }
    int GetChnlAndDevName(const char*, std::string*, std::string*) override { return -1; }
    int GetChnlInfoByIndex(const char*, int, int, int, ChannelInfo*, int) override { return -1; }
    int GetChnlInfoByIndexEx(const char*, int, int, int, ChannelInfo*, int) override { return -1; }
    int GetUnitCount(const char*, int, int*) override { return -1; }
    int GetSecondChnlCount(const char*, int) override { return -1; }
    int GetBayChnlInfo(const char*, BayChannelInfo*) override { return -1; }
    int GetBayChnlInfoByIndex(const char*, int, int, BayChannelInfo*) override { return -1; }
    bool IsExistInSecondList(const char*, int) override { return false; }
    int GetDoorUnitParam(const char*, int, int*) override { return -1; }
    int GetLinkResource(const char*, std::vector<std::string>*) override { return -1; }
    bool IsDeviceRight(const char*, int, int) override { return false; }
    int GetBayUnitInfo(const char*, int, std::string*, int*, int*, std::string*) override { return -1; }
    int GetCameraType(const char*, int*) override { return -1; }
    int GetUnitAttr(const char*, int, int) override { return -1; }
    int GetDynUnitInfoOfChnl(const char*, DynUnitInfo*) override { return -1; }
    int GetDynUnitInfo(const char*, int, DynUnitInfo*) override { return -1; }
    int LockGroup() override { return 0; }
    int UnlockGroup() override { return 0; }
};

} // namespace Wyn
