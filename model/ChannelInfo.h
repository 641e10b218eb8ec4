#pragma once
// Channel records that the organisation store copies channels into: one kind
// per unit type, each reporting the unit type it belongs to.
#include <cstdint>
#include <map>

#include "qbx/DStr.h"

namespace Zqo {

// Unit types of the devices' units, the third field of a channel id
// (UNIT_DEVICE: the device itself).
enum UnitType {
    UNIT_DEVICE = 0,
    UNIT_ENCODER = 1,
    UNIT_DECODER = 2,
    UNIT_ALARM_IN = 3,
    UNIT_ALARM_OUT = 4,
    UNIT_TVWALL_IN = 5,
    UNIT_TVWALL_OUT = 6,
    UNIT_DOOR = 7,
    UNIT_VOICE = 8,
    UNIT_DYNAMIC = 10,
    UNIT_ROAD_GATE = 14,
};

// Right bits of a channel's rights mask, as the device-information
// component's IsRight tests them.
enum ChannelRight {
    RIGHT_LIVE = 0x1,
    RIGHT_PLAYBACK = 0x2,
    RIGHT_DOWNLOAD = 0x4,
    RIGHT_PTZ = 0x8,
    RIGHT_ALARM_IN = 0x40,
    RIGHT_ALARM_OUT = 0x80,
    // Door-control channels as the device trees show them.
    RIGHT_DOOR_CONTROL = 0x100,
    RIGHT_DOOR = 0x400,
    RIGHT_CHECKPOINT = 0x2000,
    RIGHT_TALK = 0x4000,
};

// Channel types of dynamic units (UNIT_DYNAMIC) that the trees tell apart:
// the first and the light switch of the alarm-output kinds (1850 to 1867), and
// three sensors.
enum DynChannelType {
    DYN_DOOR_SWITCH = 1850,
    DYN_LIGHT_SWITCH = 1855,
    DYN_TEMPERATURE = 1881,
    DYN_HUMIDITY = 1882,
    DYN_WIND = 1884,
};

// The device type of alarm hosts, whose alarm inputs are zones.
const int DEVICE_TYPE_ALARM_HOST = 601;

struct ChannelInfo {
    virtual ~ChannelInfo() = default;
    // Unit type of the kind: 1 encoder and checkpoint, 2 decoder, 3 alarm input,
    // 4 alarm output, 5 TV-wall input, 6 TV-wall output, 7 door control,
    // 8 voice, 10 dynamic, 14 road gate.
    virtual int GetUnitType() const = 0;

    qbx::DStr strChannelId, strName, strDesc, strDeviceId;
    int64_t nRights = 0; // right bits
    int32_t nChannelIndex = 0, nUnitIndex = 0, nChannelType = 0, nStatus = 0;
    qbx::DStr strChannelSN, strCmsXmlExt;
    std::map<qbx::DStr, int32_t> mapSort; // department code -> sort number
};

struct EncChannelInfo : ChannelInfo {
    EncChannelInfo() { nChannelType = 1; }
    int GetUnitType() const override { return UNIT_ENCODER; }
    int32_t nCameraType = 0;
    qbx::DStr strCtrlId, strLatitude, strLongitude, strViewDomain, strCameraFunctions, strMulticastIp;
    int32_t nMulticastPort = 0;
    qbx::DStr strNvrChnlIp;
    qbx::DStr strChannelRemoteType = "0";
    qbx::DStr strSubMulticastIp;
    int32_t nSubMulticastPort = 0;
};

// Checkpoint (vehicle-plate) channel.
struct BayChannelInfo : EncChannelInfo {
    BayChannelInfo() { nChannelType = 2; }
    qbx::DStr strLinkChl1, strLinkChl2, strLinkChl3, strLinkChl4, strDirect, strRecordLocation;
};

// Remote encoder channel (channelType 4).
struct RemoteEncChannelInfo : EncChannelInfo {
    RemoteEncChannelInfo() { nChannelType = 4; }
    qbx::DStr remoteName, remoteIP;
    int32_t remotePort = 0, remoteChnlNum = 0;
    qbx::DStr remoteUser, remotePassword;
    int32_t remoteProtocol = 0, remoteDefinition = 0, remoteVideoChnl = 0, remoteAudioChnl = 0;
};

struct DecChannelInfo : ChannelInfo {
    int GetUnitType() const override { return UNIT_DECODER; }
    int32_t nMaxSplitScreen = 0;
};

struct AlarmInChannelInfo : ChannelInfo {
    int GetUnitType() const override { return UNIT_ALARM_IN; }
    int32_t nAlarmType = 0, nAlarmLevel = 0;
};

struct AlarmOutChannelInfo : ChannelInfo {
    int GetUnitType() const override { return UNIT_ALARM_OUT; }
    int32_t nAlarmType = 0;
};

struct TvWallInChannelInfo : ChannelInfo {
    int GetUnitType() const override { return UNIT_TVWALL_IN; }
    qbx::DStr strCtrlId;
    int32_t nCameraType = 0;
    qbx::DStr strChannelRemoteType = "0";
};

struct TvWallOutChannelInfo : ChannelInfo {
    int GetUnitType() const override { return UNIT_TVWALL_OUT; }
};

struct DoorCtrlChannelInfo : ChannelInfo {
    int GetUnitType() const override { return UNIT_DOOR; }
    qbx::DStr strDoorType;
};

struct VoiceChannelInfo : ChannelInfo {
    int GetUnitType() const override { return UNIT_VOICE; }
    qbx::DStr strVoiceChannelCN;
};

struct DynChannelInfo : ChannelInfo {
    int GetUnitType() const override { return UNIT_DYNAMIC; }
    qbx::DStr strCode, strMapId, strLatitude, strLongitude;
};

struct RoadGateChannelInfo : ChannelInfo {
    int GetUnitType() const override { return UNIT_ROAD_GATE; }
    qbx::DStr strSluiceType;
};

// A new record of the kind of a unit type; null for a type without one.
ChannelInfo* NewChannelInfo(int unitType);

} // namespace Zqo
