#pragma once
// The device-information component as the hub uses it, its listener and the
// records the hub reads.
#include <string>
#include <vector>

#include "components/DeviceInfo/DeviceInfoRecords.h"
#include "hub/IInitCallback.h"
#include "hub/IHubComponent.h"

namespace Wyn {

// Called on the component's thread; texts are UTF-8, valid during the call.
class IDeviceInfoListener {
public:
    // status of a device (nodeType 1) or state flags of a channel (2).
    virtual int OnStatusChange(const char*, int, int) { return 0; }
    // A device status notice of the picture server.
    virtual int OnStatusChangeFromPcs(const char*, int, int) { return 0; }
    // kind 0 added, 1 deleted, 2 modified, 3 reload, 4 whole organisation new.
    virtual int OnGroupChange(int, const char*) { return 0; }
    virtual int OnDeviceChangeEx(int, const char*, const char*, const char*) { return 0; }
    virtual int OnDeviceChange(int, const char*, const char*, const char*, const char*) { return 0; }
    virtual int OnDeviceDeleteBatch(const char*) { return 0; }
    virtual int OnGrantChange() { return 0; }
    virtual int OnUserDelete(int) { return 0; }
    virtual int OnBayBatDevStatus() { return 0; }
    // Linked resources of the id changed; null: all of them.
    virtual int OnLinkResourceChange(const char*) { return 0; }

protected:
    ~IDeviceInfoListener() = default;
};

// Results: 0 success, -1 failure, -7001 bad argument; organisation queries
// fail while no organisation is loaded. Channel ids are "dev$unitType$unit$index".
class IDeviceInfoComponent : public IHubComponent {
public:
    // Registers with the SDK's function modules and starts the component's
    // thread; -7001 for null, -7003 when a module is missing.
    virtual int SetIPavoEntity(Pavo::IPavoEntity* entity) = 0;
    // The organisation answer is reported through it (type 2); -7001 for null.
    virtual int SetInitCallback(IInitCallback* callback) = 0;
    virtual int AddListen(IDeviceInfoListener* listener) = 0;
    // -7001 for null or a listener never added.
    virtual int DeleteListen(IDeviceInfoListener* listener) = 0;
    // Empties the session and status tables (the central server was lost).
    virtual int ClearStatus() = 0;
    virtual int UnInit() = 0;
    // Asks the central server for the organisation: the request's sequence or -1.
    virtual int GetOrgFromSvr() = 0;

    // Departments of the first tree ("001" is the root).
    virtual int GetRootDepInfo(DepInfo* out) = 0;
    virtual int GetDepInfo(const char* code, DepInfo* out) = 0;
    virtual int GetParentDepCode(const char* code, std::string* out) = 0;
    // Members of a kind (0 sub-departments, 1 devices, 2 channels); -1 when unknown.
    virtual int GetDepChildCount(const char* code, int kind) = 0;
    virtual int GetSubDepInfo(const char* code, int index, DepInfo* out) = 0;
    // kind 0 device, 1 channel.
    virtual int GetDepChildId(const char* code, int index, int kind, std::string* out) = 0;
    virtual int GetDepMark(const char* code, char* out) = 0;
    // Position of a member in a department of the first or else the second tree.
    virtual int GetDepChildPos(const char* code, const char* memberId, int* out) = 0;
    // The same on the second tree.
    virtual int GetDepChildCount2(const char* code, int kind) = 0;
    virtual int GetDepChildId2(const char* code, int index, int kind, std::string* out) = 0;
    virtual int GetDepInfo2(const char* code, DepInfo* out) = 0;
    // deep: the id is the department or a channel under it in the second tree;
    // otherwise the id names any department, device or channel.
    virtual bool IsIdInDep(const char* depCode, const char* id, bool deep) = 0;
    // Whether the organisation data loaded last holds a second root department; false without data.
    virtual bool HasSecondDepartmentTree() = 0;
    virtual int IsGroupLoaded() = 0;
    // The channel of that unit type shares a bit with right (right 8, PTZ,
    // only on speed domes).
    virtual bool IsRight(const char* channelId, int right, int unitType) = 0;

    virtual int GetDeviceInfo(const char* devId, DeviceInfo* out) = 0;
    virtual int GetChnlDeviceInfo(const char* channelId, DeviceInfo* out) = 0;
    // Per-unit integer of an encoder unit (its stream count).
    virtual int GetEncUnitParam(const char* devId, int unitIndex, int* out) = 0;
    virtual int GetDecUnitParam(const char* devId, int unitIndex, int* out) = 0;
    // state 2 = offline.
    virtual int GetDeviceStatus(const char* devId, int* status) = 0;
    // Talk or alarm-host state of a device or talk target; acts only when
    // *status is 1 on entry (online). 0 when the table holds the id.
    virtual int GetDevTalkStatusEx(const char* id, int* status) = 0;
    // State flags of a channel; -1 when nothing is known of it.
    virtual int GetChnlStatus(const char* channelId, int* flags) = 0;
    virtual int GetChnlCount(const char* devId, int unitType, int unitIndex) = 0;
    virtual int GetDevChnlTotal(const char* devId, int unitType) = 0;
    virtual int GetDevChnlNumTotal(const char* devId, int unitType) = 0;
    virtual int GetUnitTypeOfChnl(const std::string& channelId) = 0;
    virtual bool IsExist(const char* id, int flag) = 0;
    // The organisation questions of the time playback module: whether a
    // channel (kind 0, channel flag 1) is still in the loaded organisation,
    // and whether the organisation is loaded.
    bool IsItemExist(int kind, const char* id, int channel) { return kind == 0 && channel == 1 && IsExist(id, 0); }
    bool IsOrgLoaded() { return IsGroupLoaded() != 0; }
    virtual int GetDevIdOfChnl(const std::string& channelId, std::string* devId) = 0;
    virtual int GetChnlDeviceInfoEx(const std::string& channelId, DeviceInfo* out) = 0;
    // Fills the record of the channel's kind; -1 when the record is of another
    // kind (recordUnitType) than the channel.
    virtual int GetChnlInfo(const char* channelId, ChannelInfo* out, int recordUnitType) = 0;
    template <typename T>
    int GetChnlInfo(const char* channelId, T* out)
    {
        return GetChnlInfo(channelId, out, ChannelUnitType<T>::value);
    }
    // Only the common part, whatever the kind.
    virtual int GetChnlBaseInfo(const char* channelId, ChannelInfo* out) = 0;
    virtual int GetChnlAndDevName(const char* channelId, std::string* channelName, std::string* deviceName) = 0;
    // Record by position in one unit; -1 when the record is not of unitType's kind.
    virtual int GetChnlInfoByIndex(const char* devId, int unitType, int unitIndex, int pos, ChannelInfo* out,
                                   int recordUnitType) = 0;
    virtual int GetChnlInfoByIndexEx(const char* devId, int unitType, int unitIndex, int pos, ChannelInfo* out,
                                     int recordUnitType) = 0;
    template <typename T>
    int GetChnlInfoByIndex(const char* devId, int unitType, int unitIndex, int pos, T* out)
    {
        return GetChnlInfoByIndex(devId, unitType, unitIndex, pos, out, ChannelUnitType<T>::value);
    }
    template <typename T>
    int GetChnlInfoByIndexEx(const char* devId, int unitType, int unitIndex, int pos, T* out)
    {
        return GetChnlInfoByIndexEx(devId, unitType, unitIndex, pos, out, ChannelUnitType<T>::value);
    }
    virtual int GetUnitCount(const char* devId, int unitType, int* out) = 0;
    // The names the query panels use for the look-ups above.
    int GetDeviceInfoOfChannel(const char* channelId, DeviceInfo* out) { return GetChnlDeviceInfo(channelId, out); }
    int GetEncChannelInfo(const char* channelId, EncChannelInfo* out) { return GetChnlInfo(channelId, out); }
    int GetChannelInfo(const char* channelId, ChannelInfo* out) { return GetChnlBaseInfo(channelId, out); }
    // The names the live view uses: the channel's device and encoder record, the
    // stream count of an encoder unit (-1, count unchanged, when unknown) and the
    // channels of all units of a type.
    int GetDeviceInfoByChannel(const char* channelId, DeviceInfo* out) { return GetChnlDeviceInfo(channelId, out); }
    int GetChannelAndDeviceName(const char* channelId, std::string* channelName, std::string* deviceName)
    {
        return GetChnlAndDevName(channelId, channelName, deviceName);
    }
    int GetChannelInfoById(const char* channelId, EncChannelInfo* out) { return GetChnlInfo(channelId, out); }
    int GetUnitStreamCount(const char* devId, int unitIndex, int* out)
    {
        const int n = GetUnitAttr(devId, 1, unitIndex);
        if (n < 0 || !out)
            return -1;
        *out = n;
        return 0;
    }
    int GetUnitChannelCount(const char* devId, int unitType) { return GetDevChnlTotal(devId, unitType); }
    // The names the hub and the alarm pages use; the record size the hub
    // passes is not needed here.
    int GetDeviceIdOfChannel(const std::string& channelId, std::string* devId)
    {
        return GetDevIdOfChnl(channelId, devId);
    }
    int GetBayChannelInfo(const char* channelId, BayChannel_Info* out, int /*size*/ = 0)
    {
        return GetBayChnlInfo(channelId, out);
    }
    virtual int GetSecondChnlCount(const char* devId, int unitType) = 0;
    // Checkpoint records; -1 unless the channel is of unit type 1.
    virtual int GetBayChnlInfo(const char* channelId, BayChannelInfo* out) = 0;
    virtual int GetBayChnlInfoByIndex(const char* devId, int unitType, int pos, BayChannelInfo* out) = 0;
    virtual bool IsExistInSecondList(const char* id, int flag) = 0;
    virtual int GetDoorUnitParam(const char* devId, int unitIndex, int* out) = 0;
    // Copy of the resources linked to the id; -7001 when none.
    virtual int GetLinkResource(const char* id, std::vector<std::string>* out) = 0;
    // false unless kind is 8.
    virtual bool IsDeviceRight(const char* devId, int right, int kind) = 0;
    virtual int GetBayUnitInfo(const char* devId, int unitIndex, std::string* text1, int* value1, int* value2,
                               std::string* text2) = 0;
    virtual int GetCameraType(const char* channelId, int* out) = 0;
    virtual int GetUnitAttr(const char* devId, int unitType, int unitIndex) = 0;
    virtual int GetDynUnitInfoOfChnl(const char* channelId, DynUnitInfo* out) = 0;
    virtual int GetDynUnitInfo(const char* devId, int unitIndex, DynUnitInfo* out) = 0;
    // The names the alarm linkage and the TV-wall tasks use for the look-ups above
    // (GetDeviceInfoByChannel is the live view's, above).
    int GetChannelDevice(const std::string& channelId, DeviceInfo* out) { return GetChnlDeviceInfoEx(channelId, out); }
    int GetDevStatus(const char* devId, int* status) { return GetDeviceStatus(devId, status); }
    int GetChannelUnitType(const std::string& channelId) { return GetUnitTypeOfChnl(channelId); }
    template <typename T>
    int GetChannelDetail(const char* channelId, T* out)
    {
        return GetChnlInfo(channelId, out);
    }
    template <typename T>
    int GetChannelInfoByIndex(const char* devId, int unitType, int unitIndex, int pos, T* out)
    {
        return GetChnlInfoByIndex(devId, unitType, unitIndex, pos, out);
    }
    int GetDecoderUnitValue(const char* devId, int unitIndex, int* out)
    {
        return GetDecUnitParam(devId, unitIndex, out);
    }
    int GetEncoderUnitValue(const char* devId, int unitIndex, int* out)
    {
        return GetEncUnitParam(devId, unitIndex, out);
    }
    int GetUnitChannelTotal(const char* devId, int unitType) { return GetDevChnlTotal(devId, unitType); }
    // The names the talk module uses.
    int GetChannelCount(const char* devId, int unitType) { return GetDevChnlTotal(devId, unitType); }
    template <typename T>
    int GetChannelByIndex(const char* devId, int unitType, int unitIndex, int pos, T* out)
    {
        return GetChnlInfoByIndex(devId, unitType, unitIndex, pos, out);
    }
    int GetUnitChannelCount(const char* devId, int unitType, int unitIndex)
    {
        return GetChnlCount(devId, unitType, unitIndex);
    }
    int GetBayChannelInfo(const char* devId, int unitType, int pos, BayChannel_Info* out)
    {
        return GetBayChnlInfoByIndex(devId, unitType, pos, out);
    }
    // Holds the organisation store's lock across several queries.
    virtual int LockGroup() = 0;
    virtual int UnlockGroup() = 0;
};

} // namespace Wyn
