#include "model/ZqoEncChnl.h"

#include "model/ZqoXml.h"

namespace Zqo {

namespace {
enum {
    E_CAMTYPE, E_CTRLID, E_LAT, E_LON, E_VIEW, E_FUNCS, E_MCIP, E_MCPORT, E_NVRIP, E_REMOTETYPE,
    E_SUBMCIP, E_SUBMCPORT, E_COUNT
};
enum { B_DIRECT, B_RECLOC, B_LINK1, B_LINK2, B_LINK3, B_LINK4 };
enum { R_NAME, R_IP, R_PORT, R_USER, R_PASSWORD, R_CHNLNUM, R_PROTOCOL, R_DEFINITION, R_VIDEO, R_AUDIO };
} // namespace

const ZqoAttrTable& ZqoEncChnl::EncAttrs()
{
    static const ZqoAttrTable t(BaseAttrs(),
        {"cameraType", "CtrlId", "latitude", "longitude", "viewDomain", "cameraFunctions", "multicastIp",
         "multicastPort", "NvrChnlIp", "channelRemoteType", "subMulticastIp", "subMulticastPort"});
    return t;
}

int ZqoEncChnl::EncEnd()
{
    return BaseCount() + E_COUNT;
}

void ZqoEncChnl::ReadOwn(int i, const pugi::xml_attribute& a)
{
    switch (i - BaseCount()) {
    case E_CAMTYPE: m_cameraType = a.value(); break;
    case E_CTRLID: m_CtrlId = a.value(); break;
    case E_LAT: m_latitude = a.value(); break;
    case E_LON: m_longitude = a.value(); break;
    case E_VIEW: m_viewDomain = a.value(); break;
    case E_FUNCS: m_cameraFunctions = a.value(); break;
    case E_MCIP: m_multicastIp = a.value(); break;
    case E_MCPORT: m_multicastPort = a.as_int(); break;
    case E_NVRIP: m_NvrChnlIp = a.value(); break;
    case E_REMOTETYPE: m_channelRemoteType = a.value(); break;
    case E_SUBMCIP: m_subMulticastIp = a.value(); break;
    case E_SUBMCPORT: m_subMulticastPort = a.as_int(); break;
    default: break;
    }
}

void ZqoEncChnl::WriteOwn(pugi::xml_node e) const
{
    PutAttr(e, "cameraType", m_cameraType);
    PutAttr(e, "CtrlId", m_CtrlId);
    PutAttr(e, "latitude", m_latitude);
    PutAttr(e, "longitude", m_longitude);
    PutAttr(e, "viewDomain", m_viewDomain);
    PutAttr(e, "cameraFunctions", m_cameraFunctions);
    PutAttr(e, "multicastIp", m_multicastIp);
    PutAttr(e, "multicastPort", m_multicastPort);
    PutAttr(e, "NvrChnlIp", m_NvrChnlIp);
    PutAttr(e, "channelRemoteType", m_channelRemoteType);
    PutAttr(e, "subMulticastIp", m_subMulticastIp);
    PutAttr(e, "subMulticastPort", m_subMulticastPort);
}

void ZqoEncChnl::CopyOwn(const ZqoChnl& other)
{
    const ZqoEncChnl* o = dynamic_cast<const ZqoEncChnl*>(&other);
    if (!o)
        return;
    m_cameraType = o->m_cameraType;
    m_CtrlId = o->m_CtrlId;
    m_latitude = o->m_latitude;
    m_longitude = o->m_longitude;
    m_viewDomain = o->m_viewDomain;
    m_cameraFunctions = o->m_cameraFunctions;
    m_multicastIp = o->m_multicastIp;
    m_multicastPort = o->m_multicastPort;
    m_NvrChnlIp = o->m_NvrChnlIp;
    m_channelRemoteType = o->m_channelRemoteType;
    m_subMulticastIp = o->m_subMulticastIp;
    m_subMulticastPort = o->m_subMulticastPort;
}

void ZqoEncChnl::GetOwn(ChannelInfo* record) const
{
    EncChannelInfo* r = dynamic_cast<EncChannelInfo*>(record);
    if (!r)
        return;
    r->cameraType = CameraTypeToInt(m_cameraType);
    r->CtrlId = m_CtrlId;
    r->latitude = m_latitude;
    r->longitude = m_longitude;
    r->viewDomain = m_viewDomain;
    r->cameraFunctions = m_cameraFunctions;
    r->multicastIp = m_multicastIp;
    r->multicastPort = m_multicastPort;
    r->NvrChnlIp = m_NvrChnlIp;
    r->channelRemoteType = m_channelRemoteType;
    r->subMulticastIp = m_subMulticastIp;
    r->subMulticastPort = m_subMulticastPort;
}

void ZqoEncChnl::SetOwn(const ChannelInfo* record)
{
    const EncChannelInfo* r = dynamic_cast<const EncChannelInfo*>(record);
    if (!r)
        return;
    m_cameraType = CameraTypeToText(r->cameraType);
    m_CtrlId = r->CtrlId.str();
    m_latitude = r->latitude.str();
    m_longitude = r->longitude.str();
    m_viewDomain = r->viewDomain.str();
    m_cameraFunctions = r->cameraFunctions.str();
    m_multicastIp = r->multicastIp.str();
    m_multicastPort = r->multicastPort;
    m_NvrChnlIp = r->NvrChnlIp.str();
    m_channelRemoteType = r->channelRemoteType.str();
    m_subMulticastIp = r->subMulticastIp.str();
    m_subMulticastPort = r->subMulticastPort;
}

// Checkpoint channel.

const ZqoAttrTable& ZqoBayEncChnl::Attrs() const
{
    static const ZqoAttrTable t(EncAttrs(), {"direct", "record_location", "linkChl1", "linkChl2", "linkChl3", "linkChl4"});
    return t;
}

void ZqoBayEncChnl::ReadOwn(int i, const pugi::xml_attribute& a)
{
    if (i < EncEnd()) {
        ZqoEncChnl::ReadOwn(i, a);
        return;
    }
    switch (i - EncEnd()) {
    case B_DIRECT: m_direct = a.value(); break;
    case B_RECLOC: m_record_location = a.value(); break;
    case B_LINK1: m_linkChl1 = a.value(); break;
    case B_LINK2: m_linkChl2 = a.value(); break;
    case B_LINK3: m_linkChl3 = a.value(); break;
    case B_LINK4: m_linkChl4 = a.value(); break;
    default: break;
    }
}

void ZqoBayEncChnl::WriteOwn(pugi::xml_node e) const
{
    ZqoEncChnl::WriteOwn(e);
    PutAttr(e, "direct", m_direct);
    PutAttr(e, "record_location", m_record_location);
    PutAttr(e, "linkChl1", m_linkChl1);
    PutAttr(e, "linkChl2", m_linkChl2);
    PutAttr(e, "linkChl3", m_linkChl3);
    PutAttr(e, "linkChl4", m_linkChl4);
}

void ZqoBayEncChnl::CopyOwn(const ZqoChnl& other)
{
    ZqoEncChnl::CopyOwn(other);
    const ZqoBayEncChnl* o = dynamic_cast<const ZqoBayEncChnl*>(&other);
    if (!o)
        return;
    m_linkChl1 = o->m_linkChl1;
    m_linkChl2 = o->m_linkChl2;
    m_linkChl3 = o->m_linkChl3;
    m_linkChl4 = o->m_linkChl4;
    m_direct = o->m_direct;
    m_record_location = o->m_record_location;
}

void ZqoBayEncChnl::GetOwn(ChannelInfo* record) const
{
    ZqoEncChnl::GetOwn(record);
    if (record->channelType != 2 && record->channelType != 3)
        return;
    // Only a checkpoint record has room for the six texts.
    BayChannelInfo* r = dynamic_cast<BayChannelInfo*>(record);
    if (!r)
        return;
    r->linkChl1 = m_linkChl1;
    r->linkChl2 = m_linkChl2;
    r->linkChl3 = m_linkChl3;
    r->linkChl4 = m_linkChl4;
    r->direct = m_direct;
    r->record_location = m_record_location;
}

void ZqoBayEncChnl::SetOwn(const ChannelInfo* record)
{
    ZqoEncChnl::SetOwn(record);
    const BayChannelInfo* r = dynamic_cast<const BayChannelInfo*>(record);
    if (!r)
        return;
    m_linkChl1 = r->linkChl1.str();
    m_linkChl2 = r->linkChl2.str();
    m_linkChl3 = r->linkChl3.str();
    m_linkChl4 = r->linkChl4.str();
    m_direct = r->direct.str();
    m_record_location = r->record_location.str();
}

// Remote encoder channel.

const ZqoAttrTable& ZqoRemoteEncChnl::Attrs() const
{
    static const ZqoAttrTable t(EncAttrs(),
        {"remoteName", "remoteIP", "remotePort", "remoteUser", "remotePassword", "remoteChnlNum",
         "remoteProtocol", "remoteDefinition", "remoteVideoChnl", "remoteAudioChnl"});
    return t;
}

void ZqoRemoteEncChnl::ReadOwn(int i, const pugi::xml_attribute& a)
{
    if (i < EncEnd()) {
        ZqoEncChnl::ReadOwn(i, a);
        return;
    }
    switch (i - EncEnd()) {
    case R_NAME: m_remoteName = a.value(); break;
    case R_IP: m_remoteIP = a.value(); break;
    case R_PORT: m_remotePort = a.as_int(); break;
    case R_USER: m_remoteUser = a.value(); break;
    case R_PASSWORD: m_remotePassword = a.value(); break;
    case R_CHNLNUM: m_remoteChnlNum = a.as_int(); break;
    case R_PROTOCOL: m_remoteProtocol = a.as_int(); break;
    case R_DEFINITION: m_remoteDefinition = a.as_int(); break;
    case R_VIDEO: m_remoteVideoChnl = a.as_int(); break;
    case R_AUDIO: m_remoteAudioChnl = a.as_int(); break;
    default: break;
    }
}

void ZqoRemoteEncChnl::WriteOwn(pugi::xml_node e) const
{
    ZqoEncChnl::WriteOwn(e);
    PutAttr(e, "remoteName", m_remoteName);
    PutAttr(e, "remoteIP", m_remoteIP);
    PutAttr(e, "remotePort", m_remotePort);
    PutAttr(e, "remoteUser", m_remoteUser);
    PutAttr(e, "remotePassword", m_remotePassword);
    PutAttr(e, "remoteChnlNum", m_remoteChnlNum);
    PutAttr(e, "remoteProtocol", m_remoteProtocol);
    PutAttr(e, "remoteDefinition", m_remoteDefinition);
    PutAttr(e, "remoteVideoChnl", m_remoteVideoChnl);
    PutAttr(e, "remoteAudioChnl", m_remoteAudioChnl);
}

void ZqoRemoteEncChnl::CopyOwn(const ZqoChnl& other)
{
    ZqoEncChnl::CopyOwn(other);
    const ZqoRemoteEncChnl* o = dynamic_cast<const ZqoRemoteEncChnl*>(&other);
    if (!o)
        return;
    m_remoteName = o->m_remoteName;
    m_remoteIP = o->m_remoteIP;
    m_remotePort = o->m_remotePort;
    m_remoteChnlNum = o->m_remoteChnlNum;
    m_remoteUser = o->m_remoteUser;
    m_remotePassword = o->m_remotePassword;
    m_remoteProtocol = o->m_remoteProtocol;
    m_remoteDefinition = o->m_remoteDefinition;
    m_remoteVideoChnl = o->m_remoteVideoChnl;
    m_remoteAudioChnl = o->m_remoteAudioChnl;
}

void ZqoRemoteEncChnl::GetOwn(ChannelInfo* record) const
{
    ZqoEncChnl::GetOwn(record);
    if (record->channelType != 4)
        return;
    RemoteEncChannelInfo* r = dynamic_cast<RemoteEncChannelInfo*>(record);
    if (!r)
        return;
    r->remoteName = m_remoteName;
    r->remoteIP = m_remoteIP;
    r->remotePort = m_remotePort;
    r->remoteChnlNum = m_remoteChnlNum;
    r->remoteUser = m_remoteUser;
    r->remotePassword = m_remotePassword;
    r->remoteProtocol = m_remoteProtocol;
    r->remoteDefinition = m_remoteDefinition;
    r->remoteVideoChnl = m_remoteVideoChnl;
    r->remoteAudioChnl = m_remoteAudioChnl;
}

void ZqoRemoteEncChnl::SetOwn(const ChannelInfo* record)
{
    ZqoEncChnl::SetOwn(record);
    if (record->channelType != 4)
        return;
    const RemoteEncChannelInfo* r = dynamic_cast<const RemoteEncChannelInfo*>(record);
    if (!r)
        return;
    if (!r->remoteName.empty())
        m_remoteName = r->remoteName.str();
    if (!r->remoteIP.empty())
        m_remoteIP = r->remoteIP.str();
    m_remotePort = r->remotePort;
    m_remoteChnlNum = r->remoteChnlNum;
    if (!r->remoteUser.empty())
        m_remoteUser = r->remoteUser.str();
    if (!r->remotePassword.empty())
        m_remotePassword = r->remotePassword.str();
    m_remoteProtocol = r->remoteProtocol;
    m_remoteDefinition = r->remoteDefinition;
    m_remoteVideoChnl = r->remoteVideoChnl;
    m_remoteAudioChnl = r->remoteAudioChnl;
}

} // namespace Zqo
