// Alarm-host customer requests of the central server client: channel alarm
// types, customer and contact information (two stages on one request), the
// devices of a video alarm host, defended and online customers, and the
// alarm re-deal time.
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsMediaKit.h"
#include "protocol/messages/CFLCUGeneralMessage.h"
#include "protocol/messages/CuMessage.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecordsDevice.h"
#include "sdk/Src/PavoRet.h"
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace Pavo {

namespace {

const int kOnlineFlagDefault = -1;

std::string TextOf(const char* body, int length)
{
    return length > 0 ? std::string(body, size_t(length)) : std::string();
}

int HandleChnAlarmTypes(CMSClientMdl& m, PavoMessage* msg)
{
    if (!RecordOf<ChnAlarmTypeQueryMsg>(msg))
        return PAVO_RET_MSG_INVALID_CMD;
    CmsKv kv;
    kv.text("useless", "");
    return CmsSendKv(m, OP_CU_ChnAlarmTypeQuery, kv, msg);
}

int OnChnAlarmTypesAnswer(CMSClientMdl&, CFLMessage*, const char* body, int length, PavoMessage* parked)
{
    if (ChnAlarmTypeQueryMsg* record = RecordOf<ChnAlarmTypeQueryMsg>(parked))
        record->strAnswer = TextOf(body, length);
    parked->Reply(0);
    return 0;
}

// Stage 0 asks for the customer, stage 1 for its contact.
int HandleCustomer(CMSClientMdl& m, PavoMessage* msg)
{
    CustomerInfoMsgEx* record = RecordOf<CustomerInfoMsgEx>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    bool contact = record->nContactFlag == 1;
    CmsKv kv;
    kv.text("id", CuFamily::textOf(record->szUserId, sizeof record->szUserId))
        .text(contact ? "customerId" : "customerCode",
              CuFamily::textOf(record->szCustomerCode, sizeof record->szCustomerCode))
        .u32("userId", m.GetUserId());
    return CmsSendKv(m, contact ? OP_CU_QueryContact : OP_CU_QueryCustomer, kv, msg);
}

int OnCustomerAnswer(CMSClientMdl& m, CFLMessage*, const char* body, int length, PavoMessage* parked)
{
    CustomerInfoMsgEx* record = RecordOf<CustomerInfoMsgEx>(parked);
    if (!record) {
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return 0;
    }
    if (length > 0)
        record->strAnswer1 = TextOf(body, length);
    record->nContactFlag = 1;
    // The second stage goes round this module again; its answer goes to the callback module.
    PavoEntityImpl* entity = m.GetEntity();
    parked->SendTo(entity ? entity->GetCallbackModule() : nullptr, &m, true);
    return 0;
}

int OnContactAnswer(CMSClientMdl& m, CFLMessage*, const char* body, int length, PavoMessage* parked)
{
    CustomerInfoMsgEx* record = RecordOf<CustomerInfoMsgEx>(parked);
    if (!record) {
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return 0;
    }
    if (strcmp(record->szUserId, "-1") == 0) {
        record->strAnswer2 = TextOf(body, length);
        parked->Reply(0);
        return 0;
    }
    // A named contact: the caller learns the result from a notification only.
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_CUSTOMER_INFO_NOTIFY);
    CustomerInfoNotifyMsg* info = RecordOf<CustomerInfoNotifyMsg>(note.get());
    if (info) {
        info->nSequence = m.NewSequence();
        qbx::DStr::strcpy_x(info->szText, sizeof info->szText, record->szCustomerCode);
        info->strText1 = record->strAnswer1;
        info->strText2 = TextOf(body, length);
        info->nKind = PAVO_KIND_NOTIFY;
        m.NotifyCallback(note.get());
    }
    parked->ClearRoute();
    return 0;
}

int HandleAlarmHostDevices(CMSClientMdl& m, PavoMessage* msg)
{
    VideoAlarmHostMsg* record = RecordOf<VideoAlarmHostMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    std::string id = CuFamily::textOf(record->szUserId, sizeof record->szUserId);
    CmsKv kv;
    kv.text("id", id.empty() ? std::string("-1") : id)
        .text("deviceId", CuFamily::textOf(record->szDeviceId, sizeof record->szDeviceId))
        .u32("userId", m.GetUserId());
    return CmsSendKv(m, OP_CU_QueryVideoAlarmDevice, kv, msg);
}

template <class R>
int OnTextAnswer(CMSClientMdl&, CFLMessage*, const char* body, int length, PavoMessage* parked)
{
    R* record = RecordOf<R>(parked);
    if (record && length > 0)
        record->strAnswer = TextOf(body, length);
    parked->Reply(0);
    return 0;
}

int SendCustomerQuery(CMSClientMdl& m, PavoMessage* msg, const CustomerQueryFields& q, uint32_t op, const char* flagKey,
                      int32_t flag)
{
    CmsKv kv;
    kv.i32(flagKey, flag)
        .text("orgCode", CuFamily::textOf(q.szOrgCode, sizeof q.szOrgCode))
        .text("customerCode", CuFamily::textOf(q.szCustomerCode, sizeof q.szCustomerCode))
        .i32("customerType", q.nCustomerType)
        .i64("beginTime", q.nBeginTime)
        .i64("endTime", q.nEndTime)
        .i32("beginIndex", q.nBeginIndex)
        .i32("endIndex", q.nEndIndex)
        .u32("userId", m.GetUserId());
    return CmsSendKv(m, op, kv, msg);
}

int HandleDefendCustomers(CMSClientMdl& m, PavoMessage* msg)
{
    DefendCustomerInfoMsg* record = RecordOf<DefendCustomerInfoMsg>(msg);
    return record ? SendCustomerQuery(m, msg, *record, OP_CU_QueryDefendCustomer, "defendFlag", record->nFlag)
                  : PAVO_RET_MSG_INVALID_CMD;
}

int HandleOnlineCustomers(CMSClientMdl& m, PavoMessage* msg)
{
    OnlineCustomerInfoMsg* record = RecordOf<OnlineCustomerInfoMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    // A flag of 2 is not copied: the class default goes.
    int32_t flag = record->nFlag == 2 ? kOnlineFlagDefault : record->nFlag;
    return SendCustomerQuery(m, msg, *record, OP_CU_QueryOnlineCustomer, "onlinFlag", flag);
}

int HandleReDealTime(CMSClientMdl& m, PavoMessage* msg)
{
    if (!RecordOf<GetAlarmReDealTimeMsg>(msg))
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUGeneralMessageRequest* req = new (std::nothrow) CFLCUGeneralMessageRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    qbx::DStr::strcpy_x(req->_strMsg1, sizeof req->_strMsg1, "frozdu");
    return m.SendRequest(req, msg, m.NewSequence());
}

int OnReDealTimeAnswer(CMSClientMdl&, CFLMessage* answer, const char*, int, PavoMessage* parked)
{
    GetAlarmReDealTimeMsg* record = RecordOf<GetAlarmReDealTimeMsg>(parked);
    CFLCUGeneralMessageResponse* general = dynamic_cast<CFLCUGeneralMessageResponse*>(answer);
    if (record && general && general->_strMsg1[0])
        record->nReDealTime = int32_t(strtol(general->_strMsg1, nullptr, 10));
    parked->Reply(0);
    return 0;
}

} // namespace

void RegisterCmsCustomerGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_CHN_ALARM_TYPE_QUERY, &HandleChnAlarmTypes);
    t.AddRequest(PAVO_CMD_CUSTOMER_INFO_EX, &HandleCustomer);
    t.AddRequest(PAVO_CMD_VIDEO_ALARM_HOST, &HandleAlarmHostDevices);
    t.AddRequest(PAVO_CMD_DEFEND_CUSTOMER_INFO, &HandleDefendCustomers);
    t.AddRequest(PAVO_CMD_ONLINE_CUSTOMER_INFO, &HandleOnlineCustomers);
    t.AddRequest(PAVO_CMD_GET_ALARM_RE_DEAL_TIME, &HandleReDealTime);
    t.AddAnswer(OP_CU_ChnAlarmTypeQuery, &OnChnAlarmTypesAnswer);
    t.AddAnswer(OP_CU_QueryCustomer, &OnCustomerAnswer);
    t.AddAnswer(OP_CU_QueryContact, &OnContactAnswer);
    t.AddAnswer(OP_CU_QueryVideoAlarmDevice, &OnTextAnswer<VideoAlarmHostMsg>);
    t.AddAnswer(OP_CU_QueryDefendCustomer, &OnTextAnswer<DefendCustomerInfoMsg>);
    t.AddAnswer(OP_CU_QueryOnlineCustomer, &OnTextAnswer<OnlineCustomerInfoMsg>);
    t.AddAnswer(OP_CU_GeneralMessage, &OnReDealTimeAnswer, PAVO_CMD_GET_ALARM_RE_DEAL_TIME);
}

} // namespace Pavo
