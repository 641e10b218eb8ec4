#pragma once
// Channels of encoder units: plain video, checkpoint (vehicle-plate) and remote encoder.
#include "model/ZqoText.h"
#include "model/ZqoChnl.h"

namespace Zqo {

class ZqoEncChnl : public ZqoChnl {
public:
    static const ZqoAttrTable& EncAttrs();

protected:
    const ZqoAttrTable& Attrs() const override { return EncAttrs(); }
    void ReadOwn(int i, const pugi::xml_attribute& a) override;
    void WriteOwn(pugi::xml_node e) const override;
    void CopyOwn(const ZqoChnl& other) override;
    void GetOwn(ChannelInfo* r) const override;
    void SetOwn(const ChannelInfo* r) override;
    static int EncEnd();

private:
    ZqoText m_cameraType, m_CtrlId, m_latitude, m_longitude, m_viewDomain, m_cameraFunctions, m_multicastIp;
    int m_multicastPort = 0;
    ZqoText m_NvrChnlIp;
    ZqoText m_channelRemoteType = "0";
    ZqoText m_subMulticastIp;
    int m_subMulticastPort = 0;
};

// Checkpoint channel: channelType 2 (checkpoint only) or 3 (also video).
class ZqoBayEncChnl : public ZqoEncChnl {
public:
    ZqoBayEncChnl() { m_channelType = 2; }

protected:
    const ZqoAttrTable& Attrs() const override;
    void ReadOwn(int i, const pugi::xml_attribute& a) override;
    void WriteOwn(pugi::xml_node e) const override;
    void CopyOwn(const ZqoChnl& other) override;
    void GetOwn(ChannelInfo* r) const override;
    void SetOwn(const ChannelInfo* r) override;

private:
    ZqoText m_linkChl1, m_linkChl2, m_linkChl3, m_linkChl4, m_direct, m_record_location;
};

// Remote encoder channel: channelType 4.
class ZqoRemoteEncChnl : public ZqoEncChnl {
public:
    ZqoRemoteEncChnl() { m_channelType = 4; }

protected:
    const ZqoAttrTable& Attrs() const override;
    void ReadOwn(int i, const pugi::xml_attribute& a) override;
    void WriteOwn(pugi::xml_node e) const override;
    void CopyOwn(const ZqoChnl& other) override;
    void GetOwn(ChannelInfo* r) const override;
    void SetOwn(const ChannelInfo* r) override;

private:
    ZqoText m_remoteName, m_remoteIP;
    int m_remotePort = 0, m_remoteChnlNum = 0;
    ZqoText m_remoteUser, m_remotePassword;
    int m_remoteProtocol = 0, m_remoteDefinition = 0, m_remoteVideoChnl = 0, m_remoteAudioChnl = 0;
};

} // namespace Zqo
