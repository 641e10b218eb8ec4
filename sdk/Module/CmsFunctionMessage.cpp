// Function messages of the central server ("cuFunMessage", operation 47):
// one server request whose "code" says what happened. The message is looked
// up by code in the handler table; it is never answered to the server. This
// file also serves the codes that become plain notifications, media
// exceptions and server registrations.
#include "sdk/Module/CMSClientMdl.h"
#include "protocol/CFLFunctionCodes.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/ServerMgrMdl.h"
#include "protocol/messages/CFLCUMessage.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include <cstdlib>

namespace Pavo {

namespace {

int OnFunctionMessage(CMSClientMdl& m, CFLMessage* request, const char*, int)
{
    const CFLCUMessageRequest* message = dynamic_cast<const CFLCUMessageRequest*>(request);
    if (!message) {
        QBX_TRACE("sdk", "[PXK] CMSClientMdl: function message without its fields dropped");
        return 0;
    }
    int code = message->code;
    CmsFunctionFn fn = CmsHandlerTable::Instance().FindFunction(code);
    if (!fn) {
        QBX_TRACE("sdk", "[PXK] CMSClientMdl: function message code[%d] ignored", code);
        return 0;
    }
    int ret = fn(m, *message);
    if (ret != 0)
        QBX_TRACE("sdk", "[PXK] CMSClientMdl: function message code[%d] handled with %d", code, ret);
    return 0;
}

// A new envelope of cmd with its record of type R; null record when it cannot be made.
template <class R>
R* NewRecord(int cmd, qbx::DRef<PavoMessage>& msg)
{
    msg = PavoMessage::Create(cmd);
    return RecordOf<R>(msg.get());
}

int ToTransit(CMSClientMdl& m, PavoMessage* msg)
{
    PavoEntityImpl* entity = m.GetEntity();
    PavoModule* transit = entity ? entity->GetServerModule(PAVO_MDL_TRANSIT) : nullptr;
    return transit ? msg->SendTo(nullptr, transit, true) : -1;
}

int Notify(CMSClientMdl& m, qbx::DRef<PavoMessage>& msg)
{
    return m.NotifyCallback(msg.get());
}

// --- media exceptions, to the media transit module ---

int OnVideoException(CMSClientMdl& m, const CFLCUMessageRequest& f)
{
    qbx::DRef<PavoMessage> msg;
    VideoExpctionMsg* r = NewRecord<VideoExpctionMsg>(PAVO_CMD_VIDEO_EXPCTION, msg);
    if (!r)
        return -1;
    if (f.code == FUN_VIDEO_EXCEPTION) {
        r->nExceptionType = 0;
        qbx::DStr::strcpy_x(r->szMediaUrl, sizeof r->szMediaUrl, f.msg1);
    } else {
        r->nExceptionType = 1;
        r->nSessionId = int32_t(f.param1);
    }
    return ToTransit(m, msg.get());
}

int OnStreamShareException(CMSClientMdl& m, const CFLCUMessageRequest& f)
{
    qbx::DRef<PavoMessage> msg;
    SSExpctionMsg* r = NewRecord<SSExpctionMsg>(PAVO_CMD_SS_EXPCTION, msg);
    if (!r)
        return -1;
    qbx::DStr::strcpy_x(r->szMediaUrl, sizeof r->szMediaUrl, f.msg1);
    return ToTransit(m, msg.get());
}

int OnTalkException(CMSClientMdl& m, const CFLCUMessageRequest& f)
{
    qbx::DRef<PavoMessage> msg;
    TalkExpctionMsg* r = NewRecord<TalkExpctionMsg>(PAVO_CMD_TALK_EXPCTION, msg);
    if (!r)
        return -1;
    r->nExceptionType = 1;
    r->nSessionId = int32_t(f.param1);
    return ToTransit(m, msg.get());
}

// --- notifications to the callback module ---

int SendDeviceStatus(CMSClientMdl& m, const char* device, int status)
{
    qbx::DRef<PavoMessage> msg;
    DevStatusNotifyMsg* r = NewRecord<DevStatusNotifyMsg>(PAVO_CMD_DEV_STATUS_NOTIFY, msg);
    if (!r)
        return -1;
    qbx::DStr::strcpy_x(r->szDeviceId, sizeof r->szDeviceId, device);
    r->nStatus = uint8_t(status);
    return Notify(m, msg);
}

int OnDecoderStatus(CMSClientMdl& m, const CFLCUMessageRequest& f)
{
    int status = int(uint8_t(f.param2));
    QBX_INFO("sdk", "cms report decoder(%s) status: %d", f.msg1, status);
    return SendDeviceStatus(m, f.msg1, status);
}

int OnUserDateChange(CMSClientMdl& m, const CFLCUMessageRequest& f)
{
    qbx::DRef<PavoMessage> msg;
    UserDateChangeMsg* r = NewRecord<UserDateChangeMsg>(PAVO_CMD_USER_DATE_CHANGE, msg);
    if (!r)
        return -1;
    r->dateParam1 = int64_t(f.param1);
    r->dateParam2 = int64_t(f.param2);
    qbx::DStr::strcpy_x(r->dateText1, sizeof r->dateText1, f.msg1);
    qbx::DStr::strcpy_x(r->dateText2, sizeof r->dateText2, f.msg2);
    return Notify(m, msg);
}

template <int Cmd>
int OnBareNotice(CMSClientMdl& m, const CFLCUMessageRequest&)
{
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(Cmd);
    return msg ? Notify(m, msg) : -1;
}

int OnFtpServerChange(CMSClientMdl& m, const CFLCUMessageRequest& f)
{
    qbx::DRef<PavoMessage> msg;
    FtpServerInfoMsg* r = NewRecord<FtpServerInfoMsg>(PAVO_CMD_FTP_SERVER_INFO, msg);
    if (!r)
        return -1;
    r->nOperation = f.code == FUN_FTP_PICTURE_CHANGE_2 ? 2 : 1;
    return m.PostToSelf(msg.get(), nullptr);
}

int OnGroupChange(CMSClientMdl& m, const CFLCUMessageRequest& f)
{
    qbx::DRef<PavoMessage> msg;
    TolvaTGroupChangedMsg* r = NewRecord<TolvaTGroupChangedMsg>(PAVO_CMD_TOLVA_TGROUP_CHANGED, msg);
    if (!r)
        return -1;
    r->changeKind = f.code == FUN_GROUP_CHANGE_3 ? 3 : f.code == FUN_GROUP_CHANGE_5 ? 5 : 9;
    qbx::DStr::strcpy_x(r->changeText, sizeof r->changeText, f.msg1);
    return Notify(m, msg);
}

int LinkKindOf(int code)
{
    switch (code) {
    case FUN_LINK_KIND_1_A:
    case FUN_LINK_KIND_1_B:
    case FUN_LINK_KIND_1_C:
    case FUN_LINK_KIND_1_D:
    case FUN_LINK_KIND_1_E:
    case FUN_LINK_KIND_1_F: return 1;
    case FUN_LINK_KIND_2_A:
    case FUN_LINK_KIND_2_B:
    case FUN_LINK_KIND_2_C:
    case FUN_LINK_KIND_2_D:
    case FUN_LINK_KIND_2_E:
    case FUN_LINK_KIND_2_F: return 2;
    case FUN_LINK_KIND_3_A:
    case FUN_LINK_KIND_3_B:
    case FUN_LINK_KIND_3_C:
    case FUN_LINK_KIND_3_D:
    case FUN_LINK_KIND_3_E:
    case FUN_LINK_KIND_3_F: return 3;
    default: return 4;
    }
}

int OnLinkedResource(CMSClientMdl& m, const CFLCUMessageRequest& f)
{
    qbx::DRef<PavoMessage> msg;
    LinkResNotifyMsg* r = NewRecord<LinkResNotifyMsg>(PAVO_CMD_LINK_RES_NOTIFY, msg);
    if (!r)
        return -1;
    r->linkKind = LinkKindOf(f.code);
    if (r->linkKind != 4)
        qbx::DStr::strcpy_x(r->linkText, sizeof r->linkText, f.msg1);
    return Notify(m, msg);
}

int OnUserState(CMSClientMdl& m, const CFLCUMessageRequest& f)
{
    qbx::DRef<PavoMessage> msg;
    UserStateNotifyMsg* r = NewRecord<UserStateNotifyMsg>(PAVO_CMD_USER_STATE_NOTIFY, msg);
    if (!r)
        return -1;
    r->userId = int32_t(f.param1);
    if (f.code == FUN_CU_USER_LOGIN) {
        r->userState = 1;
        QBX_INFO("sdk", "[PXK] OnMessageRequest CU_USER_LOGIN nUserId[%d] nState[%d] cmd[%d]", r->userId, r->userState,
                 r->nCmd);
    } else {
        r->userState = 2;
        QBX_INFO("sdk", "[PXK] OnMessageRequest CU_USER_LOGOUT nUserId[%d] nState[%d] cmd[%d]", r->userId, r->userState,
                 r->nCmd);
    }
    return Notify(m, msg);
}

int OnCustomerChange(CMSClientMdl& m, const CFLCUMessageRequest& f)
{
    if (f.msg1[0] == '\0') {
        QBX_INFO("sdk", "OnMessageRequest code[%d] pRequest->_strMsg1 is empty", int(f.code));
        return 0;
    }
    qbx::DRef<PavoMessage> msg;
    CustomerInfoMsgEx* r = NewRecord<CustomerInfoMsgEx>(PAVO_CMD_CUSTOMER_INFO_EX, msg);
    if (!r)
        return -1;
    qbx::DStr::strcpy_x(r->szCustomerCode, sizeof r->szCustomerCode, f.msg1);
    PavoEntityImpl* entity = m.GetEntity();
    PavoModule* callback = entity ? entity->GetCallbackModule() : nullptr;
    return callback ? m.PostToSelf(msg.get(), callback) : -1;
}

int OnCustomerDeleted(CMSClientMdl& m, const CFLCUMessageRequest& f)
{
    if (f.msg1[0] == '\0') {
        QBX_INFO("sdk", "OnMessageRequest DEL_CUSTOMER_INFO pRequest->_strMsg1 is empty");
        return 0;
    }
    qbx::DRef<PavoMessage> msg;
    CustomerInfoNotifyMsg* r = NewRecord<CustomerInfoNotifyMsg>(PAVO_CMD_CUSTOMER_INFO_NOTIFY, msg);
    if (!r)
        return -1;
    qbx::DStr::strcpy_x(r->szText, sizeof r->szText, f.msg1);
    return Notify(m, msg);
}

int OnServiceTimeOut(CMSClientMdl& m, const CFLCUMessageRequest& f)
{
    qbx::DRef<PavoMessage> msg;
    ServiceTimeOutNotifyMsg* r = NewRecord<ServiceTimeOutNotifyMsg>(PAVO_CMD_SERVICE_TIME_OUT_NOTIFY, msg);
    if (!r)
        return -1;
    r->nValue1 = int32_t(f.param1);
    r->nValue2 = int32_t(f.param2);
    qbx::DStr::strcpy_x(r->szText1, sizeof r->szText1, f.msg1);
    qbx::DStr::strcpy_x(r->szText2, sizeof r->szText2, f.msg2);
    return Notify(m, msg);
}

int OnAlarmReDealTime(CMSClientMdl& m, const CFLCUMessageRequest& f)
{
    qbx::DRef<PavoMessage> msg;
    GetAlarmReDealTimeMsg* r = NewRecord<GetAlarmReDealTimeMsg>(PAVO_CMD_GET_ALARM_RE_DEAL_TIME, msg);
    if (!r)
        return -1;
    r->nReDealTime = atoi(f.msg1);
    return Notify(m, msg);
}

int OnMaxPlayWindows(CMSClientMdl& m, const CFLCUMessageRequest& f)
{
    qbx::DRef<PavoMessage> msg;
    SetMaxPlayWndNumMsg* r = NewRecord<SetMaxPlayWndNumMsg>(PAVO_CMD_SET_MAX_PLAY_WND_NUM, msg);
    if (!r)
        return -1;
    r->maxPlayWnd = int32_t(f.param1);
    return Notify(m, msg);
}

int OnCustomCase(CMSClientMdl& m, const CFLCUMessageRequest& f)
{
    qbx::DRef<PavoMessage> msg;
    CustomCaseNotifyMsg* r = NewRecord<CustomCaseNotifyMsg>(PAVO_CMD_CUSTOM_CASE_NOTIFY, msg);
    if (!r)
        return -1;
    qbx::DStr::strcpy_x(r->caseText, sizeof r->caseText, f.msg1);
    QBX_INFO("sdk", "CustomCaseNotifyMsg notifymsg[%s]", r->caseText);
    return Notify(m, msg);
}

// --- server registration ---

int OnServerRegistered(CMSClientMdl& m, const CFLCUMessageRequest& f)
{
    if ((f.param1 >> 32) != 0)
        return 0;
    int type = int(f.param1);
    PavoEntityImpl* entity = m.GetEntity();
    if (!entity)
        return -1;
    switch (type) {
    case ServerMgrMdl::kServerTypeDms:
    case ServerMgrMdl::kServerTypePes:
    case ServerMgrMdl::kServerTypeAds: m.PostServerList(type, entity->GetServerModule(PAVO_MDL_SERVER_MGR)); return 0;
    case ServerMgrMdl::kServerTypeScs: m.PostServerList(type, entity->GetServerModule(PAVO_MDL_SCS)); return 0;
    case ServerMgrMdl::kServerTypeSnvd: {
        int status = int(uint32_t(f.param2));
        QBX_INFO("sdk", "[PXK] code[%s],status[%d]\n", f.msg1, status);
        Zqo::DGroupParser* org = m.Parser(2);
        Zqo::DeviceInfo info;
        if (!org || org->GetDeviceInfo(&info, f.msg1) != 0)
            return 0;
        QBX_INFO("sdk", "cms report snvd(%s) status: %d", f.msg1, int(uint8_t(status)));
        return SendDeviceStatus(m, f.msg1, status);
    }
    default: return 0;
    }
}

} // namespace

void RegisterCmsFunctionMessageGroup(CmsHandlerTable& t)
{
    t.AddNotify(OP_cuFunMessage, &OnFunctionMessage);
    t.AddFunction(FUN_VIDEO_EXCEPTION, &OnVideoException);
    t.AddFunction(FUN_VIDEO_EXCEPTION_STATE_1, &OnVideoException);
    t.AddFunction(FUN_STREAM_SHARE_EXCEPTION, &OnStreamShareException);
    t.AddFunction(FUN_TALK_EXCEPTION, &OnTalkException);
    t.AddFunction(FUN_DECODER_STATUS, &OnDecoderStatus);
    t.AddFunction(FUN_USER_DATE_CHANGE, &OnUserDateChange);
    t.AddFunction(FUN_AREA_CHANGE, &OnBareNotice<PAVO_CMD_NOTIFY_AREA_CHANGE>);
    t.AddFunction(FUN_AREA_CHANGE_2, &OnBareNotice<PAVO_CMD_NOTIFY_AREA_CHANGE>);
    t.AddFunction(FUN_RELATION_CHANGE, &OnBareNotice<PAVO_CMD_NOTIFY_RELATION_CHANGE>);
    t.AddFunction(FUN_SERVER_REGISTERED, &OnServerRegistered);
    t.AddFunction(FUN_SERVER_REGISTERED_2, &OnServerRegistered);
    t.AddFunction(FUN_FTP_PICTURE_CHANGE_2, &OnFtpServerChange);
    t.AddFunction(FUN_FTP_PICTURE_CHANGE_1, &OnFtpServerChange);
    for (int code : {FUN_GROUP_CHANGE_3, FUN_GROUP_CHANGE_5, FUN_GROUP_CHANGE_9})
        t.AddFunction(code, &OnGroupChange);
    for (int code : {FUN_LINK_KIND_1_A, FUN_LINK_KIND_2_A, FUN_LINK_KIND_3_A, FUN_LINK_KIND_1_B, FUN_LINK_KIND_2_B,
                     FUN_LINK_KIND_3_B, FUN_LINK_KIND_1_C, FUN_LINK_KIND_2_C, FUN_LINK_KIND_3_C, FUN_LINK_KIND_4,
                     FUN_LINK_KIND_1_D, FUN_LINK_KIND_2_D, FUN_LINK_KIND_3_D, FUN_LINK_KIND_1_E, FUN_LINK_KIND_2_E,
                     FUN_LINK_KIND_3_E, FUN_LINK_KIND_1_F, FUN_LINK_KIND_2_F, FUN_LINK_KIND_3_F})
        t.AddFunction(code, &OnLinkedResource);
    t.AddFunction(FUN_CU_USER_LOGIN, &OnUserState);
    t.AddFunction(FUN_CU_USER_LOGOUT, &OnUserState);
    t.AddFunction(FUN_CUSTOMER_INFO_CHANGE, &OnCustomerChange);
    t.AddFunction(FUN_CUSTOMER_INFO_CHANGE_2, &OnCustomerChange);
    t.AddFunction(FUN_DEL_CUSTOMER_INFO, &OnCustomerDeleted);
    t.AddFunction(FUN_SERVICE_TIME_OUT, &OnServiceTimeOut);
    t.AddFunction(FUN_UPDATE_SLEEP, &OnBareNotice<PAVO_CMD_UPDATA_SLEEP>);
    t.AddFunction(FUN_ALARM_RE_DEAL_TIME, &OnAlarmReDealTime);
    t.AddFunction(FUN_MAX_PLAY_WINDOWS, &OnMaxPlayWindows);
    t.AddFunction(FUN_CUSTOM_CASE, &OnCustomCase);
}

} // namespace Pavo
