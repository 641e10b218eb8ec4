#include "model/ZqoDevUnitKinds.h"

#include <strings.h>

#include "model/ZqoChnlKinds.h"
#include "model/ZqoEncChnl.h"
#include "model/ZqoXml.h"

namespace Zqo {

ZqoDevUnit* NewDevUnit(int unitType)
{
    switch (unitType) {
    case 1: return new ZqoEncDevUnit;
    case 2: return new ZqoDecDevUnit;
    case 3: return new ZqoAlarmInDevUnit;
    case 4: return new ZqoAlarmOutDevUnit;
    case 5: return new ZqoTvWallInDevUnit;
    case 6: return new ZqoTvWallOutDevUnit;
    case 7: return new ZqoDoorCtrlDevUnit;
    case 8: return new ZqoVoiceDevUnit;
    case 10: return new ZqoDynDevUnit;
    case 14: return new ZqoRoadGateDevUnit;
    case 15: return new ZqoLEDDevUnit;
    default: return nullptr;
    }
}

namespace {

// Written sub-type of decoder and TV-wall output units.
const char* OutputSubTypeText(int v)
{
    return v == 2 ? "2" : v == 3 ? "3" : "1";
}

void PutType(pugi::xml_node e, int type)
{
    PutAttr(e, "type", type);
}

} // namespace

int ReadOutputSubType(const pugi::xml_attribute& a)
{
    const char* v = a.value();
    if (!strcasecmp(v, "1"))
        return 1;
    if (!strcasecmp(v, "2"))
        return 2;
    if (!strcasecmp(v, "3"))
        return 3;
    return 0;
}

// Encoder.

const ZqoAttrTable& ZqoEncDevUnit::Attrs() const
{
    static const ZqoAttrTable t(BaseAttrs(), {"subType", "zeroChnEncode", "assosiatedDevCode"});
    return t;
}

void ZqoEncDevUnit::ReadOwn(int i, const pugi::xml_attribute& a)
{
    switch (i - BaseCount()) {
    case 0: {
        const char* v = a.value();
        m_subType = !strcasecmp(v, "1") ? 2 : !strcasecmp(v, "2") ? 3 : 1;
        break;
    }
    case 1: m_zeroChnEncode = !strcasecmp(a.value(), "1"); break;
    case 2: m_assosiatedDevCode = a.value(); break;
    default: break;
    }
}

void ZqoEncDevUnit::ReadOwnDone(const ZqoAttrSeen& seen)
{
    if (!seen.Has(BaseCount() + 0))
        m_subType = 1;
    if (!seen.Has(BaseCount() + 1))
        m_zeroChnEncode = false;
}

void ZqoEncDevUnit::WriteOwn(pugi::xml_node e) const
{
    PutAttr(e, "subType", m_subType == 1 ? "0" : m_subType == 2 ? "1" : "2");
    PutType(e, 1);
    PutAttr(e, "zeroChnEncode", m_zeroChnEncode ? "1" : "0");
}

void ZqoEncDevUnit::CopyOwn(const ZqoDevUnit& other)
{
    if (const ZqoEncDevUnit* o = dynamic_cast<const ZqoEncDevUnit*>(&other))
        m_subType = o->m_subType;
}

ZqoChnl* ZqoEncDevUnit::NewChnl(int channelType) const
{
    switch (channelType) {
    case 1: return new ZqoEncChnl;
    case 2:
    case 3: return new ZqoBayEncChnl;
    case 4: return new ZqoRemoteEncChnl;
    default: return nullptr;
    }
}

// Decoder.

const ZqoAttrTable& ZqoDecDevUnit::Attrs() const
{
    static const ZqoAttrTable t(BaseAttrs(), {"subType"});
    return t;
}

void ZqoDecDevUnit::ReadOwn(int i, const pugi::xml_attribute& a)
{
    if (i - BaseCount() == 0)
        m_subType = ReadOutputSubType(a);
}

void ZqoDecDevUnit::ReadOwnDone(const ZqoAttrSeen& seen)
{
    if (!seen.Has(BaseCount()))
        m_subType = 0;
}

void ZqoDecDevUnit::WriteOwn(pugi::xml_node e) const
{
    PutAttr(e, "subType", OutputSubTypeText(m_subType));
    PutType(e, 2);
}

void ZqoDecDevUnit::CopyOwn(const ZqoDevUnit& other)
{
    if (const ZqoDecDevUnit* o = dynamic_cast<const ZqoDecDevUnit*>(&other))
        m_subType = o->m_subType;
}

ZqoChnl* ZqoDecDevUnit::NewChnl(int) const
{
    return new ZqoDecChnl;
}

// Alarm input and output, TV-wall input, road gate, LED: no fields of their own.

void ZqoAlarmInDevUnit::WriteOwn(pugi::xml_node e) const { PutType(e, 3); }
ZqoChnl* ZqoAlarmInDevUnit::NewChnl(int) const { return new ZqoAlarmInChnl; }

void ZqoAlarmOutDevUnit::WriteOwn(pugi::xml_node e) const { PutType(e, 4); }
ZqoChnl* ZqoAlarmOutDevUnit::NewChnl(int) const { return new ZqoAlarmOutChnl; }

void ZqoTvWallInDevUnit::WriteOwn(pugi::xml_node e) const { PutType(e, 5); }
ZqoChnl* ZqoTvWallInDevUnit::NewChnl(int) const { return new ZqoTvWallInChnl; }

void ZqoRoadGateDevUnit::WriteOwn(pugi::xml_node e) const { PutType(e, 14); }
ZqoChnl* ZqoRoadGateDevUnit::NewChnl(int) const { return new ZqoRoadGateChnl; }

void ZqoLEDDevUnit::WriteOwn(pugi::xml_node e) const { PutType(e, 15); }
ZqoChnl* ZqoLEDDevUnit::NewChnl(int) const { return new ZqoLEDChnl; }

// TV-wall output: type first, then subType; CopyFrom adds nothing.

const ZqoAttrTable& ZqoTvWallOutDevUnit::Attrs() const
{
    static const ZqoAttrTable t(BaseAttrs(), {"subType"});
    return t;
}

void ZqoTvWallOutDevUnit::ReadOwn(int i, const pugi::xml_attribute& a)
{
    if (i - BaseCount() == 0)
        m_subType = ReadOutputSubType(a);
}

void ZqoTvWallOutDevUnit::ReadOwnDone(const ZqoAttrSeen& seen)
{
    if (!seen.Has(BaseCount()))
        m_subType = 0;
}

void ZqoTvWallOutDevUnit::WriteOwn(pugi::xml_node e) const
{
    PutType(e, 6);
    PutAttr(e, "subType", OutputSubTypeText(m_subType));
}

ZqoChnl* ZqoTvWallOutDevUnit::NewChnl(int) const
{
    return new ZqoTvWallOutChnl;
}

// Door control.

const ZqoAttrTable& ZqoDoorCtrlDevUnit::Attrs() const
{
    static const ZqoAttrTable t(BaseAttrs(), {"DoorController", "fingerprintValidate"});
    return t;
}

void ZqoDoorCtrlDevUnit::ReadOwn(int i, const pugi::xml_attribute& a)
{
    int k = i - BaseCount();
    if (k == 0)
        m_DoorController = a.as_int();
    else if (k == 1)
        m_fingerprintValidate = a.as_int();
}

void ZqoDoorCtrlDevUnit::WriteOwn(pugi::xml_node e) const
{
    PutType(e, 7);
    PutAttr(e, "DoorController", m_DoorController);
    PutAttr(e, "fingerprintValidate", m_fingerprintValidate);
}

void ZqoDoorCtrlDevUnit::CopyOwn(const ZqoDevUnit& other)
{
    if (const ZqoDoorCtrlDevUnit* o = dynamic_cast<const ZqoDoorCtrlDevUnit*>(&other)) {
        m_DoorController = o->m_DoorController;
        m_fingerprintValidate = o->m_fingerprintValidate;
    }
}

ZqoChnl* ZqoDoorCtrlDevUnit::NewChnl(int) const
{
    return new ZqoDoorCtrlChnl;
}

// Voice.

const ZqoAttrTable& ZqoVoiceDevUnit::Attrs() const
{
    static const ZqoAttrTable t(BaseAttrs(), {"voiceip", "voiceport", "statusport", "voiceclientip"});
    return t;
}

void ZqoVoiceDevUnit::ReadOwn(int i, const pugi::xml_attribute& a)
{
    switch (i - BaseCount()) {
    case 0: m_voiceip = a.value(); break;
    case 1: m_voiceport = a.as_int(); break;
    case 2: m_statusport = a.as_int(); break;
    case 3: m_voiceclientip = a.value(); break;
    default: break;
    }
}

void ZqoVoiceDevUnit::WriteOwn(pugi::xml_node e) const
{
    PutType(e, 8);
    PutAttr(e, "voiceip", m_voiceip);
    PutAttr(e, "voiceport", m_voiceport);
    PutAttr(e, "statusport", m_statusport);
    PutAttr(e, "voiceclientip", m_voiceclientip);
}

void ZqoVoiceDevUnit::CopyOwn(const ZqoDevUnit& other)
{
    if (const ZqoVoiceDevUnit* o = dynamic_cast<const ZqoVoiceDevUnit*>(&other)) {
        m_voiceip = o->m_voiceip;
        m_voiceclientip = o->m_voiceclientip;
        m_voiceport = o->m_voiceport;
        m_statusport = o->m_statusport;
    }
}

ZqoChnl* ZqoVoiceDevUnit::NewChnl(int) const
{
    return new ZqoVoiceChnl;
}

// Dynamic.

const ZqoAttrTable& ZqoDynDevUnit::Attrs() const
{
    static const ZqoAttrTable t(BaseAttrs(), {"dynType", "name", "code", "desc"});
    return t;
}

void ZqoDynDevUnit::ReadOwn(int i, const pugi::xml_attribute& a)
{
    switch (i - BaseCount()) {
    case 0: m_dynType = a.as_int(); break;
    case 1: m_name = a.value(); break;
    case 2: m_code = a.value(); break;
    case 3: m_desc = a.value(); break;
    default: break;
    }
}

void ZqoDynDevUnit::ReadOwnDone(const ZqoAttrSeen& seen)
{
    int b = BaseCount();
    if (!seen.Has(b + 0))
        m_dynType = 0;
    if (!seen.Has(b + 1))
        m_name.clear();
    if (!seen.Has(b + 2))
        m_code.clear();
    if (!seen.Has(b + 3))
        m_desc.clear();
}

void ZqoDynDevUnit::WriteOwn(pugi::xml_node e) const
{
    PutType(e, 10);
    PutAttr(e, "dynType", m_dynType);
    PutAttr(e, "name", m_name);
    PutAttr(e, "code", m_code);
    PutAttr(e, "desc", m_desc);
}

void ZqoDynDevUnit::CopyOwn(const ZqoDevUnit& other)
{
    if (const ZqoDynDevUnit* o = dynamic_cast<const ZqoDynDevUnit*>(&other)) {
        m_dynType = o->m_dynType;
        m_name = o->m_name;
        m_desc = o->m_desc;
        m_code = o->m_code;
    }
}

int ZqoDynDevUnit::GetUnitInfo(DynUnitInfo& r) const
{
    r.dynType = m_dynType;
    r.name = m_name;
    r.desc = m_desc;
    r.code = m_code;
    return 0;
}

ZqoChnl* ZqoDynDevUnit::NewChnl(int) const
{
    return new ZqoDynChnl;
}

} // namespace Zqo
