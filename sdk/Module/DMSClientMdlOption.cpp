// Option requests ("cuOption") of the device management server client: an
// XML document named by the operation whose children are the request's
// values; a raw configuration text travels as the whole body.
#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "model/ChannelInfo.h"
#include "protocol/messages/CFLOption.h"
#include "qbx/DStr.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/DMSClientChannel.h"
#include "sdk/Module/DMSClientMdl.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"

namespace Pavo {

namespace {

// Bytes of a configuration text taken into a raw option body.
const size_t kRawConfigMax = 7167;

typedef std::vector<std::pair<std::string, std::string>> Children;

struct OptionPlan {
    std::string name;
    Children children;
    bool line = false;
    bool parked = true;
};

std::string N(int value)
{
    return std::to_string(value);
}

// The device of a camera or device id (the function modules send either).
std::string DeviceOfCamera(PavoEntityImpl* entity, const char* id)
{
    Zqo::DGroupParser* org = entity ? entity->GetGroupParser(2) : nullptr;
    if (!org || !id)
        return id ? id : "";
    qbx::DStr dev;
    org->GetDevIdOfChnl(id, dev);
    return dev.c_str();
}

// The GB/T 28181 requests: device id and serial number, and the values some add.
bool GbtPlan(PavoCBMessage* record, OptionPlan& plan)
{
    GBTBaseMsg* gbt = dynamic_cast<GBTBaseMsg*>(record);
    if (!gbt)
        return false;
    plan.children.push_back({"DevId", gbt->szDeviceId});
    if (AdjustTimeMsg* r = dynamic_cast<AdjustTimeMsg*>(record)) {
        plan.name = "AdjustTime";
        plan.children.push_back({"Time", r->szTime});
        return true;
    }
    const char* sn = nullptr;
    if (DeviceRecoveryMsg* r = dynamic_cast<DeviceRecoveryMsg*>(record)) {
        plan.name = "DeviceRecovery";
        plan.children.push_back({"SN", r->szExtText});
        plan.children.push_back({"RecoveryType", N(r->nRecoveryType)});
        plan.children.push_back({"Channel", N(r->nChannel)});
        return true;
    }
    if (StopRecoveryMsg* r = dynamic_cast<StopRecoveryMsg*>(record)) {
        plan.name = "StopRecovery";
        plan.children.push_back({"SN", r->szExtText});
        plan.children.push_back({"RecoveryType", N(r->nRecoveryType)});
        plan.children.push_back({"Channel", N(r->nChannel)});
        return true;
    }
    if (DeviceAlarmResetMsg* r = dynamic_cast<DeviceAlarmResetMsg*>(record)) {
        plan.name = "DeviceAlarmReset";
        plan.children.push_back({"SN", r->szExtText});
        plan.children.push_back({"ResetType", N(r->nResetType)});
        plan.children.push_back({"Channel", N(r->nChannel)});
        return true;
    }
    if (GetDeviceStatusInfoExMsg* r = dynamic_cast<GetDeviceStatusInfoExMsg*>(record)) {
        plan.name = "DeviceStatusInfo";
        sn = r->szExtText;
    } else if (GetDeviceInfoExMsg* r = dynamic_cast<GetDeviceInfoExMsg*>(record)) {
        plan.name = "DeviceInfo";
        sn = r->szExtText;
    } else if (StartManualRecordMsg* r = dynamic_cast<StartManualRecordMsg*>(record)) {
        plan.name = "DeviceManuRecord";
        sn = r->szExtText;
    } else if (StopManualRecordMsg* r = dynamic_cast<StopManualRecordMsg*>(record)) {
        plan.name = "StopManuRecord";
        sn = r->szExtText;
    } else if (DeviceRebootMsg* r = dynamic_cast<DeviceRebootMsg*>(record)) {
        plan.name = "DeviceReboot";
        sn = r->szExtText;
    }
    if (!sn) {
        plan.children.clear();
        return false;
    }
    plan.children.push_back({"SN", sn});
    return true;
}

const char* ConfigOptionName(int kind)
{
    switch (kind) {
    case PAVO_CMD_DEV_VERSION_INFO: return "SoftGet";
    case PAVO_CMD_DEV_HARD_DISK_INFO: return "DiskGet";
    case PAVO_CMD_DEV_STREAM_CONFIG_INFO: return "EncodeGet";
    case PAVO_CMD_DEV_SNAP_PIC_CONFIG_INFO: return "SnapGet";
    default: return "";
    }
}

} // namespace

int DMSClientMdl::SendOption(DMSClientSession* session, PavoMessage* msg)
{
    PavoCBMessage* record = msg->GetInnerMsg();
    OptionPlan plan;
    // A channel of the given kind named by the record's channel id: device id and number.
    DMSClientChannel ch;
    auto channel = [&](Zqo::ChannelInfo&& kind) {
        ServerBaseMsg* base = dynamic_cast<ServerBaseMsg*>(record);
        return base && ch.Resolve(m_entity, base->szCameraId, kind);
    };
    if (SaveDevAllConfigInfoMsg* save = dynamic_cast<SaveDevAllConfigInfoMsg*>(record)) {
        CFLOptionRequest* req = new (std::nothrow) CFLOptionRequest();
        if (!req)
            return PAVO_RET_SENDDATA_EMPTY;
        // No root: the configuration text is the body as it stands.
        const size_t n = std::min(strnlen(save->configText, sizeof save->configText), kRawConfigMax);
        memcpy(req->bodyBuffer(), save->configText, n);
        req->bodyBuffer()[n] = '\0';
        req->setBodyLength(int(n));
        return Send(session, req, msg);
    }
    if (HDDevInfoMsg* r = dynamic_cast<HDDevInfoMsg*>(record)) {
        plan.name = "HDIPCDeviceInfo";
        plan.children.push_back({"DevId", r->deviceId});
        plan.line = true;
    } else if (HDDevStatusMsg* r = dynamic_cast<HDDevStatusMsg*>(record)) {
        plan.name = "HDIPCDeviceStatus";
        plan.children.push_back({"DevId", r->deviceId});
        plan.line = true;
    } else if (GbtPlan(record, plan)) {
    } else if (QueryAlarmOutMsg* r = dynamic_cast<QueryAlarmOutMsg*>(record)) {
        if (!channel(Zqo::AlarmOutChannelInfo()))
            return PAVO_RET_UNKNOW_CHANNEL;
        plan.name = "QueryAlarmOutEnableStatus";
        plan.children = {{"DevId", ch.device}, {"Channel", N(ch.number)}, {"BroadCast", N(r->nBroadCast)}};
    } else if (SubPtzSitInfoMsg* r = dynamic_cast<SubPtzSitInfoMsg*>(record)) {
        if (!channel(Zqo::EncChannelInfo()))
            return PAVO_RET_UNKNOW_CHANNEL;
        plan.name = "SubPtzAlarmInfo";
        plan.children = {{"DevId", ch.device}, {"Channel", N(ch.number)}, {"SubFlag", N(r->nSubFlag)}};
    } else if (PtzStatusQueryMsg* r = dynamic_cast<PtzStatusQueryMsg*>(record)) {
        plan.name = "QueryDevPTZStatusInfo";
        plan.children = {{"DevId", r->szDeviceId[0] ? r->szDeviceId : DeviceOfCamera(m_entity, r->szCameraId)}};
        plan.parked = false;
    } else if (QueryDeviceClusterStatusMsg* r = dynamic_cast<QueryDeviceClusterStatusMsg*>(record)) {
        plan.name = "QueryClusterState";
        plan.children = {{"DevId", r->szDeviceId[0] ? r->szDeviceId : DeviceOfCamera(m_entity, r->szCameraId)}};
    } else if (dynamic_cast<QueryChannelViewInfoMsg*>(record)) {
        if (!channel(Zqo::EncChannelInfo()))
            return PAVO_RET_UNKNOW_CHANNEL;
        plan.name = "ChnViewInfoRequest";
        plan.children = {{"DevId", ch.device}, {"ChannelNO", N(ch.number)}};
    } else if (SetChannelViewInfoMsg* r = dynamic_cast<SetChannelViewInfoMsg*>(record)) {
        if (!channel(Zqo::EncChannelInfo()))
            return PAVO_RET_UNKNOW_CHANNEL;
        plan.name = "ChnViewInfoSet";
        plan.children = {{"DevId", ch.device}, {"ChannelNO", N(ch.number)}, {"ViewAzimuth", N(r->nViewAzimuth)}};
    } else if (IntelligentMasterSlaveTrackMsg* r = dynamic_cast<IntelligentMasterSlaveTrackMsg*>(record)) {
        plan.name = "MasterSlaveManualTrack";
        plan.children = {
            {"DevId", DeviceOfCamera(m_entity, r->cameraId)}, {"ChannelNo", "0"}, {"DwObject", N(r->object)}};
        plan.parked = false;
    } else if (IntelligentFixedPointTrackMsg* r = dynamic_cast<IntelligentFixedPointTrackMsg*>(record)) {
        plan.name = "MasterSlavePointTrack";
        plan.children = {{"DevId", DeviceOfCamera(m_entity, r->cameraId)},
                         {"ChannelNo", "0"},
                         {"PointX", N(r->pointX)},
                         {"PointY", N(r->pointY)}};
        plan.parked = false;
    } else if (DevConfigInfoMsg* r = dynamic_cast<DevConfigInfoMsg*>(record)) {
        // Another kind goes as an option with an empty body.
        plan.name = ConfigOptionName(r->configKind);
        if (!plan.name.empty())
            plan.children = {{"DevId", r->cfgDeviceId.c_str()}};
    } else if (ClearDevAlarmMsg* r = dynamic_cast<ClearDevAlarmMsg*>(record)) {
        plan.name = "ClearAlarm";
        plan.children = {
            {"DevId", r->alarmDeviceId.c_str()}, {"Channel", N(r->channel)}, {"AlarmType", N(r->alarmType)}};
    } else {
        return PAVO_RET_MSG_INVALID_CMD;
    }
    CFLOptionRequest* req = new (std::nothrow) CFLOptionRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    if (plan.line)
        req->setServer(session->GetServerIp().c_str(), session->GetServerPort());
    req->setName(plan.name);
    for (const auto& c : plan.children)
        req->set(c.first, c.second);
    return plan.parked ? Send(session, req, msg) : SendUnparked(session, req);
}

} // namespace Pavo
