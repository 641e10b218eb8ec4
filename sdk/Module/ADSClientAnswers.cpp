// What the alarm server sends: the answers to the module's requests, matched
// to their parked SDK messages, and its own requests (alarm reports,
// transferred alarms, alarms handled elsewhere and traffic violations).
#include "sdk/Module/ADSAlarmTypes.h"
#include "sdk/Module/ADSClientMdl.h"
#include "sdk/Module/CmsRecordOf.h"
#include "protocol/CFLFunctionCodes.h"
#include "protocol/CFLMessage.h"
#include "protocol/CFLMessageResponse.h"
#include "protocol/messages/CFLCUMessage.h"
#include "protocol/messages/CFLCUQueryAlarmCount.h"
#include "protocol/messages/CFLCUQueryAlarmEx.h"
#include "protocol/messages/CFLCUQueryAllAlarm.h"
#include "protocol/messages/CFLCUQueryDoorInAndOut.h"
#include "protocol/messages/CFLOption.h"
#include "protocol/messages/CFLPeccancyAlarm.h"
#include "protocol/messages/CFLReportAlarm.h"
#include "protocol/messages/CFLTransferAlarm.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "qbx/DXml.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>

namespace Pavo {

namespace {

using AdsTypes::CopyTo;

const int kPatrolAlarmType = 2702;
const size_t kDealTextLimit = 3072;
const size_t kAlarmRecordSize = 4776;
const size_t kTypeAlarmRecordSize = 4544;
const size_t kExAlarmSlotSize = 5096;
const size_t kAllAlarmRecordSize = 4784;
const size_t kZhAlarmRecordSize = 5624;

// Results of failed alarm queries and transfers.
const int SERVER_RET_CMS_ERR_QUERY_ALARM_FAILED = PAVO_RET_SERVER_BASE + 556;
const int kTransferRefused421 = 1004728;
const int kTransferRefused436 = 1004729;
const int kTransferRefused428 = 1004730;

// Whole records of size bytes from the body into out; their count.
int32_t CopyRecords(std::vector<unsigned char>& out, const char* body, int length, size_t size)
{
    size_t count = length > 0 ? size_t(length) / size : 0;
    out.assign(reinterpret_cast<const unsigned char*>(body),
               reinterpret_cast<const unsigned char*>(body) + count * size);
    return int32_t(count);
}

// A decimal attribute read whole; 0 when it is missing or not a number.
int64_t Number(const qbx::pugi::xml_node& e, const char* name)
{
    const char* text = e.attribute(name).value();
    char* end = nullptr;
    long long v = strtoll(text, &end, 10);
    return end && end != text && *end == '\0' ? int64_t(v) : 0;
}

bool IsDealMessage(CFLMessage* message)
{
    if (message->operation() != OP_cuFunMessage)
        return false;
    CFLCUMessageRequest* request = dynamic_cast<CFLCUMessageRequest*>(message);
    CFLCUMessageResponse* answer = dynamic_cast<CFLCUMessageResponse*>(message);
    return (request && request->code == FUN_ALARM_DEAL) || (answer && answer->code == FUN_ALARM_DEAL);
}

const char* DealText(CFLMessage* message)
{
    CFLCUMessageRequest* request = dynamic_cast<CFLCUMessageRequest*>(message);
    if (request)
        return request->msg1;
    CFLCUMessageResponse* answer = dynamic_cast<CFLCUMessageResponse*>(message);
    return answer ? answer->msg1 : "";
}

// The fields an alarm report and a transferred alarm share.
void FillAlarm(ADSReportAlarmMsg& r, const CuAlarmReportFields& a, const std::string& source)
{
    CopyTo(r.szSourceId, source.c_str());
    CopyTo(r.szDeviceName, a.DeviceName.c_str());
    CopyTo(r.szChannelName, a.ChannelName.c_str());
    CopyTo(r.szCoding, a.Coding.c_str());
    CopyTo(r.szMessage, a.Message.c_str());
    CopyTo(r.szAlarmId, a.AlarmID.c_str());
    r.nAlarmType = int32_t(a.Type);
    r.nStatus = int32_t(a.Status);
    r.nAlarmTime = a.Time;
    r.nDeviceType = int32_t(a.DeviceType);
    r.nLevel = int32_t(a.AlarmLevel);
    r.nChannelAlarmType = int32_t(a.channelAlarmType);
    if (!a.Message.empty() && r.nAlarmType >= 109 && r.nAlarmType <= 113) {
        int first = -1, second = -1;
        if (sscanf(a.Message.c_str(), "%d-%d", &first, &second) == 2) {
            r.nExtraSecond = first;
            r.nExtraFirst = second;
        }
    }
}

} // namespace

void ADSClientMdl::OnSessionMessage(ADSClientSession* session, CFLMessage* message, const char* body, int bodyLength)
{
    HandlePduDataNotify(session, message, body, bodyLength);
}

int ADSClientMdl::FailureResult(int operation, int status)
{
    switch (operation) {
    case OP_cuAlarmUpdate:
        QBX_ERROR("sdk", "[PXK] ADSClientMdl::HandlePduDataNotify(), CFL_CU_ALARM_UPDATE fail[%d]", status);
        return PAVO_RET_ADSCOMFIRM_FAIL;
    case OP_cuQueryAlarm:
    case OP_cuQueryAlarmCount: return SERVER_RET_CMS_ERR_QUERY_ALARM_FAILED;
    case OP_cuTransferAlarm:
        QBX_ERROR("sdk", "[PXK] ADSClientMdl::HandlePduDataNotify(), CFL_TRANSFER_ALARM fail[%d]", status);
        return status == 421   ? kTransferRefused421
               : status == 436 ? kTransferRefused436
               : status == 428 ? kTransferRefused428
                               : PAVO_RET_ALARM_TRANSFER_FAILED;
    default: return 0;
    }
}

int ADSClientMdl::HandlePduDataNotify(ADSClientSession* session, CFLMessage* message, const char* body, int bodyLength)
{
    if (!message)
        return -1;
    if (message->messageType() == CFL_MESSAGE_REQUEST) {
        switch (message->operation()) {
        case OP_ReportAlarm: OnAlarmReportRequest(message, body, bodyLength); break;
        case OP_cuTransferAlarm: OnTransferAlarmRequest(message, body, bodyLength); break;
        case OP_peccancyAlarm: OnPeccancyAlarmRequest(message); break;
        case OP_cuOption: OnPatrolReport(message); break;
        default:
            if (IsDealMessage(message))
                OnAlarmDealMessage(DealText(message));
            break;
        }
        return 0;
    }
    if (message->operation() == OP_cuHeartbeat)
        return 0;
    CFLMessageResponse* answer = dynamic_cast<CFLMessageResponse*>(message);
    qbx::DRef<PavoMessage> parked;
    if (!answer || PopWaitingMsg(int(message->sequence()), parked, session ? session->ParkKey() : 0) != 0)
        return -1;
    int status = answer->statusCode();
    if (status < 200 || status > 299) {
        parked->Reply(FailureResult(int(message->operation()), status));
        return 0;
    }
    if (message->operation() == OP_Login) {
        OnLoginAdsResponse(message, parked.get());
        return 0;
    }
    if (IsDealMessage(message)) {
        // Told to the callbacks; the parked message itself stays unanswered.
        OnAlarmDealMessage(DealText(message));
        return 0;
    }
    OnResult(answer, parked.get(), body, bodyLength);
    parked->Reply(0);
    return 0;
}

void ADSClientMdl::OnResult(CFLMessageResponse* answer, PavoMessage* parked, const char* body, int bodyLength)
{
    switch (answer->operation()) {
    case OP_cuQueryAlarm: {
        QueryAlarmMsg* r = RecordOf<QueryAlarmMsg>(parked);
        if (!r || bodyLength <= 0)
            break;
        int type = r->stCondition.nAlarmType;
        if (type >= 201 && type <= 299)
            r->nRecordCount = CopyRecords(r->pTypeRecords, body, bodyLength, kTypeAlarmRecordSize);
        else
            r->nRecordCount = CopyRecords(r->pRecords, body, bodyLength, kAlarmRecordSize);
        break;
    }
    case OP_cuQueryAlarmCount: {
        QueryAlarmCountMsg* r = RecordOf<QueryAlarmCountMsg>(parked);
        CFLCUQueryAlarmCountResponse* a = dynamic_cast<CFLCUQueryAlarmCountResponse*>(answer);
        if (!r || !a)
            break;
        r->nTotal = a->count;
        if (r->stCondition.bDetail)
            for (size_t i = 0; i < a->planNames.size() && i < 7; ++i)
                r->nItemCount[i] = int32_t(strtol(a->planNames[i].c_str(), nullptr, 10));
        break;
    }
    case OP_cuQueryAlarmEx: {
        QueryAlarmMsg* r = RecordOf<QueryAlarmMsg>(parked);
        CFLCUQueryAlarmExResponse list;
        if (!r || list.unpackRecords(body, bodyLength) != 0)
            break;
        r->pExRecords.assign(list.records.size() * kExAlarmSlotSize, 0);
        for (size_t i = 0; i < list.records.size(); ++i) {
            const std::string& block = list.records[i];
            memcpy(&r->pExRecords[i * kExAlarmSlotSize], block.data(), std::min(block.size(), kExAlarmSlotSize));
        }
        r->nRecordCount = int32_t(list.records.size());
        break;
    }
    case OP_CU_QueryAllAlarm: {
        TodayVideoAlarmMsg* r = RecordOf<TodayVideoAlarmMsg>(parked);
        if (r)
            r->nRecordCount = CopyRecords(r->pRecords, body, bodyLength, kAllAlarmRecordSize);
        break;
    }
    case OP_CU_QueryAllAlarmCount: {
        VideoAlarmCountMsg* r = RecordOf<VideoAlarmCountMsg>(parked);
        CFLCUQueryAllAlarmCountResponse* a = dynamic_cast<CFLCUQueryAllAlarmCountResponse*>(answer);
        if (r && a)
            r->nAnswerCount = a->count;
        break;
    }
    case OP_QueryDoorInAndOut: {
        QueryDoorInAndOutMsg* r = RecordOf<QueryDoorInAndOutMsg>(parked);
        CFLCUQueryDoorInAndOutResponse* a = dynamic_cast<CFLCUQueryDoorInAndOutResponse*>(answer);
        if (r && a) {
            r->nInCount = a->inDoorCount;
            r->nOutCount = a->outDoorCount;
        }
        break;
    }
    case OP_cuOption: {
        QueryZhAlarmMsg* r = RecordOf<QueryZhAlarmMsg>(parked);
        if (r && bodyLength > 0)
            r->nRecordCount = CopyRecords(r->pRecords, body, bodyLength, kZhAlarmRecordSize);
        break;
    }
    default: break;
    }
}

void ADSClientMdl::OnLoginAdsResponse(CFLMessage* message, PavoMessage* parked)
{
    QBX_INFO("sdk", "[PXK] login ads server success.");
    ADSLoginMsg* login = RecordOf<ADSLoginMsg>(parked);
    auto it = login ? m_reconnect.find(login->szServerId) : m_reconnect.end();
    if (it == m_reconnect.end())
        return;
    std::string id = it->first;
    qbx::DRef<ADSClientSession> session = it->second;
    m_loggedIn[id] = session;
    StartHBTimer();
    session->SetLoggedIn(true);
    session->SetSessionValue(message->session());
    session->HandleSendEmptyXml();
    PushStatus(id, session->GetServerIp(), 1);
    m_reconnect.erase(id);
    PublishLoggedIn();
}

int ADSClientMdl::OnAlarmReportRequest(CFLMessage* message, const char* body, int bodyLength)
{
    CFLReportAlarmRequest* report = dynamic_cast<CFLReportAlarmRequest*>(message);
    if (!report)
        return -1;
    int ret = report->parseBody(body, bodyLength);
    if (ret != 0) {
        QBX_ERROR("sdk", "[PXK] ADSClientMdl::OnAlarmReportRequest : decode failed! nRet[%d].", ret);
        return -1;
    }
    std::string source;
    Zqo::DGroupParser* org = m_entity ? m_entity->GetGroupParser(2) : nullptr;
    if (!AdsTypes::ResolveSource(org, report->DeviceID, int(report->Channel), int(report->Type), false, source))
        return -1;
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_ADS_REPORT_ALARM);
    ADSReportAlarmMsg* r = RecordOf<ADSReportAlarmMsg>(note.get());
    if (!r)
        return PAVO_RET_ALARMREPORT_NEW_FAILED;
    FillAlarm(*r, *report, source);
    CopyTo(r->szMsgExtra, report->msgExtra.c_str());
    r->nSequence = m_entity ? m_entity->GetSequence() : 0;
    if (!r->data.Set(report->data(), int32_t(report->dataLength())) ||
        !r->picData.Set(report->picData(), int32_t(report->picDataLength()))) {
        QBX_ERROR("sdk", "[PXK] ADSClientMdl::OnAlarmReportRequest : no room for %u data and %u picture bytes",
                  unsigned(report->dataLength()), unsigned(report->picDataLength()));
        return PAVO_RET_ALARMREPORT_NEW_FAILED;
    }
    PushCallback(note.get());
    return 0;
}

int ADSClientMdl::OnTransferAlarmRequest(CFLMessage* message, const char* body, int bodyLength)
{
    CFLTransferAlarmRequest* transfer = dynamic_cast<CFLTransferAlarmRequest*>(message);
    if (!transfer)
        return -1;
    int ret = transfer->parseBody(body, bodyLength);
    if (ret != 0) {
        QBX_ERROR("sdk", "[PXK] ADSClientMdl::OnTransferAlarmRequest : decode failed! nRet[%d].", ret);
        return -1;
    }
    std::string source;
    Zqo::DGroupParser* org = m_entity ? m_entity->GetGroupParser(2) : nullptr;
    if (!AdsTypes::ResolveSource(org, transfer->DeviceID, int(transfer->Channel), int(transfer->Type), true, source))
        return -1;
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_ADS_TRANSFER_ALARM);
    ADSTransferAlarmMsg* r = RecordOf<ADSTransferAlarmMsg>(note.get());
    if (!r)
        return PAVO_RET_ALARMREPORT_NEW_FAILED;
    FillAlarm(*r, *transfer, source);
    r->nHandle = int32_t(transfer->handle);
    CopyTo(r->szCheckMessage, transfer->alarmChkMessage.c_str());
    CopyTo(r->szUserName, transfer->username.c_str());
    r->nSequence = m_entity ? m_entity->GetSequence() : 0;
    if (!r->data.Set(transfer->data().data(), int32_t(transfer->data().size())) ||
        !r->picData.Set(transfer->picData().data(), int32_t(transfer->picData().size()))) {
        QBX_ERROR("sdk", "[PXK] ADSClientMdl::OnTransferAlarmRequest : no room for %u data and %u picture bytes",
                  unsigned(transfer->data().size()), unsigned(transfer->picData().size()));
        return PAVO_RET_ALARMREPORT_NEW_FAILED;
    }
    PushCallback(note.get());
    return 0;
}

void ADSClientMdl::OnPeccancyAlarmRequest(CFLMessage* message)
{
    CFLPeccancyAlarmRequest* p = dynamic_cast<CFLPeccancyAlarmRequest*>(message);
    if (!p)
        return;
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_ADS_PECCANCY_ALARM);
    ADSPeccancyAlarmMsg* r = RecordOf<ADSPeccancyAlarmMsg>(note.get());
    if (!r)
        return;
    CopyTo(r->szDriverId, p->driverId);
    CopyTo(r->szId, p->id);
    CopyTo(r->szMessage, p->message);
    CopyTo(r->szCode, p->code);
    CopyTo(r->szLongitude, p->longitude);
    CopyTo(r->szLatitude, p->latidude);
    CopyTo(r->szDevName, p->devName);
    CopyTo(r->szAlarmId, p->AlarmID);
    r->nAreaId = int32_t(p->areaId);
    r->nAreaType = int32_t(p->areaType);
    r->nCurrentSpeed = int32_t(p->currentSpeed);
    r->nLimitSpeed = int32_t(p->limitSpeed);
    r->nAlarmType = int32_t(p->type);
    r->nAlarmTime = int64_t(p->alarmTime);
    r->nDiffSpeed = int32_t(p->diffSpeed);
    r->nDiffAlarmTime = int32_t(p->diffAlarmTime);
    r->nState = int32_t(p->State);
    r->nChnId = int32_t(p->chnId);
    r->nSequence = m_entity ? m_entity->GetSequence() : 0;
    PushCallback(note.get());
}

void ADSClientMdl::OnPatrolReport(CFLMessage* message)
{
    CFLOptionRequest* option = dynamic_cast<CFLOptionRequest*>(message);
    if (!option)
        return;
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_ADS_REPORT_ALARM);
    ADSReportAlarmMsg* r = RecordOf<ADSReportAlarmMsg>(note.get());
    if (!r)
        return;
    auto number = [option](const char* key) { return int32_t(strtol(option->get(key), nullptr, 10)); };
    r->nAlarmType = kPatrolAlarmType;
    CopyTo(r->szAlarmId, option->get("alarmID"));
    CopyTo(r->szLineName, option->get("lineName"));
    r->nWatchDate = number("watchDate");
    CopyTo(r->szWatchTurn, option->get("watchTurn"));
    r->nPlanBeginTime = number("planBeginTime");
    r->nTurnTime = number("turnTime");
    r->nRealTurnTime = number("RealTurnTime");
    CopyTo(r->szChargePerson, option->get("chargePerson"));
    CopyTo(r->szMessage, option->get("detailInfo"));
    r->nSequence = m_entity ? m_entity->GetSequence() : 0;
    PushCallback(note.get());
}

void ADSClientMdl::OnAlarmDealMessage(const char* text)
{
    // The text is UTF-8 already, which is what the XML reader takes.
    std::string xml(text ? text : "");
    if (xml.size() > kDealTextLimit)
        xml.resize(kDealTextLimit);
    qbx::pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) {
        QBX_ERROR("sdk", "[PXK] ADSClientMdl::OnAlarmDealMessage : text is no XML, dropped.");
        return;
    }
    qbx::pugi::xml_node e =
        doc.find_node([](const qbx::pugi::xml_node& n) { return strcmp(n.name(), "DealMessage") == 0; });
    if (!e)
        return;
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_CONFIRM_ALARM);
    ConfirmAlarmMsg* r = RecordOf<ConfirmAlarmMsg>(note.get());
    if (!r)
        return;
    ConfirmAlarmParam& p = r->stParam;
    CopyTo(p.szAlarmId, e.attribute("alarmId").value());
    p.nDealState = Number(e, "dealWith");
    p.nConfirmTime = Number(e, "confTime");
    p.nAlarmType = int32_t(Number(e, "alarmType"));
    CopyTo(p.szMessage, e.attribute("dealMess").value());
    CopyTo(p.szDealUser, e.attribute("user").value());
    CopyTo(p.szMemo, e.attribute("memo").value());
    CopyTo(p.szDealUser2, e.attribute("user2").value());
    CopyTo(p.szMemo2, e.attribute("memo2").value());
    CopyTo(p.szDealMessage2, e.attribute("dealMess2").value());
    PushCallback(note.get());
}

} // namespace Pavo
