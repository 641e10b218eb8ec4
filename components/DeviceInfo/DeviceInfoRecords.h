#pragma once
// The client's device, department and channel records: value records that the
// device-information component fills from the organisation store and hands to
// the tree and the user-interface modules.
#include <cstdint>
#include <map>
#include <string>

#include "qbx/DStr.h"

namespace Wyn {

struct DeviceInfo {
    std::string strDeviceId, strName, strManufacturer, strModel, strUser, strPassword, strIp;
    int32_t nType = 1; // device type code (1 for a new record); 508: entrance/exit checkpoint device
    int32_t nPort = 0;
    std::string strReserved1, strReserved2;
    int32_t nReserved1 = 0, nReserved2 = 0;
    int32_t nStatus = 0; // 1 online, 2 offline, 0 not known
    std::string strDeviceCN;
    int64_t nRights = 0;
    std::string strDeviceIp;
    int32_t nDevicePort = 0;
    std::string strReserved3;
    std::string strDevMaintainer, strDevMaintainerPh, strDeviceLocation, strDeviceLocPliceStation, strDesc, strBaudRate,
        strComCode;
};

struct DepInfo {
    std::string strCoding, strName;
    int32_t nChargeBooth = 0;
};

struct ChannelInfo {
    std::string strChannelId, strName, strDesc, strDeviceId, strCmsXmlExt;
    int64_t nRights = 0;
    int32_t nChannelIndex = 0, nUnitIndex = 0, nChannelType = 0, nStatus = 0;
    std::map<std::string, int32_t> mapSort; // encoder channels only
};

struct EncChannelInfo : ChannelInfo {
    int32_t nCameraType = 0; // 1 speed dome (PTZ), 2 fixed, 3 half dome, 0 other
    std::string strCtrlId, strLatitude, strLongitude, strCameraFunctions, strMulticastIp;
    int32_t nMulticastPort = 0;
    std::string strChannelRemoteType;
};

struct BayChannelInfo : EncChannelInfo {
    std::string strLinkChl1, strLinkChl2, strLinkChl3, strLinkChl4, strDirect, strRecordLocation;
};
// The checkpoint record under the name the hub and the alarm pages use;
// strRecordLocation is the linked-record kind (1: recordings on the device).
using BayChannel_Info = BayChannelInfo;

struct DecChannelInfo : ChannelInfo {
    int32_t nMaxSplitScreen = 0;
};

struct AlarmInChannelInfo : ChannelInfo {
    int32_t nAlarmType = 0, nAlarmLevel = 0;
};

struct AlarmOutChannelInfo : ChannelInfo {
    int32_t nAlarmType = 0;
};

struct TvWallInChannelInfo : ChannelInfo {
    int GetUnitType() const { return 5; }
    std::string strChannelRemoteType;
};

struct TvWallOutChannelInfo : ChannelInfo {
    int GetUnitType() const { return 6; }
};

struct DoorCtrlChannelInfo : ChannelInfo {
    int GetUnitType() const { return 7; }
    std::string strDoorType;
};

struct VoiceChannelInfo : ChannelInfo {
    int GetUnitType() const { return 8; }
    std::string strVoiceChannelCN;
};

struct DynChannelInfo : ChannelInfo {
    int GetUnitType() const { return 10; }
    qbx::DStr strCode, strMapId, strLatitude, strLongitude;
};

struct RoadGateChannelInfo : ChannelInfo {
    int GetUnitType() const { return 14; }
    std::string strSluiceType;
};

// A dynamic unit (unit type 10) of a device.
struct DynUnitInfo {
    int32_t nDynType = 0;
    std::string strName, strDesc, strCode;
};

// Unit type of each client channel kind: a lookup fills a record only of its channel's kind.
template <typename T>
struct ChannelUnitType;
template <>
struct ChannelUnitType<EncChannelInfo> {
    static constexpr int value = 1;
};
template <>
struct ChannelUnitType<DecChannelInfo> {
    static constexpr int value = 2;
};
template <>
struct ChannelUnitType<AlarmInChannelInfo> {
    static constexpr int value = 3;
};
template <>
struct ChannelUnitType<AlarmOutChannelInfo> {
    static constexpr int value = 4;
};
template <>
struct ChannelUnitType<TvWallInChannelInfo> {
    static constexpr int value = 5;
};
template <>
struct ChannelUnitType<TvWallOutChannelInfo> {
    static constexpr int value = 6;
};
template <>
struct ChannelUnitType<DoorCtrlChannelInfo> {
    static constexpr int value = 7;
};
template <>
struct ChannelUnitType<VoiceChannelInfo> {
    static constexpr int value = 8;
};
template <>
struct ChannelUnitType<DynChannelInfo> {
    static constexpr int value = 10;
};
template <>
struct ChannelUnitType<RoadGateChannelInfo> {
    static constexpr int value = 14;
};

} // namespace Wyn
