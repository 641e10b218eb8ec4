// Device requests of the device management server client beside the camera
// moves: alarm outputs ("cuControlOut"), alarm inputs and PTZ position as
// option requests, focus, the fish-eye JSON methods, a channel's analysis
// rules and the target to track; with their answers and the alarm reports
// the server sends on its own.
#include <cstdlib>
#include <new>
#include <string>

#include "model/ChannelInfo.h"
#include "protocol/CFLMessage.h"
#include "protocol/CFLMessageResponse.h"
#include "protocol/messages/CFLCUConIntelliTracler.h"
#include "protocol/messages/CFLCUControlOut.h"
#include "protocol/messages/CFLCUGetIVSRule.h"
#include "protocol/messages/CFLCUFocuseControl.h"
#include "protocol/messages/CFLCUGetFocuseControlValue.h"
#include "protocol/messages/CFLGeneralJsonTransport.h"
#include "protocol/messages/CFLOption.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Module/SetMsgByKey.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/DMSClientChannel.h"
#include "sdk/Module/DMSClientMdl.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"

namespace Pavo {

namespace {

// An integer of the first three characters of an option value.
int FirstThree(const char* text)
{
    return std::atoi(std::string(text ? text : "").substr(0, 3).c_str());
}

std::string Decimal(int value)
{
    return std::to_string(value);
}

} // namespace

int DMSClientMdl::SendCtrlOut(DMSClientSession* session, PavoMessage* msg)
{
    PtzCtrlOutMsg* r = RecordOf<PtzCtrlOutMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_INVALID_CMD;
    std::string device;
    int number = 0;
    if (r->szCameraId[0]) {
        DMSClientChannel ch;
        Zqo::AlarmOutChannelInfo output;
        if (!ch.Resolve(m_entity, r->szCameraId, output))
            return PAVO_RET_UNKNOW_CHANNEL;
        device = ch.device;
        number = ch.number;
    } else if (r->szDeviceId[0]) {
        device = r->szDeviceId;
        number = r->nOutChannel;
    } else {
        return 0; // nothing names the output
    }
    CFLCUControlOutRequest* req = new (std::nothrow) CFLCUControlOutRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->setServer(session->GetServerIp().c_str(), session->GetServerPort());
    qbx::DStr::strcpy_x(req->id, sizeof req->id, device.c_str());
    req->channelno = uint32_t(number);
    req->clientid = session->GetUserId();
    if (r->nParam2 == 2) {
        req->command = uint32_t(r->nParam1);
        req->type = 2;
    } else {
        req->command = uint32_t(r->nAction);
    }
    return Send(session, req, msg);
}

int DMSClientMdl::SendFocus(DMSClientSession* session, PavoMessage* msg)
{
    ServerBaseMsg* base = RecordOf<ServerBaseMsg>(msg);
    DMSClientChannel ch;
    Zqo::EncChannelInfo video;
    if (!base || !ch.Resolve(m_entity, base->szCameraId, video))
        return PAVO_RET_UNKNOW_CHANNEL;
    CFLMessageRequest* out = nullptr;
    if (FocuseControlMsg* set = dynamic_cast<FocuseControlMsg*>(base)) {
        CFLCUFocuseControlRequest* req = new (std::nothrow) CFLCUFocuseControlRequest();
        if (req) {
            qbx::DStr::strcpy_x(req->id, sizeof req->id, ch.device.c_str());
            req->channelno = uint32_t(ch.number);
            req->focuseControl = uint32_t(set->nMode);
            req->zoom = set->fZoom;
            req->focus = set->fFocus;
        }
        out = req;
    } else {
        CFLCUGetFocuseControlValueRequest* req = new (std::nothrow) CFLCUGetFocuseControlValueRequest();
        if (req) {
            qbx::DStr::strcpy_x(req->id, sizeof req->id, ch.device.c_str());
            req->channelno = uint32_t(ch.number);
        }
        out = req;
    }
    if (!out)
        return PAVO_RET_SENDDATA_EMPTY;
    out->setServer(session->GetServerIp().c_str(), session->GetServerPort());
    return Send(session, out, msg);
}

int DMSClientMdl::SendDeviceOption(DMSClientSession* session, PavoMessage* msg)
{
    ServerBaseMsg* base = RecordOf<ServerBaseMsg>(msg);
    if (!base)
        return PAVO_RET_MSG_INVALID_CMD;
    std::string name, device, channel;
    QueryAlarmInMsg* query = dynamic_cast<QueryAlarmInMsg*>(base);
    if (query && query->bAllChannels == 1) {
        name = "QueryAlarmInEnableStatus";
        device = query->szCameraId;
        channel = "-1";
    } else {
        DMSClientChannel ch;
        Zqo::AlarmInChannelInfo input;
        Zqo::EncChannelInfo video;
        const bool position = dynamic_cast<QueryPtzSitInfoMsg*>(base) != nullptr;
        if (!ch.Resolve(m_entity, base->szCameraId, position ? static_cast<Zqo::ChannelInfo&>(video) : input))
            return PAVO_RET_UNKNOW_CHANNEL;
        device = ch.device;
        channel = Decimal(ch.number);
        if (query)
            name = "QueryAlarmInEnableStatus";
        else if (AlarmInEnableMsg* enable = dynamic_cast<AlarmInEnableMsg*>(base))
            name = enable->bEnable == 1 ? "AlarmInEnable" : "AlarmInDisable";
        else
            name = "PTZLocationInfo";
    }
    CFLOptionRequest* req = new (std::nothrow) CFLOptionRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->setName(name);
    req->set("DevId", device);
    req->set("Channel", channel);
    return Send(session, req, msg);
}

int DMSClientMdl::SendFishEye(DMSClientSession* session, PavoMessage* msg)
{
    ServerBaseMsg* base = RecordOf<ServerBaseMsg>(msg);
    if (!base)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLGeneralJsonTransportRequest* req = new (std::nothrow) CFLGeneralJsonTransportRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    const int sequence = m_entity ? m_entity->GetSequence() : 1;
    Json::Value params(Json::objectValue);
    params["DevID"] = base->szDeviceId;
    if (FishEyeSetInfoMsg* set = dynamic_cast<FishEyeSetInfoMsg*>(base)) {
        req->json["method"] = "dmsFishEye.SetInfo";
        params["Channel"] = set->nChannel;
        params["CalibrateMode"] = set->nCalibrateMode;
        params["MountMode"] = set->nMountMode;
    } else if (FishEyeControlMsg* control = dynamic_cast<FishEyeControlMsg*>(base)) {
        req->json["method"] = "dmsFishEye.Control";
        params["Channel"] = control->nChannel;
        params["Command"] = control->nCommand;
        params["WindowId"] = control->nWindowId;
        params["Param1"] = control->nParam1;
    }
    req->json["id"] = sequence;
    req->json["params"] = params;
    req->setSequence(uint32_t(sequence));
    const int ret = session->SendPdu(req);
    if (ret == 0)
        SetMsgByKey(sequence, this, msg);
    return ret;
}

int DMSClientMdl::SendIntelligent(DMSClientSession* session, PavoMessage* msg)
{
    IntelligentBaseMsg* base = RecordOf<IntelligentBaseMsg>(msg);
    DMSClientChannel ch;
    Zqo::EncChannelInfo video;
    if (!base || !ch.Resolve(m_entity, base->cameraId, video))
        return PAVO_RET_UNKNOW_CHANNEL;
    CFLMessageRequest* out = nullptr;
    if (IntelligentManualTrackMsg* track = dynamic_cast<IntelligentManualTrackMsg*>(base)) {
        CFLCUConIntelliTraclerRequest* req = new (std::nothrow) CFLCUConIntelliTraclerRequest();
        if (req) {
            qbx::DStr::strcpy_x(req->id, sizeof req->id, ch.device.c_str());
            req->channelno = uint32_t(ch.number);
            req->object = uint32_t(track->object);
            req->left = uint32_t(track->left);
            req->top = uint32_t(track->top);
            req->right = uint32_t(track->right);
            req->bottom = uint32_t(track->bottom);
        }
        out = req;
    } else {
        CFLCUGetIVSRuleRequest* req = new (std::nothrow) CFLCUGetIVSRuleRequest();
        if (req) {
            qbx::DStr::strcpy_x(req->id, sizeof req->id, ch.device.c_str());
            req->channelnum = uint32_t(ch.number);
            req->clientid = session->GetUserId();
        }
        out = req;
    }
    if (!out)
        return PAVO_RET_SENDDATA_EMPTY;
    return Send(session, out, msg);
}

bool DMSClientMdl::OnDeviceAnswer(CFLMessage* message, const char* body, int bodyLength, PavoMessage* parked)
{
    switch (message->operation()) {
    case OP_cuControlOut: {
        // Told as a notice of its own; the request itself gets no answer.
        qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_PTZ_CTRL_OUT_RESULT);
        PtzCtrlOutResultMsg* result = RecordOf<PtzCtrlOutResultMsg>(note.get());
        PtzCtrlOutMsg* request = RecordOf<PtzCtrlOutMsg>(parked);
        if (result && request && m_entity && m_entity->GetCallbackModule()) {
            result->nResult = 0;
            result->nSequence = request->nSequence;
            qbx::DStr::strcpy_x(result->szChannelId, sizeof result->szChannelId, request->szCameraId);
            note->SendTo(nullptr, m_entity->GetCallbackModule(), true);
        }
        return true;
    }
    case OP_cuGetIVSRule: {
        // The rule data as the server sent it, kept with a terminating zero.
        if (GetIvsRuleMsg* rules = RecordOf<GetIvsRuleMsg>(parked)) {
            if (!body)
                body = message->http().body(bodyLength);
            rules->ruleText.Set(body, body ? bodyLength : 0);
        }
        parked->Reply(0);
        return true;
    }
    case OP_getFocuseControlValue: {
        QueryFocusControlStatue* status = RecordOf<QueryFocusControlStatue>(parked);
        const auto* values = dynamic_cast<const CFLCUGetFocuseControlValueResponse*>(message);
        if (status && values) {
            status->fFocus = values->focus;
            status->fZoom = values->zoom;
            status->nStatue = values->statue;
        }
        parked->Reply(values ? 0 : PAVO_RET_DECODE_PDU_FAILED);
        return true;
    }
    case OP_cuOption: {
        CFLOptionResponse* option = dynamic_cast<CFLOptionResponse*>(message);
        if (!option) {
            parked->Reply(0);
            return true;
        }
        if (!body)
            body = message->http().body(bodyLength);
        OnOptionAnswer(*option, int(message->sequence()), body, bodyLength, parked);
        return true;
    }
    default: return false;
    }
}

bool DMSClientMdl::PushAlarmReport(const CuOptionBody& option, int sequence)
{
    const std::string name = option.getName();
    const bool input = name == "AlarmInEnableReport" || name == "AlarmInDisableReport";
    const bool output = name == "AlarmOutEnableReport" || name == "AlarmOutDisableReport";
    if (!input && !output)
        return false;
    const uint8_t enabled = name == "AlarmInEnableReport" || name == "AlarmOutEnableReport" ? 1 : 0;
    Zqo::DGroupParser* org = m_entity ? m_entity->GetGroupParser(2) : nullptr;
    char device[64] = {};
    qbx::DStr::strcpy_x(device, sizeof device, option.get("DevId"));
    Zqo::AlarmInChannelInfo in;
    Zqo::AlarmOutChannelInfo out;
    Zqo::ChannelInfo& channel = input ? static_cast<Zqo::ChannelInfo&>(in) : out;
    if (!org || org->GetChnlInfoByIndex(device, input ? 3 : 4, 0, FirstThree(option.get("Channel")), &channel) != 0) {
        QBX_INFO("sdk", "[PXK] DMSClientMdl: %s of device [%s] names no channel", name.c_str(), device);
        return true;
    }
    qbx::DRef<PavoMessage> note = PavoMessage::Create(input ? PAVO_CMD_ALARM_IN_REPORT : PAVO_CMD_ALARM_OUT_REPORT);
    PavoCBMessage* record = note.get() ? note->GetInnerMsg() : nullptr;
    if (AlarmInReportMsg* r = dynamic_cast<AlarmInReportMsg*>(record)) {
        qbx::DStr::strcpy_x(r->szChannelId, sizeof r->szChannelId, channel.strChannelId.c_str());
        r->bEnabled = enabled;
    } else if (AlarmOutReportMsg* r = dynamic_cast<AlarmOutReportMsg*>(record)) {
        qbx::DStr::strcpy_x(r->szChannelId, sizeof r->szChannelId, channel.strChannelId.c_str());
        r->bEnabled = enabled;
    } else {
        return true;
    }
    record->nSequence = sequence;
    if (m_entity && m_entity->GetCallbackModule())
        note->SendTo(nullptr, m_entity->GetCallbackModule(), true);
    return true;
}

} // namespace Pavo
