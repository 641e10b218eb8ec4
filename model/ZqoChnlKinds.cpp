#include "model/ZqoChnlKinds.h"

#include "model/ZqoXml.h"

namespace Zqo {

namespace {

// Index of a kind's own attribute past the base names.
inline int Own(int i, int base) { return i - base; }

} // namespace

// Decoder.

const ZqoAttrTable& ZqoDecChnl::Attrs() const
{
    static const ZqoAttrTable t(BaseAttrs(), {"maxsplitscreen"});
    return t;
}

void ZqoDecChnl::ReadOwn(int i, const pugi::xml_attribute& a)
{
    if (Own(i, BaseCount()) == 0)
        m_maxsplitscreen = a.as_int();
}

void ZqoDecChnl::WriteOwn(pugi::xml_node e) const
{
    PutAttr(e, "maxsplitscreen", m_maxsplitscreen);
}

void ZqoDecChnl::CopyOwn(const ZqoChnl& other)
{
    if (const ZqoDecChnl* o = dynamic_cast<const ZqoDecChnl*>(&other))
        m_maxsplitscreen = o->m_maxsplitscreen;
}

void ZqoDecChnl::GetOwn(ChannelInfo* record) const
{
    if (DecChannelInfo* r = dynamic_cast<DecChannelInfo*>(record))
        r->maxsplitscreen = m_maxsplitscreen;
}

void ZqoDecChnl::SetOwn(const ChannelInfo* record)
{
    if (const DecChannelInfo* r = dynamic_cast<const DecChannelInfo*>(record))
        m_maxsplitscreen = r->maxsplitscreen;
}

// Alarm input.

const ZqoAttrTable& ZqoAlarmInChnl::Attrs() const
{
    static const ZqoAttrTable t(BaseAttrs(), {"alarmType", "alarmLevel"});
    return t;
}

void ZqoAlarmInChnl::ReadOwn(int i, const pugi::xml_attribute& a)
{
    int k = Own(i, BaseCount());
    if (k == 0)
        m_alarmType = a.as_int();
    else if (k == 1)
        m_alarmLevel = a.as_int();
}

void ZqoAlarmInChnl::WriteOwn(pugi::xml_node e) const
{
    PutAttr(e, "alarmType", m_alarmType);
    PutAttr(e, "alarmLevel", m_alarmLevel);
}

void ZqoAlarmInChnl::CopyOwn(const ZqoChnl& other)
{
    if (const ZqoAlarmInChnl* o = dynamic_cast<const ZqoAlarmInChnl*>(&other)) {
        m_alarmType = o->m_alarmType;
        m_alarmLevel = o->m_alarmLevel;
    }
}

void ZqoAlarmInChnl::GetOwn(ChannelInfo* record) const
{
    if (AlarmInChannelInfo* r = dynamic_cast<AlarmInChannelInfo*>(record)) {
        r->alarmType = m_alarmType;
        r->alarmLevel = m_alarmLevel;
    }
}

void ZqoAlarmInChnl::SetOwn(const ChannelInfo* record)
{
    if (const AlarmInChannelInfo* r = dynamic_cast<const AlarmInChannelInfo*>(record)) {
        m_alarmType = r->alarmType;
        m_alarmLevel = r->alarmLevel;
    }
}

// Alarm output.

const ZqoAttrTable& ZqoAlarmOutChnl::Attrs() const
{
    static const ZqoAttrTable t(BaseAttrs(), {"alarmType"});
    return t;
}

void ZqoAlarmOutChnl::ReadOwn(int i, const pugi::xml_attribute& a)
{
    if (Own(i, BaseCount()) == 0)
        m_alarmType = a.as_int();
}

void ZqoAlarmOutChnl::WriteOwn(pugi::xml_node e) const
{
    PutAttr(e, "alarmType", m_alarmType);
}

void ZqoAlarmOutChnl::CopyOwn(const ZqoChnl& other)
{
    if (const ZqoAlarmOutChnl* o = dynamic_cast<const ZqoAlarmOutChnl*>(&other))
        m_alarmType = o->m_alarmType;
}

void ZqoAlarmOutChnl::GetOwn(ChannelInfo* record) const
{
    if (AlarmOutChannelInfo* r = dynamic_cast<AlarmOutChannelInfo*>(record))
        r->alarmType = m_alarmType;
}

void ZqoAlarmOutChnl::SetOwn(const ChannelInfo* record)
{
    if (const AlarmOutChannelInfo* r = dynamic_cast<const AlarmOutChannelInfo*>(record))
        m_alarmType = r->alarmType;
}

// TV-wall input.

const ZqoAttrTable& ZqoTvWallInChnl::Attrs() const
{
    static const ZqoAttrTable t(BaseAttrs(), {"cameraType", "CtrlId", "channelRemoteType"});
    return t;
}

void ZqoTvWallInChnl::ReadOwn(int i, const pugi::xml_attribute& a)
{
    switch (Own(i, BaseCount())) {
    case 0: m_cameraType = a.value(); break;
    case 1: m_CtrlId = a.value(); break;
    case 2: m_channelRemoteType = a.value(); break;
    default: break;
    }
}

void ZqoTvWallInChnl::WriteOwn(pugi::xml_node e) const
{
    PutAttr(e, "cameraType", m_cameraType);
    PutAttr(e, "CtrlId", m_CtrlId);
    PutAttr(e, "channelRemoteType", m_channelRemoteType);
}

void ZqoTvWallInChnl::GetOwn(ChannelInfo* record) const
{
    if (TvWallInChannelInfo* r = dynamic_cast<TvWallInChannelInfo*>(record)) {
        r->CtrlId = m_CtrlId;
        r->cameraType = CameraTypeToInt(m_cameraType);
        r->channelRemoteType = m_channelRemoteType;
    }
}

void ZqoTvWallInChnl::SetOwn(const ChannelInfo* record)
{
    if (const TvWallInChannelInfo* r = dynamic_cast<const TvWallInChannelInfo*>(record)) {
        m_CtrlId = r->CtrlId.str();
        m_cameraType = CameraTypeToText(r->cameraType);
        m_channelRemoteType = r->channelRemoteType.str();
    }
}

// Door control.

const ZqoAttrTable& ZqoDoorCtrlChnl::Attrs() const
{
    static const ZqoAttrTable t(BaseAttrs(), {"DoorType"});
    return t;
}

void ZqoDoorCtrlChnl::ReadOwn(int i, const pugi::xml_attribute& a)
{
    if (Own(i, BaseCount()) == 0)
        m_DoorType = a.value();
}

void ZqoDoorCtrlChnl::WriteOwn(pugi::xml_node e) const
{
    PutAttr(e, "DoorType", m_DoorType);
}

void ZqoDoorCtrlChnl::CopyOwn(const ZqoChnl& other)
{
    if (const ZqoDoorCtrlChnl* o = dynamic_cast<const ZqoDoorCtrlChnl*>(&other))
        m_DoorType = o->m_DoorType;
}

void ZqoDoorCtrlChnl::GetOwn(ChannelInfo* record) const
{
    if (DoorCtrlChannelInfo* r = dynamic_cast<DoorCtrlChannelInfo*>(record))
        r->DoorType = m_DoorType;
}

void ZqoDoorCtrlChnl::SetOwn(const ChannelInfo* record)
{
    if (const DoorCtrlChannelInfo* r = dynamic_cast<const DoorCtrlChannelInfo*>(record))
        m_DoorType = r->DoorType.str();
}

// Voice.

const ZqoAttrTable& ZqoVoiceChnl::Attrs() const
{
    static const ZqoAttrTable t(BaseAttrs(), {"voicechannelcn"});
    return t;
}

void ZqoVoiceChnl::ReadOwn(int i, const pugi::xml_attribute& a)
{
    if (Own(i, BaseCount()) == 0)
        m_voicechannelcn = a.value();
}

void ZqoVoiceChnl::WriteOwn(pugi::xml_node e) const
{
    PutAttr(e, "voicechannelcn", m_voicechannelcn);
}

void ZqoVoiceChnl::CopyOwn(const ZqoChnl& other)
{
    if (const ZqoVoiceChnl* o = dynamic_cast<const ZqoVoiceChnl*>(&other))
        m_voicechannelcn = o->m_voicechannelcn;
}

void ZqoVoiceChnl::GetOwn(ChannelInfo* record) const
{
    if (VoiceChannelInfo* r = dynamic_cast<VoiceChannelInfo*>(record))
        r->voicechannelcn = m_voicechannelcn;
}

void ZqoVoiceChnl::SetOwn(const ChannelInfo* record)
{
    if (const VoiceChannelInfo* r = dynamic_cast<const VoiceChannelInfo*>(record))
        m_voicechannelcn = r->voicechannelcn.str();
}

// Dynamic.

const ZqoAttrTable& ZqoDynChnl::Attrs() const
{
    static const ZqoAttrTable t(BaseAttrs(), {"code", "latitude", "mapID", "longitude"});
    return t;
}

void ZqoDynChnl::ReadOwn(int i, const pugi::xml_attribute& a)
{
    switch (Own(i, BaseCount())) {
    case 0: m_code = a.value(); break;
    case 1: m_latitude = a.value(); break;
    case 2: m_mapID = a.value(); break;
    case 3: m_longitude = a.value(); break;
    default: break;
    }
}

void ZqoDynChnl::ReadOwnDone(const ZqoAttrSeen& seen)
{
    int b = BaseCount();
    if (!seen.Has(b + 0))
        m_code = "";
    if (!seen.Has(b + 1))
        m_latitude = "";
    if (!seen.Has(b + 2))
        m_mapID = "";
    if (!seen.Has(b + 3))
        m_longitude = "";
}

void ZqoDynChnl::WriteOwn(pugi::xml_node e) const
{
    PutAttr(e, "code", m_code.str());
    PutAttr(e, "latitude", m_latitude.str());
    PutAttr(e, "mapID", m_mapID.str());
    PutAttr(e, "longitude", m_longitude.str());
}

void ZqoDynChnl::CopyOwn(const ZqoChnl& other)
{
    if (const ZqoDynChnl* o = dynamic_cast<const ZqoDynChnl*>(&other)) {
        m_code = o->m_code;
        m_mapID = o->m_mapID;
        m_latitude = o->m_latitude;
        m_longitude = o->m_longitude;
    }
}

void ZqoDynChnl::GetOwn(ChannelInfo* record) const
{
    if (DynChannelInfo* r = dynamic_cast<DynChannelInfo*>(record)) {
        r->code = m_code;
        r->mapID = m_mapID;
        r->latitude = m_latitude;
        r->longitude = m_longitude;
    }
}

void ZqoDynChnl::SetOwn(const ChannelInfo* record)
{
    if (const DynChannelInfo* r = dynamic_cast<const DynChannelInfo*>(record)) {
        m_code = r->code;
        m_mapID = r->mapID;
        m_latitude = r->latitude;
        m_longitude = r->longitude;
    }
}

// Road gate.

const ZqoAttrTable& ZqoRoadGateChnl::Attrs() const
{
    static const ZqoAttrTable t(BaseAttrs(), {"sluiceType"});
    return t;
}

void ZqoRoadGateChnl::ReadOwn(int i, const pugi::xml_attribute& a)
{
    if (Own(i, BaseCount()) == 0)
        m_sluiceType = a.value();
}

void ZqoRoadGateChnl::WriteOwn(pugi::xml_node e) const
{
    PutAttr(e, "sluiceType", m_sluiceType);
}

void ZqoRoadGateChnl::CopyOwn(const ZqoChnl& other)
{
    if (const ZqoRoadGateChnl* o = dynamic_cast<const ZqoRoadGateChnl*>(&other))
        m_sluiceType = o->m_sluiceType;
}

void ZqoRoadGateChnl::GetOwn(ChannelInfo* record) const
{
    if (RoadGateChannelInfo* r = dynamic_cast<RoadGateChannelInfo*>(record))
        r->sluiceType = m_sluiceType;
}

void ZqoRoadGateChnl::SetOwn(const ChannelInfo* record)
{
    if (const RoadGateChannelInfo* r = dynamic_cast<const RoadGateChannelInfo*>(record))
        m_sluiceType = r->sluiceType.str();
}

// LED.

const ZqoAttrTable& ZqoLEDChnl::Attrs() const
{
    static const ZqoAttrTable t(BaseAttrs(), {"freeParkingSpace", "LEDDesc"});
    return t;
}

void ZqoLEDChnl::ReadOwn(int i, const pugi::xml_attribute& a)
{
    int k = Own(i, BaseCount());
    if (k == 0)
        m_freeParkingSpace = a.as_int();
    else if (k == 1)
        m_LEDDesc = a.value();
}

void ZqoLEDChnl::WriteOwn(pugi::xml_node e) const
{
    PutAttr(e, "freeParkingSpace", m_freeParkingSpace);
    PutAttr(e, "LEDDesc", m_LEDDesc);
}

void ZqoLEDChnl::CopyOwn(const ZqoChnl& other)
{
    if (const ZqoLEDChnl* o = dynamic_cast<const ZqoLEDChnl*>(&other)) {
        m_freeParkingSpace = o->m_freeParkingSpace;
        m_LEDDesc = o->m_LEDDesc;
    }
}

} // namespace Zqo
