#include "model/ZqoChnlKinds.h"

namespace Zqo {

const ZqoDecChnl::Table& ZqoDecChnl::Fields()
{
    static const Table t(BaseAttrs(), {
                                          Table::Number("maxsplitscreen", &ZqoDecChnl::m_maxsplitscreen,
                                                        &DecChannelInfo::nMaxSplitScreen),
                                      });
    return t;
}

const ZqoAlarmInChnl::Table& ZqoAlarmInChnl::Fields()
{
    static const Table t(
        BaseAttrs(), {
                         Table::Number("alarmType", &ZqoAlarmInChnl::m_alarmType, &AlarmInChannelInfo::nAlarmType),
                         Table::Number("alarmLevel", &ZqoAlarmInChnl::m_alarmLevel, &AlarmInChannelInfo::nAlarmLevel),
                     });
    return t;
}

const ZqoAlarmOutChnl::Table& ZqoAlarmOutChnl::Fields()
{
    static const Table t(
        BaseAttrs(), {
                         Table::Number("alarmType", &ZqoAlarmOutChnl::m_alarmType, &AlarmOutChannelInfo::nAlarmType),
                     });
    return t;
}

const ZqoTvWallInChnl::Table& ZqoTvWallInChnl::Fields()
{
    typedef ZqoTvWallInChnl N;
    typedef TvWallInChannelInfo R;
    const int noCopy = Table::NO_COPY;
    static const Table t(
        BaseAttrs(), {
                         Table::Camera("cameraType", &N::m_cameraType, &R::nCameraType, noCopy),
                         Table::Text("CtrlId", &N::m_CtrlId, &R::strCtrlId, noCopy),
                         Table::Text("channelRemoteType", &N::m_channelRemoteType, &R::strChannelRemoteType, noCopy),
                     });
    return t;
}

const ZqoDoorCtrlChnl::Table& ZqoDoorCtrlChnl::Fields()
{
    static const Table t(BaseAttrs(),
                         {
                             Table::Text("DoorType", &ZqoDoorCtrlChnl::m_DoorType, &DoorCtrlChannelInfo::strDoorType),
                         });
    return t;
}

const ZqoVoiceChnl::Table& ZqoVoiceChnl::Fields()
{
    static const Table t(BaseAttrs(), {
                                          Table::Text("voicechannelcn", &ZqoVoiceChnl::m_voicechannelcn,
                                                      &VoiceChannelInfo::strVoiceChannelCN),
                                      });
    return t;
}

const ZqoDynChnl::Table& ZqoDynChnl::Fields()
{
    typedef ZqoDynChnl N;
    typedef DynChannelInfo R;
    const int reset = Table::RESET_ABSENT;
    static const Table t(BaseAttrs(), {
                                          Table::Text("code", &N::m_code, &R::strCode, reset),
                                          Table::Text("latitude", &N::m_latitude, &R::strLatitude, reset),
                                          Table::Text("mapID", &N::m_mapID, &R::strMapId, reset),
                                          Table::Text("longitude", &N::m_longitude, &R::strLongitude, reset),
                                      });
    return t;
}

const ZqoRoadGateChnl::Table& ZqoRoadGateChnl::Fields()
{
    static const Table t(
        BaseAttrs(), {
                         Table::Text("sluiceType", &ZqoRoadGateChnl::m_sluiceType, &RoadGateChannelInfo::strSluiceType),
                     });
    return t;
}

const ZqoLEDChnl::Table& ZqoLEDChnl::Fields()
{
    static const Table t(BaseAttrs(), {
                                          Table::Number("freeParkingSpace", &ZqoLEDChnl::m_freeParkingSpace),
                                          Table::Text("LEDDesc", &ZqoLEDChnl::m_LEDDesc),
                                      });
    return t;
}

} // namespace Zqo
