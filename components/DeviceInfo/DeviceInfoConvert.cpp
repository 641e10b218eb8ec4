#include "components/DeviceInfo/DeviceInfoConvert.h"

#include "model/ChannelInfo.h"
#include "model/DepInfo.h"
#include "model/DeviceInfo.h"

namespace Wyn {

void CopyDevice(const Zqo::DeviceInfo& in, DeviceInfo* out)
{
    *out = DeviceInfo();
    out->strDeviceId = in.id.c_str();
    out->strName = in.name.c_str();
    out->strManufacturer = in.manufacturer.c_str();
    out->strModel = in.model.c_str();
    out->strUser = in.user.c_str();
    out->strPassword = in.password.c_str();
    out->strIp = in.ip.c_str();
    out->nType = in.type;
    out->nPort = in.port;
    out->nStatus = in.status;
    out->strDeviceCN = in.deviceCN.c_str();
    out->nRights = int64_t(in.rights);
    out->strDeviceIp = in.deviceIp.c_str();
    out->nDevicePort = in.devicePort;
    out->strDevMaintainer = in.devMaintainer.c_str();
    out->strDevMaintainerPh = in.devMaintainerPh.c_str();
    out->strDeviceLocation = in.deviceLocation.c_str();
    out->strDeviceLocPliceStation = in.deviceLocPliceStation.c_str();
    out->strDesc = in.desc.c_str();
    out->strBaudRate = in.baudRate.c_str();
    out->strComCode = in.comCode.c_str();
}

void CopyDep(const Zqo::DepInfo& in, DepInfo* out)
{
    out->strCoding = in.code.c_str();
    out->strName = in.name.c_str();
    out->nChargeBooth = in.chargebooth;
}

void CopyDynUnit(const Zqo::DynUnitInfo& in, DynUnitInfo* out)
{
    out->nDynType = in.dynType;
    out->strName = in.name.c_str();
    out->strDesc = in.desc.c_str();
    out->strCode = in.code.c_str();
}

void CopyChannelBase(const Zqo::ChannelInfo& in, ChannelInfo* out)
{
    out->strChannelId = in.id.c_str();
    out->strName = in.name.c_str();
    out->strDesc = in.desc.c_str();
    out->strDeviceId = in.deviceId.c_str();
    out->strCmsXmlExt = in.cmsXmlExt.c_str();
    out->nRights = int64_t(in.rights);
    out->nChannelIndex = in.channelIndex;
    out->nUnitIndex = in.unitIndex;
    out->nChannelType = in.channelType;
    out->nStatus = in.status;
    out->mapSort.clear();
    if (in.GetUnitType() == 1)
        for (const auto& entry : in.sortInfo)
            out->mapSort[entry.first.c_str()] = entry.second;
}

namespace {

void CopyEncoder(const Zqo::EncChannelInfo& in, EncChannelInfo* out)
{
    out->nCameraType = in.cameraType;
    out->strCtrlId = in.CtrlId.c_str();
    out->strLatitude = in.latitude.c_str();
    out->strLongitude = in.longitude.c_str();
    out->strCameraFunctions = in.cameraFunctions.c_str();
    out->strMulticastIp = in.multicastIp.c_str();
    out->nMulticastPort = in.multicastPort;
    out->strChannelRemoteType = in.channelRemoteType.c_str();
}

void CopyBay(const Zqo::BayChannelInfo& in, BayChannelInfo* out)
{
    out->strLinkChl1 = in.linkChl1.c_str();
    out->strLinkChl2 = in.linkChl2.c_str();
    out->strLinkChl3 = in.linkChl3.c_str();
    out->strLinkChl4 = in.linkChl4.c_str();
    out->strDirect = in.direct.c_str();
    out->strRecordLocation = in.record_location.c_str();
}

} // namespace

void CopyChannel(const Zqo::ChannelInfo& in, ChannelInfo* out, bool outIsBay)
{
    CopyChannelBase(in, out);
    switch (in.GetUnitType()) {
    case 1:
        CopyEncoder(static_cast<const Zqo::EncChannelInfo&>(in), static_cast<EncChannelInfo*>(out));
        if (outIsBay)
            if (auto* bay = dynamic_cast<const Zqo::BayChannelInfo*>(&in))
                CopyBay(*bay, static_cast<BayChannelInfo*>(out));
        break;
    case 2:
        static_cast<DecChannelInfo*>(out)->nMaxSplitScreen = static_cast<const Zqo::DecChannelInfo&>(in).maxsplitscreen;
        break;
    case 3: {
        auto& a = static_cast<const Zqo::AlarmInChannelInfo&>(in);
        static_cast<AlarmInChannelInfo*>(out)->nAlarmType = a.alarmType;
        static_cast<AlarmInChannelInfo*>(out)->nAlarmLevel = a.alarmLevel;
        break;
    }
    case 4:
        static_cast<AlarmOutChannelInfo*>(out)->nAlarmType = static_cast<const Zqo::AlarmOutChannelInfo&>(in).alarmType;
        break;
    case 5:
        static_cast<TvWallInChannelInfo*>(out)->strChannelRemoteType =
            static_cast<const Zqo::TvWallInChannelInfo&>(in).channelRemoteType.c_str();
        break;
    case 7:
        static_cast<DoorCtrlChannelInfo*>(out)->strDoorType =
            static_cast<const Zqo::DoorCtrlChannelInfo&>(in).DoorType.c_str();
        break;
    case 8:
        static_cast<VoiceChannelInfo*>(out)->strVoiceChannelCN =
            static_cast<const Zqo::VoiceChannelInfo&>(in).voicechannelcn.c_str();
        break;
    case 10: {
        auto& d = static_cast<const Zqo::DynChannelInfo&>(in);
        auto* o = static_cast<DynChannelInfo*>(out);
        o->strCode = d.code;
        o->strMapId = d.mapID;
        o->strLatitude = d.latitude;
        o->strLongitude = d.longitude;
        break;
    }
    case 14:
        static_cast<RoadGateChannelInfo*>(out)->strSluiceType =
            static_cast<const Zqo::RoadGateChannelInfo&>(in).sluiceType.c_str();
        break;
    default: break;
    }
}

} // namespace Wyn
