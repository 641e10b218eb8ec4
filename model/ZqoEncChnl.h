#pragma once
// Channels of encoder units: plain video, checkpoint (vehicle-plate) and remote encoder.
#include "model/ZqoText.h"
#include "model/ZqoChnl.h"
#include "model/ZqoKind.h"

namespace Zqo {

class ZqoEncChnl : public ZqoChnlKind<ZqoEncChnl, EncChannelInfo> {
public:
    static const ZqoAttrTable& EncAttrs() { return Fields().Attrs(); }
    static const Table& Fields();

private:
    ZqoText m_cameraType, m_CtrlId, m_latitude, m_longitude, m_viewDomain, m_cameraFunctions, m_multicastIp;
    int m_multicastPort = 0;
    ZqoText m_NvrChnlIp;
    ZqoText m_channelRemoteType = "0";
    ZqoText m_subMulticastIp;
    int m_subMulticastPort = 0;
};

// Checkpoint channel: channelType 2 (checkpoint only) or 3 (also video).
// Its six texts reach only checkpoint records of those types.
class ZqoBayEncChnl : public ZqoChnlKind<ZqoBayEncChnl, BayChannelInfo, ZqoEncChnl> {
public:
    ZqoBayEncChnl() { m_channelType = 2; }
    static const Table& Fields();
    bool RecordFits(const ChannelInfo& r, bool get) const { return !get || r.nChannelType == 2 || r.nChannelType == 3; }

private:
    ZqoText m_linkChl1, m_linkChl2, m_linkChl3, m_linkChl4, m_direct, m_record_location;
};

// Remote encoder channel: channelType 4. Its fields go to and come from
// remote records of that type only; empty record texts leave the node's.
class ZqoRemoteEncChnl : public ZqoChnlKind<ZqoRemoteEncChnl, RemoteEncChannelInfo, ZqoEncChnl> {
public:
    ZqoRemoteEncChnl() { m_channelType = 4; }
    static const Table& Fields();
    bool RecordFits(const ChannelInfo& r, bool) const { return r.nChannelType == 4; }

private:
    ZqoText m_remoteName, m_remoteIP;
    int m_remotePort = 0, m_remoteChnlNum = 0;
    ZqoText m_remoteUser, m_remotePassword;
    int m_remoteProtocol = 0, m_remoteDefinition = 0, m_remoteVideoChnl = 0, m_remoteAudioChnl = 0;
};

} // namespace Zqo
