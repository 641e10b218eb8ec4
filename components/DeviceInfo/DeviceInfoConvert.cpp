#include "components/DeviceInfo/DeviceInfoConvert.h"

#include "model/ChannelInfo.h"
#include "model/DepInfo.h"
#include "model/DeviceInfo.h"

namespace Wyn {

void CopyDevice(const Zqo::DeviceInfo& in, DeviceInfo* out)
{
    *out = DeviceInfo();
    out->strDeviceId = in.strDeviceId.c_str();
    out->strName = in.strName.c_str();
    out->strManufacturer = in.strManufacturer.c_str();
    out->strModel = in.strModel.c_str();
    out->strUser = in.strUser.c_str();
    out->strPassword = in.strPassword.c_str();
    out->strIp = in.strIp.c_str();
    out->nType = in.nType;
    out->nPort = in.nPort;
    out->nStatus = in.nStatus;
    out->strDeviceCN = in.strDeviceCN.c_str();
    out->nRights = in.nRights;
    out->strDeviceIp = in.strDeviceIp.c_str();
    out->nDevicePort = in.nDevicePort;
    out->strDevMaintainer = in.strDevMaintainer.c_str();
    out->strDevMaintainerPh = in.strDevMaintainerPh.c_str();
    out->strDeviceLocation = in.strDeviceLocation.c_str();
    out->strDeviceLocPliceStation = in.strDeviceLocPliceStation.c_str();
    out->strDesc = in.strDesc.c_str();
    out->strBaudRate = in.strBaudRate.c_str();
    out->strComCode = in.strComCode.c_str();
}

void CopyDep(const Zqo::DepInfo& in, DepInfo* out)
{
    out->strCoding = in.strCoding.c_str();
    out->strName = in.strName.c_str();
    out->nChargeBooth = in.nChargeBooth;
}

void CopyDynUnit(const Zqo::DynUnitInfo& in, DynUnitInfo* out)
{
    out->nDynType = in.nDynType;
    out->strName = in.strName.c_str();
    out->strDesc = in.strDesc.c_str();
    out->strCode = in.strCode.c_str();
}

void CopyChannelBase(const Zqo::ChannelInfo& in, ChannelInfo* out)
{
    out->strChannelId = in.strChannelId.c_str();
    out->strName = in.strName.c_str();
    out->strDesc = in.strDesc.c_str();
    out->strDeviceId = in.strDeviceId.c_str();
    out->strCmsXmlExt = in.strCmsXmlExt.c_str();
    out->nRights = in.nRights;
    out->nChannelIndex = in.nChannelIndex;
    out->nUnitIndex = in.nUnitIndex;
    out->nChannelType = in.nChannelType;
    out->nStatus = in.nStatus;
    out->mapSort.clear();
    if (in.GetUnitType() == 1)
        for (const auto& entry : in.mapSort)
            out->mapSort[entry.first.c_str()] = entry.second;
}

namespace {

void CopyEncoder(const Zqo::EncChannelInfo& in, EncChannelInfo* out)
{
    out->nCameraType = in.nCameraType;
    out->strCtrlId = in.strCtrlId.c_str();
    out->strLatitude = in.strLatitude.c_str();
    out->strLongitude = in.strLongitude.c_str();
    out->strCameraFunctions = in.strCameraFunctions.c_str();
    out->strMulticastIp = in.strMulticastIp.c_str();
    out->nMulticastPort = in.nMulticastPort;
    out->strChannelRemoteType = in.strChannelRemoteType.c_str();
}

void CopyBay(const Zqo::BayChannelInfo& in, BayChannelInfo* out)
{
    out->strLinkChl1 = in.strLinkChl1.c_str();
    out->strLinkChl2 = in.strLinkChl2.c_str();
    out->strLinkChl3 = in.strLinkChl3.c_str();
    out->strLinkChl4 = in.strLinkChl4.c_str();
    out->strDirect = in.strDirect.c_str();
    out->strRecordLocation = in.strRecordLocation.c_str();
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
        static_cast<DecChannelInfo*>(out)->nMaxSplitScreen =
            static_cast<const Zqo::DecChannelInfo&>(in).nMaxSplitScreen;
        break;
    case 3: {
        auto& a = static_cast<const Zqo::AlarmInChannelInfo&>(in);
        static_cast<AlarmInChannelInfo*>(out)->nAlarmType = a.nAlarmType;
        static_cast<AlarmInChannelInfo*>(out)->nAlarmLevel = a.nAlarmLevel;
        break;
    }
    case 4:
        static_cast<AlarmOutChannelInfo*>(out)->nAlarmType =
            static_cast<const Zqo::AlarmOutChannelInfo&>(in).nAlarmType;
        break;
    case 5:
        static_cast<TvWallInChannelInfo*>(out)->strChannelRemoteType =
            static_cast<const Zqo::TvWallInChannelInfo&>(in).strChannelRemoteType.c_str();
        break;
    case 7:
        static_cast<DoorCtrlChannelInfo*>(out)->strDoorType =
            static_cast<const Zqo::DoorCtrlChannelInfo&>(in).strDoorType.c_str();
        break;
    case 8:
        static_cast<VoiceChannelInfo*>(out)->strVoiceChannelCN =
            static_cast<const Zqo::VoiceChannelInfo&>(in).strVoiceChannelCN.c_str();
        break;
    case 10: {
        auto& d = static_cast<const Zqo::DynChannelInfo&>(in);
        auto* o = static_cast<DynChannelInfo*>(out);
        o->strCode = d.strCode;
        o->strMapId = d.strMapId;
        o->strLatitude = d.strLatitude;
        o->strLongitude = d.strLongitude;
        break;
    }
    case 14:
        static_cast<RoadGateChannelInfo*>(out)->strSluiceType =
            static_cast<const Zqo::RoadGateChannelInfo&>(in).strSluiceType.c_str();
        break;
    default: break;
    }
}

} // namespace Wyn
