// Door, road-gate, alarm-host, power-grid and meter requests of the
// peripheral-device client, the lists their queries answer, and the
// environment reports of the server.
#include "model/ChannelInfo.h"
#include "model/DGroupParser.h"
#include "protocol/CFLMessage.h"
#include "protocol/CFLMessageRequest.h"
#include "protocol/messages/CFLCUDoorProgram.h"
#include "protocol/messages/CFLCUEnvQuery.h"
#include "protocol/messages/CFLCUEnvReport.h"
#include "protocol/messages/CFLCUGetSCSChnState.h"
#include "protocol/messages/CFLCUSetAlarmHost.h"
#include "protocol/messages/CFLCUSetElectricNet.h"
#include "protocol/messages/CFLMCDDevControl.h"
#include "protocol/messages/CFLMCDReportDevData.h"
#include "qbx/DStr.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/PESClientMdl.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace Pavo {

namespace {

std::vector<std::string> Fields(const char* text)
{
    std::vector<std::string> out;
    std::string s = text ? text : "";
    size_t from = 0;
    for (size_t at; (at = s.find('^', from)) != std::string::npos; from = at + 1)
        out.push_back(s.substr(from, at - from));
    out.push_back(s.substr(from));
    return out;
}

int Whole(const std::string& text)
{
    int v = 0;
    return qbx::DStr::asInt(text.c_str(), v) ? v : 0;
}

template <size_t N>
void Copy(char (&dst)[N], const char* src)
{
    qbx::DStr::strcpy_x(dst, N, src ? src : "");
}

// "device$number" of a channel of the unit type, or "" when it is missing.
template <class Info>
std::string ChannelText(PavoEntityImpl* entity, const char* channelId)
{
    Zqo::DGroupParser* org = entity ? entity->GetGroupParser(2) : nullptr;
    Info info;
    if (!org || !channelId || !channelId[0] || org->GetChnlInfo(&info, channelId) != 0)
        return "";
    return std::string(info.strDeviceId.c_str()) + "$" + std::to_string(info.nChannelIndex);
}

} // namespace

bool PESClientMdl::TranslateId(const char* source, int unitType, char* out, size_t outSize)
{
    // "%[^$]$%d": a device id, "$" and a leading number; what follows the number is not read.
    std::string s = source ? source : "";
    size_t dollar = s.find('$');
    const char* tail = dollar == std::string::npos ? "" : s.c_str() + dollar + 1;
    char* end = nullptr;
    errno = 0;
    long long parsed = strtoll(tail, &end, 10);
    if (dollar == std::string::npos || dollar == 0 || end == tail) {
        qbx::DStr::strcpy_x(out, outSize, s.c_str());
        return true;
    }
    if (errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX)
        return false;
    int position = int(parsed);
    Zqo::DGroupParser* org = m_entity ? m_entity->GetGroupParser(2) : nullptr;
    std::unique_ptr<Zqo::ChannelInfo> info;
    if (unitType == 3)
        info.reset(new Zqo::AlarmInChannelInfo);
    else
        info.reset(new Zqo::DoorCtrlChannelInfo);
    if (!org || org->GetChnlInfoByIndex(s.substr(0, dollar).c_str(), unitType, 0, position, info.get()) != 0)
        return false;
    qbx::DStr::strcpy_x(out, outSize, info->strChannelId.c_str());
    return true;
}

int PESClientMdl::SendParked(CFLMessageRequest* req, PavoMessage* msg)
{
    int sequence = m_entity ? m_entity->GetSequence() : 1;
    req->setServer(m_session->GetServerIp().c_str(), m_session->GetServerPort());
    req->setSequence(uint32_t(sequence));
    int ret = m_session->SendPdu(req);
    if (ret == 0)
        PushWaitingMsg(sequence, msg);
    return ret;
}

int PESClientMdl::SendLarge(CFLLargeMessageRequest* req, PavoMessage* msg, int buildFailure)
{
    if (req->buildBody() < 0) {
        req->release();
        return buildFailure;
    }
    int sequence = m_entity ? m_entity->GetSequence() : 1;
    req->setServer(m_session->GetServerIp().c_str(), m_session->GetServerPort());
    req->setSequence(uint32_t(sequence));
    int ret = m_session->SendPduWithData(req, req->largeBody(), req->largeBodyLength());
    if (ret == 0)
        PushWaitingMsg(sequence, msg);
    return ret;
}

int PESClientMdl::SendDoorProgram(PavoMessage* msg, bool roadGate)
{
    PesBaseMsg* base = RecordOf<PesBaseMsg>(msg);
    SetDoorCmdMsg* door = dynamic_cast<SetDoorCmdMsg*>(base);
    SetRoadGateCmdMsg* gate = dynamic_cast<SetRoadGateCmdMsg*>(base);
    if (!base || (!door && !gate))
        return PAVO_RET_MSG_INVALID_CMD;
    std::string target = roadGate ? ChannelText<Zqo::RoadGateChannelInfo>(m_entity, base->deviceId)
                                  : ChannelText<Zqo::DoorCtrlChannelInfo>(m_entity, base->deviceId);
    if (target.empty())
        return PAVO_RET_UNKNOW_CHANNEL;
    CFLCUDoorProgramRequest* req = new (std::nothrow) CFLCUDoorProgramRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    Copy(req->DeviceId, target.c_str());
    req->Type = uint32_t(base->pesParam);
    int64_t start = door ? door->startTime : gate->startTime;
    int64_t end = door ? door->endTime : gate->endTime;
    req->StartTime = uint32_t(uint64_t(start) & 0xffffffffu);
    req->EndTime = uint32_t(uint64_t(end) & 0xffffffffu);
    return SendLarge(req, msg, PAVO_RET_PES_ENCODE_DCTRL_FAILED);
}

int PESClientMdl::SendAlarmHost(PavoMessage* msg)
{
    SetAHostMsg* r = RecordOf<SetAHostMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_INVALID_CMD;
    std::string target = r->deviceId;
    if (r->pesParam == 2 || r->pesParam == 3) {
        target = r->pesParam == 2 ? ChannelText<Zqo::AlarmInChannelInfo>(m_entity, r->deviceId)
                                  : ChannelText<Zqo::AlarmOutChannelInfo>(m_entity, r->deviceId);
        if (target.empty())
            return PAVO_RET_UNKNOW_CHANNEL;
    }
    CFLCUSetAlarmHostRequest* req = new (std::nothrow) CFLCUSetAlarmHostRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    Copy(req->DeviceId, target.c_str());
    req->Type = uint32_t(r->ahostType);
    req->StartTime = uint32_t(uint64_t(r->startTime) & 0xffffffffu);
    req->EndTime = uint32_t(uint64_t(r->endTime) & 0xffffffffu);
    return SendLarge(req, msg, PAVO_RET_PES_ENCODE_AHSOTCMD_FAILED);
}

int PESClientMdl::SendPowerGrid(PavoMessage* msg)
{
    PowerGridControlMsg* r = RecordOf<PowerGridControlMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUSetElectricNetRequest* req = new (std::nothrow) CFLCUSetElectricNetRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->UserId = m_setup.clientId;
    Copy(req->DeviceId, r->deviceId);
    req->Type = uint32_t(r->pesParam);
    req->StartTime = 0;
    req->EndTime = 0;
    return SendLarge(req, msg, PAVO_RET_PES_ENCODE_PGRID_FAILED);
}

int PESClientMdl::SendEnergyControl(PavoMessage* msg)
{
    PowerEnergyCtrlMsg* r = RecordOf<PowerEnergyCtrlMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLMCDDevControlRequest* req = new (std::nothrow) CFLMCDDevControlRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    Copy(req->id, r->id);
    Copy(req->_ctrID, r->_ctrID);
    Copy(req->label, std::to_string(r->label).c_str());
    req->op = uint32_t(r->op);
    return SendParked(req, msg);
}

int PESClientMdl::SendEnergyStatus(PavoMessage* msg)
{
    PowerEnergyGetStatusMsg* r = RecordOf<PowerEnergyGetStatusMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUGetSCSChnStateRequest* req = new (std::nothrow) CFLCUGetSCSChnStateRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    Copy(req->deviceId, r->deviceId);
    Copy(req->chnId, r->chnId);
    req->label = r->label;
    return SendParked(req, msg);
}

void PESClientMdl::OnEnvList(CFLCUEnvQueryResponse* env, PavoMessage* parked)
{
    if (QueryDefInfoMsg* def = RecordOf<QueryDefInfoMsg>(parked)) {
        def->defEntries.assign(env->envList.size(), PecDefenceEntry());
        def->defCount = int32_t(env->envList.size());
        for (size_t i = 0; i < env->envList.size(); ++i) {
            if (!env->envList[i].Data[0])
                continue;
            std::vector<std::string> f = Fields(env->envList[i].Data);
            PecDefenceEntry& e = def->defEntries[i];
            Copy(e.channelId, f[0].c_str());
            int value = f.size() > 1 ? Whole(f[1]) : 0;
            // 83 is kept apart from the ordinary values.
            (value == 83 ? e.defSpecial : e.defValue) = value;
            e.armState = uint8_t(f.size() > 2 ? Whole(f[2]) : 0);
            e.bypassState = uint8_t(f.size() > 3 ? Whole(f[3]) : 0);
            TranslateId(f[0].c_str(), 3, e.channelId, sizeof e.channelId);
        }
    } else if (QueryDoorInfoMsg* door = RecordOf<QueryDoorInfoMsg>(parked)) {
        door->doorData.assign(env->envList.size(), PecDoorEntry());
        door->doorCount = int32_t(env->envList.size());
        for (size_t i = 0; i < env->envList.size(); ++i) {
            if (!env->envList[i].Data[0])
                continue;
            std::vector<std::string> f = Fields(env->envList[i].Data);
            PecDoorEntry& e = door->doorData[i];
            Copy(e.channelId, f[0].c_str());
            e.doorStatus = f.size() > 1 ? Whole(f[1]) : 0;
            TranslateId(f[0].c_str(), 7, e.channelId, sizeof e.channelId);
        }
    }
    parked->Reply(0);
}

void PESClientMdl::OnEnergyStatus(CFLMessage* message, PavoMessage* parked)
{
    CFLCUGetSCSChnStateResponse* a = dynamic_cast<CFLCUGetSCSChnStateResponse*>(message);
    PowerEnergyGetStatusMsg* r = RecordOf<PowerEnergyGetStatusMsg>(parked);
    if (!a || !r) {
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return;
    }
    r->res = a->res;
    r->devType = a->devType;
    Copy(r->time, a->time);
    Copy(r->var, a->var);
    Copy(r->des, a->des);
    parked->Reply(0);
}

void PESClientMdl::Notify(PavoMessage* note)
{
    PavoModule* callback = m_entity ? m_entity->GetCallbackModule() : nullptr;
    if (note && note->GetInnerMsg() && callback) {
        note->GetInnerMsg()->nSequence = m_entity->GetSequence();
        note->SendTo(nullptr, callback, true);
    }
}

void PESClientMdl::OnMeterData(CFLMessage* message)
{
    CFLMCDReportDevDataRequest* report = dynamic_cast<CFLMCDReportDevDataRequest*>(message);
    if (!report)
        return;
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_POWER_ENERGY_DATA_REPORT);
    PowerEnergyDataReportMsg* r = RecordOf<PowerEnergyDataReportMsg>(note.get());
    if (!r)
        return;
    r->reportText = report->id;
    r->reportNumber = int32_t(report->count);
    for (const CFLMCDReportDevDataRequest::Item& in : report->items) {
        PowerEnergyDataItem out;
        Copy(out.text1, in.text1);
        Copy(out.text2, in.text2);
        out.value = in.value;
        out.number1 = in.number1;
        out.number2 = in.number2;
        Copy(out.data, in.data);
        Copy(out.text3, in.text3);
        r->items.push_back(out);
    }
    Notify(note.get());
}

void PESClientMdl::OnEnvReport(CFLMessage* message)
{
    CFLCUEnvReportRequest* e = dynamic_cast<CFLCUEnvReportRequest*>(message);
    if (!e)
        return;
    int value = Whole(e->message);
    if (e->devtype == 1 && (e->subType == 23 || e->subType == 24)) {
        qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_DCTRL_REPORT);
        DCtrlReportMsg* r = RecordOf<DCtrlReportMsg>(note.get());
        if (!r)
            return;
        // A door the store does not know is still told, with an empty id.
        TranslateId(e->id, 7, r->deviceId, sizeof r->deviceId);
        r->doorState = value == 1 ? 1 : 0;
        r->eventTime = e->time;
        Notify(note.get());
    } else if (e->devtype == 2 && (e->subType == 101 || e->subType == 103)) {
        qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_AHOST_REPORT);
        AHostReportMsg* r = RecordOf<AHostReportMsg>(note.get());
        if (!r || !TranslateId(e->id, 3, r->deviceId, sizeof r->deviceId))
            return;
        r->reportKind = e->subType == 101 ? 1 : 2;
        if (e->subType == 103)
            r->reportState = 2;
        r->reportValue = value;
        r->eventTime = e->time;
        Notify(note.get());
    } else if (e->devtype == 4 && e->subType == 5) {
        qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_POWER_GRID_REPORT);
        PowerGridReportMsg* r = RecordOf<PowerGridReportMsg>(note.get());
        if (!r)
            return;
        Copy(r->deviceId, e->id);
        r->reportValue = int32_t(e->subType);
        Copy(r->reportText, e->message);
        Notify(note.get());
    } else if (e->devtype == 4 && (e->subType == 6 || e->subType == 7)) {
        qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_PEC_DEVICE_STATUS);
        PecDevStatusNotifyMsg* r = RecordOf<PecDevStatusNotifyMsg>(note.get());
        if (!r)
            return;
        Copy(r->deviceId, e->id);
        r->devStatus = int32_t(e->subType) * 256;
        Notify(note.get());
    }
}

} // namespace Pavo
