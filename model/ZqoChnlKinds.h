#pragma once
// Channels of the non-encoder unit kinds.
#include "model/ZqoText.h"
#include "model/ZqoChnl.h"

namespace Zqo {

class ZqoDecChnl : public ZqoChnl {
protected:
    const ZqoAttrTable& Attrs() const override;
    void ReadOwn(int i, const pugi::xml_attribute& a) override;
    void WriteOwn(pugi::xml_node e) const override;
    void CopyOwn(const ZqoChnl& other) override;
    void GetOwn(ChannelInfo* r) const override;
    void SetOwn(const ChannelInfo* r) override;

private:
    int m_maxsplitscreen = 0;
};

class ZqoAlarmInChnl : public ZqoChnl {
protected:
    const ZqoAttrTable& Attrs() const override;
    void ReadOwn(int i, const pugi::xml_attribute& a) override;
    void WriteOwn(pugi::xml_node e) const override;
    void CopyOwn(const ZqoChnl& other) override;
    void GetOwn(ChannelInfo* r) const override;
    void SetOwn(const ChannelInfo* r) override;

private:
    int m_alarmType = -1, m_alarmLevel = -1;
};

class ZqoAlarmOutChnl : public ZqoChnl {
protected:
    const ZqoAttrTable& Attrs() const override;
    void ReadOwn(int i, const pugi::xml_attribute& a) override;
    void WriteOwn(pugi::xml_node e) const override;
    void CopyOwn(const ZqoChnl& other) override;
    void GetOwn(ChannelInfo* r) const override;
    void SetOwn(const ChannelInfo* r) override;

private:
    int m_alarmType = -1;
};

// Copies only the base part from another channel.
class ZqoTvWallInChnl : public ZqoChnl {
protected:
    const ZqoAttrTable& Attrs() const override;
    void ReadOwn(int i, const pugi::xml_attribute& a) override;
    void WriteOwn(pugi::xml_node e) const override;
    void GetOwn(ChannelInfo* r) const override;
    void SetOwn(const ChannelInfo* r) override;

private:
    ZqoText m_cameraType, m_CtrlId;
    ZqoText m_channelRemoteType = "0";
};

class ZqoTvWallOutChnl : public ZqoChnl {};

class ZqoDoorCtrlChnl : public ZqoChnl {
protected:
    const ZqoAttrTable& Attrs() const override;
    void ReadOwn(int i, const pugi::xml_attribute& a) override;
    void WriteOwn(pugi::xml_node e) const override;
    void CopyOwn(const ZqoChnl& other) override;
    void GetOwn(ChannelInfo* r) const override;
    void SetOwn(const ChannelInfo* r) override;

private:
    ZqoText m_DoorType;
};

class ZqoVoiceChnl : public ZqoChnl {
protected:
    const ZqoAttrTable& Attrs() const override;
    void ReadOwn(int i, const pugi::xml_attribute& a) override;
    void WriteOwn(pugi::xml_node e) const override;
    void CopyOwn(const ZqoChnl& other) override;
    void GetOwn(ChannelInfo* r) const override;
    void SetOwn(const ChannelInfo* r) override;

private:
    ZqoText m_voicechannelcn;
};

// Its four texts are read whether present or not: an absent one becomes empty.
class ZqoDynChnl : public ZqoChnl {
protected:
    const ZqoAttrTable& Attrs() const override;
    void ReadOwn(int i, const pugi::xml_attribute& a) override;
    void ReadOwnDone(const ZqoAttrSeen& seen) override;
    void WriteOwn(pugi::xml_node e) const override;
    void CopyOwn(const ZqoChnl& other) override;
    void GetOwn(ChannelInfo* r) const override;
    void SetOwn(const ChannelInfo* r) override;

private:
    ZqoText m_code, m_mapID, m_latitude, m_longitude;
};

class ZqoRoadGateChnl : public ZqoChnl {
protected:
    const ZqoAttrTable& Attrs() const override;
    void ReadOwn(int i, const pugi::xml_attribute& a) override;
    void WriteOwn(pugi::xml_node e) const override;
    void CopyOwn(const ZqoChnl& other) override;
    void GetOwn(ChannelInfo* r) const override;
    void SetOwn(const ChannelInfo* r) override;

private:
    ZqoText m_sluiceType;
};

// No record kind reports unit type 15, so only the base part reaches records.
class ZqoLEDChnl : public ZqoChnl {
protected:
    const ZqoAttrTable& Attrs() const override;
    void ReadOwn(int i, const pugi::xml_attribute& a) override;
    void WriteOwn(pugi::xml_node e) const override;
    void CopyOwn(const ZqoChnl& other) override;

private:
    int m_freeParkingSpace = 0;
    ZqoText m_LEDDesc;
};

} // namespace Zqo
