#pragma once
// The unit kinds, chosen by the unit element's "type".
#include "model/ZqoText.h"
#include "model/ZqoChnlKinds.h"
#include "model/ZqoDevUnit.h"
#include "model/ZqoKind.h"
#include "model/DeviceInfo.h"

namespace Zqo {

// A new unit of that type, or null for a type without a unit class.
ZqoDevUnit* NewDevUnit(int unitType);

// A unit kind with fields of its own (the rows of Node::Fields()).
template <class Node, class Record = ZqoNoRecord>
using ZqoDevUnitKind = ZqoKind<Node, Record, ZqoDevUnit>;

// Type 1. subType: "0" -> 1, "1" -> 2, "2" -> 3, anything else or absent -> 1.
class ZqoEncDevUnit : public ZqoDevUnitKind<ZqoEncDevUnit> {
public:
    int UnitType() const override { return 1; }
    ZqoChnl* NewChnl(int channelType) const override;
    int SubType() const { return m_subType; }
    void SetSubType(int v) { m_subType = v; }
    bool ZeroChnEncode() const { return m_zeroChnEncode != 0; }
    const ZqoText& AssociatedDevCode() const { return m_assosiatedDevCode; }
    static const Table& Fields();

private:
    int m_subType = 1;
    int m_zeroChnEncode = 0;
    ZqoText m_assosiatedDevCode;
};

// Type 2.
class ZqoDecDevUnit : public ZqoDevUnitKind<ZqoDecDevUnit> {
public:
    int UnitType() const override { return 2; }
    ZqoChnl* NewChnl(int) const override { return new ZqoDecChnl; }
    int SubType() const { return m_subType; }
    static const Table& Fields();

private:
    int m_subType = 0;
};

// A unit kind with no fields of its own but its written type.
template <int Type, class Chnl>
class ZqoPlainDevUnit : public ZqoDevUnit {
public:
    int UnitType() const override { return Type; }
    ZqoChnl* NewChnl(int) const override { return new Chnl; }

protected:
    void WriteOwn(pugi::xml_node e) const override { PutAttr(e, "type", Type); }
};

class ZqoAlarmInDevUnit : public ZqoPlainDevUnit<3, ZqoAlarmInChnl> {};
class ZqoAlarmOutDevUnit : public ZqoPlainDevUnit<4, ZqoAlarmOutChnl> {};
class ZqoTvWallInDevUnit : public ZqoPlainDevUnit<5, ZqoTvWallInChnl> {};
class ZqoRoadGateDevUnit : public ZqoPlainDevUnit<14, ZqoRoadGateChnl> {};
class ZqoLEDDevUnit : public ZqoPlainDevUnit<15, ZqoLEDChnl> {};

// Type 6: type first, then subType; CopyFrom adds nothing.
class ZqoTvWallOutDevUnit : public ZqoDevUnitKind<ZqoTvWallOutDevUnit> {
public:
    int UnitType() const override { return 6; }
    ZqoChnl* NewChnl(int) const override { return new ZqoTvWallOutChnl; }
    int SubType() const { return m_subType; }
    static const Table& Fields();

private:
    int m_subType = 0;
};

// Type 7.
class ZqoDoorCtrlDevUnit : public ZqoDevUnitKind<ZqoDoorCtrlDevUnit> {
public:
    int UnitType() const override { return 7; }
    ZqoChnl* NewChnl(int) const override { return new ZqoDoorCtrlChnl; }
    int DoorController() const { return m_DoorController; }
    int FingerprintValidate() const { return m_fingerprintValidate; }
    static const Table& Fields();

private:
    int m_DoorController = 0;
    int m_fingerprintValidate = 0;
};

// Type 8.
class ZqoVoiceDevUnit : public ZqoDevUnitKind<ZqoVoiceDevUnit> {
public:
    int UnitType() const override { return 8; }
    ZqoChnl* NewChnl(int) const override { return new ZqoVoiceChnl; }
    const ZqoText& VoiceIp() const { return m_voiceip; }
    const ZqoText& VoiceClientIp() const { return m_voiceclientip; }
    int VoicePort() const { return m_voiceport; }
    int StatusPort() const { return m_statusport; }
    static const Table& Fields();

private:
    ZqoText m_voiceip, m_voiceclientip;
    int m_voiceport = 0, m_statusport = 0;
};

// Type 10. Its four values are read whether present or not (absent: 0 and empty).
class ZqoDynDevUnit : public ZqoDevUnitKind<ZqoDynDevUnit, DynUnitInfo> {
public:
    int UnitType() const override { return 10; }
    ZqoChnl* NewChnl(int) const override { return new ZqoDynChnl; }
    int GetUnitInfo(DynUnitInfo& record) const;
    static const Table& Fields();

private:
    int m_dynType = -1;
    ZqoText m_name, m_desc, m_code;
};

} // namespace Zqo
