#include "model/ZqoEncChnl.h"

namespace Zqo {

const ZqoEncChnl::Table& ZqoEncChnl::Fields()
{
    typedef ZqoEncChnl N;
    typedef EncChannelInfo R;
    static const Table t(BaseAttrs(),
                         {
                             Table::Camera("cameraType", &N::m_cameraType, &R::nCameraType),
                             Table::Text("CtrlId", &N::m_CtrlId, &R::strCtrlId),
                             Table::Text("latitude", &N::m_latitude, &R::strLatitude),
                             Table::Text("longitude", &N::m_longitude, &R::strLongitude),
                             Table::Text("viewDomain", &N::m_viewDomain, &R::strViewDomain),
                             Table::Text("cameraFunctions", &N::m_cameraFunctions, &R::strCameraFunctions),
                             Table::Text("multicastIp", &N::m_multicastIp, &R::strMulticastIp),
                             Table::Number("multicastPort", &N::m_multicastPort, &R::nMulticastPort),
                             Table::Text("NvrChnlIp", &N::m_NvrChnlIp, &R::strNvrChnlIp),
                             Table::Text("channelRemoteType", &N::m_channelRemoteType, &R::strChannelRemoteType),
                             Table::Text("subMulticastIp", &N::m_subMulticastIp, &R::strSubMulticastIp),
                             Table::Number("subMulticastPort", &N::m_subMulticastPort, &R::nSubMulticastPort),
                         });
    return t;
}

const ZqoBayEncChnl::Table& ZqoBayEncChnl::Fields()
{
    typedef ZqoBayEncChnl N;
    typedef BayChannelInfo R;
    static const Table t(EncAttrs(), {
                                         Table::Text("direct", &N::m_direct, &R::strDirect),
                                         Table::Text("record_location", &N::m_record_location, &R::strRecordLocation),
                                         Table::Text("linkChl1", &N::m_linkChl1, &R::strLinkChl1),
                                         Table::Text("linkChl2", &N::m_linkChl2, &R::strLinkChl2),
                                         Table::Text("linkChl3", &N::m_linkChl3, &R::strLinkChl3),
                                         Table::Text("linkChl4", &N::m_linkChl4, &R::strLinkChl4),
                                     });
    return t;
}

const ZqoRemoteEncChnl::Table& ZqoRemoteEncChnl::Fields()
{
    typedef ZqoRemoteEncChnl N;
    typedef RemoteEncChannelInfo R;
    const int anyText = Table::SET_IF_ANY;
    static const Table t(EncAttrs(),
                         {
                             Table::Text("remoteName", &N::m_remoteName, &R::remoteName, anyText),
                             Table::Text("remoteIP", &N::m_remoteIP, &R::remoteIP, anyText),
                             Table::Number("remotePort", &N::m_remotePort, &R::remotePort),
                             Table::Text("remoteUser", &N::m_remoteUser, &R::remoteUser, anyText),
                             Table::Text("remotePassword", &N::m_remotePassword, &R::remotePassword, anyText),
                             Table::Number("remoteChnlNum", &N::m_remoteChnlNum, &R::remoteChnlNum),
                             Table::Number("remoteProtocol", &N::m_remoteProtocol, &R::remoteProtocol),
                             Table::Number("remoteDefinition", &N::m_remoteDefinition, &R::remoteDefinition),
                             Table::Number("remoteVideoChnl", &N::m_remoteVideoChnl, &R::remoteVideoChnl),
                             Table::Number("remoteAudioChnl", &N::m_remoteAudioChnl, &R::remoteAudioChnl),
                         });
    return t;
}

} // namespace Zqo
