#pragma once
// Channels of the non-encoder unit kinds.
#include "model/ZqoText.h"
#include "model/ZqoChnl.h"
#include "model/ZqoKind.h"

namespace Zqo {

class ZqoDecChnl : public ZqoChnlKind<ZqoDecChnl, DecChannelInfo> {
public:
    static const Table& Fields();

private:
    int m_maxsplitscreen = 0;
};

class ZqoAlarmInChnl : public ZqoChnlKind<ZqoAlarmInChnl, AlarmInChannelInfo> {
public:
    static const Table& Fields();

private:
    int m_alarmType = -1, m_alarmLevel = -1;
};

class ZqoAlarmOutChnl : public ZqoChnlKind<ZqoAlarmOutChnl, AlarmOutChannelInfo> {
public:
    static const Table& Fields();

private:
    int m_alarmType = -1;
};

// Copies only the base part from another channel.
class ZqoTvWallInChnl : public ZqoChnlKind<ZqoTvWallInChnl, TvWallInChannelInfo> {
public:
    static const Table& Fields();

private:
    ZqoText m_cameraType, m_CtrlId;
    ZqoText m_channelRemoteType = "0";
};

class ZqoTvWallOutChnl : public ZqoChnl {};

class ZqoDoorCtrlChnl : public ZqoChnlKind<ZqoDoorCtrlChnl, DoorCtrlChannelInfo> {
public:
    static const Table& Fields();

private:
    ZqoText m_DoorType;
};

class ZqoVoiceChnl : public ZqoChnlKind<ZqoVoiceChnl, VoiceChannelInfo> {
public:
    static const Table& Fields();

private:
    ZqoText m_voicechannelcn;
};

// Its four texts are read whether present or not: an absent one becomes empty.
class ZqoDynChnl : public ZqoChnlKind<ZqoDynChnl, DynChannelInfo> {
public:
    static const Table& Fields();

private:
    ZqoText m_code, m_mapID, m_latitude, m_longitude;
};

class ZqoRoadGateChnl : public ZqoChnlKind<ZqoRoadGateChnl, RoadGateChannelInfo> {
public:
    static const Table& Fields();

private:
    ZqoText m_sluiceType;
};

// No record kind reports unit type 15, so only the base part reaches records.
class ZqoLEDChnl : public ZqoChnlKind<ZqoLEDChnl, ZqoNoRecord> {
public:
    static const Table& Fields();

private:
    int m_freeParkingSpace = 0;
    ZqoText m_LEDDesc;
};

} // namespace Zqo
