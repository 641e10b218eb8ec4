#pragma once
// The unit kinds, chosen by the unit element's "type".
#include "model/ZqoText.h"
#include "model/ZqoDevUnit.h"
#include "model/DeviceInfo.h"

namespace Zqo {

// A new unit of that type, or null for a type without a unit class.
ZqoDevUnit* NewDevUnit(int unitType);

// Type 1. subType: "0" -> 1, "1" -> 2, "2" -> 3, anything else or absent -> 1.
class ZqoEncDevUnit : public ZqoDevUnit {
public:
    int UnitType() const override { return 1; }
    ZqoChnl* NewChnl(int channelType) const override;
    int SubType() const { return m_subType; }
    void SetSubType(int v) { m_subType = v; }
    bool ZeroChnEncode() const { return m_zeroChnEncode; }
    const ZqoText& AssociatedDevCode() const { return m_assosiatedDevCode; }

protected:
    const ZqoAttrTable& Attrs() const override;
    void ReadOwn(int i, const pugi::xml_attribute& a) override;
    void ReadOwnDone(const ZqoAttrSeen& seen) override;
    void WriteOwn(pugi::xml_node e) const override;
    void CopyOwn(const ZqoDevUnit& other) override;

private:
    int m_subType = 1;
    bool m_zeroChnEncode = false;
    ZqoText m_assosiatedDevCode;
};

// subType of decoder and TV-wall output units: "1", "2", "3" -> 1, 2, 3; anything else or absent -> 0.
int ReadOutputSubType(const pugi::xml_attribute& a);

// Type 2.
class ZqoDecDevUnit : public ZqoDevUnit {
public:
    int UnitType() const override { return 2; }
    ZqoChnl* NewChnl(int channelType) const override;
    int SubType() const { return m_subType; }

protected:
    const ZqoAttrTable& Attrs() const override;
    void ReadOwnDone(const ZqoAttrSeen& seen) override;
    void ReadOwn(int i, const pugi::xml_attribute& a) override;
    void WriteOwn(pugi::xml_node e) const override;
    void CopyOwn(const ZqoDevUnit& other) override;

private:
    int m_subType = 0;
};

// Type 3.
class ZqoAlarmInDevUnit : public ZqoDevUnit {
public:
    int UnitType() const override { return 3; }
    ZqoChnl* NewChnl(int channelType) const override;

protected:
    void WriteOwn(pugi::xml_node e) const override;
};

// Type 4.
class ZqoAlarmOutDevUnit : public ZqoDevUnit {
public:
    int UnitType() const override { return 4; }
    ZqoChnl* NewChnl(int channelType) const override;

protected:
    void WriteOwn(pugi::xml_node e) const override;
};

// Type 5.
class ZqoTvWallInDevUnit : public ZqoDevUnit {
public:
    int UnitType() const override { return 5; }
    ZqoChnl* NewChnl(int channelType) const override;

protected:
    void WriteOwn(pugi::xml_node e) const override;
};

// Type 6.
class ZqoTvWallOutDevUnit : public ZqoDevUnit {
public:
    int UnitType() const override { return 6; }
    ZqoChnl* NewChnl(int channelType) const override;
    int SubType() const { return m_subType; }

protected:
    const ZqoAttrTable& Attrs() const override;
    void ReadOwn(int i, const pugi::xml_attribute& a) override;
    void ReadOwnDone(const ZqoAttrSeen& seen) override;
    void WriteOwn(pugi::xml_node e) const override;

private:
    int m_subType = 0;
};

// Type 7.
class ZqoDoorCtrlDevUnit : public ZqoDevUnit {
public:
    int UnitType() const override { return 7; }
    ZqoChnl* NewChnl(int channelType) const override;
    int DoorController() const { return m_DoorController; }
    int FingerprintValidate() const { return m_fingerprintValidate; }

protected:
    const ZqoAttrTable& Attrs() const override;
    void ReadOwn(int i, const pugi::xml_attribute& a) override;
    void WriteOwn(pugi::xml_node e) const override;
    void CopyOwn(const ZqoDevUnit& other) override;

private:
    int m_DoorController = 0;
    int m_fingerprintValidate = 0;
};

// Type 8.
class ZqoVoiceDevUnit : public ZqoDevUnit {
public:
    int UnitType() const override { return 8; }
    ZqoChnl* NewChnl(int channelType) const override;
    const ZqoText& VoiceIp() const { return m_voiceip; }
    const ZqoText& VoiceClientIp() const { return m_voiceclientip; }
    int VoicePort() const { return m_voiceport; }
    int StatusPort() const { return m_statusport; }

protected:
    const ZqoAttrTable& Attrs() const override;
    void ReadOwn(int i, const pugi::xml_attribute& a) override;
    void WriteOwn(pugi::xml_node e) const override;
    void CopyOwn(const ZqoDevUnit& other) override;

private:
    ZqoText m_voiceip, m_voiceclientip;
    int m_voiceport = 0, m_statusport = 0;
};

// Type 10. Its four values are read whether present or not (absent: 0 and empty).
class ZqoDynDevUnit : public ZqoDevUnit {
public:
    int UnitType() const override { return 10; }
    ZqoChnl* NewChnl(int channelType) const override;
    int GetUnitInfo(DynUnitInfo& record) const;

protected:
    const ZqoAttrTable& Attrs() const override;
    void ReadOwn(int i, const pugi::xml_attribute& a) override;
    void ReadOwnDone(const ZqoAttrSeen& seen) override;
    void WriteOwn(pugi::xml_node e) const override;
    void CopyOwn(const ZqoDevUnit& other) override;

private:
    int m_dynType = -1;
    ZqoText m_name, m_desc, m_code;
};

// Type 14.
class ZqoRoadGateDevUnit : public ZqoDevUnit {
public:
    int UnitType() const override { return 14; }
    ZqoChnl* NewChnl(int channelType) const override;

protected:
    void WriteOwn(pugi::xml_node e) const override;
};

// Type 15.
class ZqoLEDDevUnit : public ZqoDevUnit {
public:
    int UnitType() const override { return 15; }
    ZqoChnl* NewChnl(int channelType) const override;

protected:
    void WriteOwn(pugi::xml_node e) const override;
};

} // namespace Zqo
