#pragma once
// Facade of one organisation store: every store operation under the same
// name, plus the helpers that only the facade has. Callers get copies only.
#include <string>

#include "model/ZqoImp.h"

namespace Zqo {

class DGroupParser {
public:
    DGroupParser();
    virtual ~DGroupParser();
    DGroupParser(const DGroupParser&) = delete;
    DGroupParser& operator=(const DGroupParser&) = delete;

    // Loading and saving.
    // Parses buffer in place (it is modified); forceRoot 1 files the first
    // department under "001" whatever its code.
    int LoadBuffer(char* buffer, int length, int forceRoot);
    int LoadFile(const char* path);
    int SaveFile(const char* path);
    int SaveToString(qbx::DStr& out);
    void Clear();

    // Departments of the first tree.
    int GetDepInfo(const char* code, DepInfo& out);
    int GetRootDepInfo(DepInfo& out);
    int GetDepModifyTime(const char* code, qbx::DStr& out);
    int GetParentDepCode(const char* code, qbx::DStr& out);
    int IsPlatformDep(const char* code, bool& flag);
    int GetDepChildCount(const char* code, int kind);
    int GetSubDepInfo(const char* code, int pos, DepInfo& out);
    int GetSubDepInfoInOrder(const char* code, int pos, DepInfo& out);
    int GetDepChildId(const char* code, int pos, int flag, qbx::DStr& out);
    int GetChnlPrePoint(const char* code, const char* chnlId, int& out);
    int GetChnlSortInfo(const char* code, const char* chnlId, int& prePoint, int& sort);
    int GetDepCustomer(const char* code, DepCustomerInfo& out);
    int GetDepNet(const char* code, DepNetInfo& out);
    int GetDevIdCount();
    int GetDevIdList(qbx::DStr* array, int n);
    int AddDepChild(const char* code, int kind, const char* id);
    int RemoveDepChild(const char* code, int kind, const char* id);
    int SetDepName(const char* code, const DepInfo& info);
    int NewChildDepCode(const char* code, qbx::DStr& out);

    // Departments of the second tree.
    int GetRootDepInfo2(DepInfo& out);
    int GetDepInfo2(const char* code, DepInfo& out);
    int GetParentDepCode2(const char* code, qbx::DStr& out);
    int GetDepChildCount2(const char* code, int kind);
    int GetSubDepInfo2(const char* code, int pos, DepInfo& out);
    int GetDepChildId2(const char* code, int pos, int flag, qbx::DStr& out);
    int AddDep2(const char* code, const char* parentCode);
    int RemoveDep2(const char* code, const char* parentCode);

    // Devices.
    int GetDeviceInfo(DeviceInfo* out, const char* devId);
    int GetDeviceStatus(const char* devId, int* out);
    int SetDeviceStatus(const char* devId, int status);
    int AddDevice(const DeviceInfo& info, qbx::DStr& outId);
    int RemoveDevice(const char* devId);
    int GetDevIdByIpPort(const char* ip, int port, qbx::DStr& out);

    // Units.
    int GetUnitCount(const char* devId, int unitType, int& out);
    int GetChnlCount(const char* devId, int unitType, int unitIndex);
    int GetUnitChnlNum(const char* devId, int unitType, int unitIndex);
    int GetUnitStreamType(const char* devId, int unitType, int unitIndex);
    int GetEncUnitSubType(const char* devId, int unitIndex, int& out);
    int SetEncUnitSubType(const char* devId, int unitIndex, int value);
    int GetUnitSubType(const char* devId, int unitIndex, int& out, int unitType);
    int GetZeroChnEncode(const char* devId, int unitIndex, int& out);
    int GetAssociatedDevCode(const char* devId, int unitIndex, qbx::DStr& out);
    int GetDoorController(const char* devId, int unitIndex, int& out);
    int GetFingerprintValidate(const char* devId, int unitIndex, int& out);
    int GetVoiceUnitInfo(const char* devId, int unitIndex, qbx::DStr& ip, int& port, int& statusport, qbx::DStr& clientip);
    int GetDynUnitInfo(const char* devId, int unitIndex, DynUnitInfo& out);

    // Channels of a unit's first list.
    int GetChnlInfo(ChannelInfo* out, const char* chnlId);
    int GetChnlInfoByPos(const char* devId, int unitType, int unitIndex, int pos, ChannelInfo* out);
    int GetChnlInfoByIndex(const char* devId, int unitType, int unitIndex, int channelIndex, ChannelInfo* out);
    int SetChnlInfo(const char* devId, int unitType, int unitIndex, int channelIndex, ChannelInfo* record);
    int GetChnlStatus(const char* chnlId, int& out);
    int SetChnlStatus(const char* chnlId, int status);
    bool IsExist(const char* id, int flag);

    // Channels of the second (checkpoint) list of unit index 0.
    int GetSecondChnlCount(const char* devId, int unitType);
    int GetSecondChnlInfo(const char* devId, int unitType, int pos, ChannelInfo* out, int size);
    int GetSecondChnlInfoById(const char* chnlId, ChannelInfo* out, int size);
    int GetSecondChnlStatus(const char* chnlId, int& out);
    int SetSecondChnlStatus(const char* chnlId, int status);
    bool IsExistInSecondList(const char* id, int flag);

    // Facade only.
    // Device id of a channel id; with the always-cut flag cleared, a text that
    // is no known channel id passes through unchanged.
    int GetDevIdOfChnl(const char* chnlId, qbx::DStr& out);
    // Third field from the end, or -1.
    int GetChnlUnitType(const char* chnlId);
    bool IsSecondTreeLoaded();
    // Hold the store mutex across several operations (it is re-entrant).
    int Lock();
    int Unlock();
    void DisableAlwaysCut();

private:
    ZqoImp* m_imp;
    bool m_alwaysCut = true;
};

} // namespace Zqo
