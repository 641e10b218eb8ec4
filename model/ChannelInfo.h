#pragma once
// Channel records that the organisation store copies channels into: one kind
// per unit type, each reporting the unit type it belongs to.
#include <cstdint>
#include <map>

#include "qbx/DStr.h"

namespace Zqo {

struct ChannelInfo {
    virtual ~ChannelInfo() = default;
    // Unit type of the kind: 1 encoder and checkpoint, 2 decoder, 3 alarm input,
    // 4 alarm output, 5 TV-wall input, 6 TV-wall output, 7 door control,
    // 8 voice, 10 dynamic, 14 road gate.
    virtual int GetUnitType() const = 0;

    qbx::DStr id, name, desc, deviceId;
    uint64_t rights = 0;
    int32_t channelIndex = 0, unitIndex = 0, channelType = 0, status = 0;
    qbx::DStr channelSN, cmsXmlExt;
    std::map<qbx::DStr, int> sortInfo; // department code -> sort number
};

struct EncChannelInfo : ChannelInfo {
    EncChannelInfo() { channelType = 1; }
    int GetUnitType() const override { return 1; }
    int32_t cameraType = 0;
    qbx::DStr CtrlId, latitude, longitude, viewDomain, cameraFunctions, multicastIp;
    int32_t multicastPort = 0;
    qbx::DStr NvrChnlIp;
    qbx::DStr channelRemoteType = "0";
    qbx::DStr subMulticastIp;
    int32_t subMulticastPort = 0;
};

// Checkpoint (vehicle-plate) channel.
struct BayChannelInfo : EncChannelInfo {
    qbx::DStr linkChl1, linkChl2, linkChl3, linkChl4, direct, record_location;
};

// Remote encoder channel (channelType 4).
struct RemoteEncChannelInfo : EncChannelInfo {
    RemoteEncChannelInfo() { channelType = 4; }
    qbx::DStr remoteName, remoteIP;
    int32_t remotePort = 0, remoteChnlNum = 0;
    qbx::DStr remoteUser, remotePassword;
    int32_t remoteProtocol = 0, remoteDefinition = 0, remoteVideoChnl = 0, remoteAudioChnl = 0;
};

struct DecChannelInfo : ChannelInfo {
    int GetUnitType() const override { return 2; }
    int32_t maxsplitscreen = 0;
};

struct AlarmInChannelInfo : ChannelInfo {
    int GetUnitType() const override { return 3; }
    int32_t alarmType = 0, alarmLevel = 0;
};

struct AlarmOutChannelInfo : ChannelInfo {
    int GetUnitType() const override { return 4; }
    int32_t alarmType = 0;
};

struct TvWallInChannelInfo : ChannelInfo {
    int GetUnitType() const override { return 5; }
    qbx::DStr CtrlId;
    int32_t cameraType = 0;
    qbx::DStr channelRemoteType = "0";
};

struct TvWallOutChannelInfo : ChannelInfo {
    int GetUnitType() const override { return 6; }
};

struct DoorCtrlChannelInfo : ChannelInfo {
    int GetUnitType() const override { return 7; }
    qbx::DStr DoorType;
};

struct VoiceChannelInfo : ChannelInfo {
    int GetUnitType() const override { return 8; }
    qbx::DStr voicechannelcn;
};

struct DynChannelInfo : ChannelInfo {
    int GetUnitType() const override { return 10; }
    qbx::DStr code, mapID, latitude, longitude;
};

struct RoadGateChannelInfo : ChannelInfo {
    int GetUnitType() const override { return 14; }
    qbx::DStr sluiceType;
};

// A new record of the kind of a unit type; null for a type without one.
ChannelInfo* NewChannelInfo(int unitType);

} // namespace Zqo
