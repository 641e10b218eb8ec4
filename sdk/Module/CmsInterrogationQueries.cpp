// Interrogation lookups of the central server client: the time of an
// interrogation device, persons, notes, labels, user groups, one case, the
// interrogation sequence of a case, the online state broadcast with the
// users online, the rooms of an interrogation login and the note templates.
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsSendNew.h"
#include "sdk/Module/CmsCopyText.h"
#include "sdk/Module/CmsInterrogationQuery.h"
#include "sdk/Module/CmsRecordOf.h"
#include "model/DGroupParser.h"
#include "model/DeviceInfo.h"
#include "protocol/messages/CFLCUDownLoadNote.h"
#include "protocol/messages/CFLCUGetInterrogateLabelInfo.h"
#include "protocol/messages/CFLCUGetInterrogationUserGroups.h"
#include "protocol/messages/CFLCUGetSingleCaseInfo.h"
#include "protocol/messages/CFLCUGetTemplateList.h"
#include "protocol/messages/CFLCUInterrogationSeq.h"
#include "protocol/messages/CFLCULoginInterrogation.h"
#include "protocol/messages/CFLCUNotifyAll.h"
#include "protocol/messages/CFLCUQueryInterrogationPersonInfo.h"
#include "protocol/messages/CFLCUSyncTime.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsPrison.h"
#include "sdk/Src/PavoRet.h"
#include <new>

namespace Pavo {

namespace {

const int kStoreOrg = 2;

int HandleDeviceTime(CMSClientMdl& m, PavoMessage* msg)
{
    SyncTimeMsg* r = RecordOf<SyncTimeMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_INVALID_CMD;
    Zqo::DGroupParser* store = m.Parser(kStoreOrg);
    Zqo::DeviceInfo device;
    if (!store || store->GetDeviceInfo(&device, r->deviceId) != 0)
        return PAVO_RET_UNKNOW_CHANNEL;
    CFLCUSyncTimeRequest* req = new (std::nothrow) CFLCUSyncTimeRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->flag1 = uint32_t(r->flag);
    req->userId = m.GetUserId();
    CmsCopyText(req->devid, r->deviceId);
    CmsCopyText(req->devip, device.strIp.c_str());
    CmsCopyText(req->username, m.GetUserName().c_str());
    return m.SendRequest(req, msg, m.NewSequence());
}

int OnDeviceTimeAnswer(CMSClientMdl&, CFLMessage* answer, const char*, int, PavoMessage* parked)
{
    SyncTimeMsg* r = RecordOf<SyncTimeMsg>(parked);
    CFLCUSyncTimeResponse* time = dynamic_cast<CFLCUSyncTimeResponse*>(answer);
    if (r && time)
        r->time = int32_t(time->time);
    parked->Reply(0);
    return 0;
}

int HandleQueryPersons(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUQueryInterrogationPersonInfoRequest, InterrogationPersonInfoMsg>(
        m, msg, [](auto& req, const auto& r) { FillInterrogationQuery(&req, r); });
}

int HandleDownloadNote(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUDownLoadNoteRequest, DownLoadNoteMsg>(m, msg, [](auto& req, const auto& r) {
        req.m_dbOperator = uint32_t(r.dbOperation);
        req.m_trialSeq = uint32_t(r.trialSequence);
        CmsCopyText(req.m_caseID, r.caseId);
    });
}

template <class Req>
void FillParams(Req* req, const GeneralMessageFields& f)
{
    req->m_iParam1 = uint32_t(f.param1);
    req->m_iParam2 = uint32_t(f.param2);
    CmsCopyText(req->m_strMsg1, f.message1);
    CmsCopyText(req->m_strMsg2, f.message2);
}

int HandleLabels(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUGetInterrogateLabelInfoRequest, GetInterrogateLabelInfoMsg>(
        m, msg, [](auto& req, const auto& r) { FillParams(&req, r); });
}

int HandleSingleCase(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUGetSingleCaseInfoRequest, GetSingleCaseInfoMsg>(
        m, msg, [](auto& req, const auto& r) { FillParams(&req, r); });
}

int HandleUserGroups(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUGetInterrogationUserGroupsRequest, GetInterrogationUserGroupsMsg>(
        m, msg, [&m](auto& req, const auto& r) {
            req.m_userId = m.GetUserId();
            req.m_role = uint32_t(r.role);
        });
}

int HandleSequence(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUInterrogationSeqRequest, InterrogationSeqMsg>(m, msg, [](auto& req, const auto& r) {
        req.m_dbOperator = uint32_t(r.dbOperation);
        CmsCopyText(req.m_caseId, r.caseId);
    });
}

int OnSequenceAnswer(CMSClientMdl&, CFLMessage* answer, const char*, int, PavoMessage* parked)
{
    InterrogationSeqMsg* r = RecordOf<InterrogationSeqMsg>(parked);
    CFLCUInterrogationSeqResponse* seq = dynamic_cast<CFLCUInterrogationSeqResponse*>(answer);
    if (r && seq) {
        CmsCopyText(r->answerCaseId, seq->m_caseId);
        r->sequence = int32_t(seq->m_seq);
    }
    parked->Reply(0);
    return 0;
}

int HandleNotifyAll(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUNotifyAllRequest, NotifyAllMsg>(m, msg, [](auto& req, const auto& r) {
        CmsCopyText(req.m_userName, r.userName);
        CmsCopyText(req.m_ip, r.ip);
        CmsCopyText(req.m_roomName, r.roomName);
        CmsCopyText(req.m_roomId, r.roomId);
        req.m_firstTimeAsk = uint32_t(r.firstAsk);
        req.m_status = uint32_t(r.status);
    });
}

// The list answers: 51 when the large body cannot be split or read.
template <class Resp>
Resp* ReadList(CFLMessage* answer, const char* body, int length)
{
    Resp* list = dynamic_cast<Resp*>(answer);
    return list && list->parseBody(body, length) == 0 ? list : nullptr;
}

int OnNotifyAllAnswer(CMSClientMdl&, CFLMessage* answer, const char* body, int length, PavoMessage* parked)
{
    NotifyAllMsg* r = RecordOf<NotifyAllMsg>(parked);
    CFLCUNotifyAllResponse* list = ReadList<CFLCUNotifyAllResponse>(answer, body, length);
    if (!r || !list) {
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return 0;
    }
    r->onlineUsers.clear();
    for (const CuOnlineUser& u : list->users) {
        OnlineUserEntry e;
        CmsCopyText(e.userName, u.userName);
        CmsCopyText(e.ip, u.ip);
        CmsCopyText(e.roomName, u.roomName);
        CmsCopyText(e.roomId, u.roomId);
        e.status = u.status;
        r->onlineUsers.push_back(e);
    }
    r->onlineCount = int32_t(r->onlineUsers.size());
    parked->Reply(0);
    return 0;
}

int HandleLoginRooms(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCULoginInterrogationRequest, LoginInterrogationMsg>(
        m, msg, [](auto& req, const auto& r) { CmsCopyText(req.m_loginUserName, r.loginUserName); });
}

int OnLoginRoomsAnswer(CMSClientMdl&, CFLMessage* answer, const char* body, int length, PavoMessage* parked)
{
    LoginInterrogationMsg* r = RecordOf<LoginInterrogationMsg>(parked);
    CFLCULoginInterrogationResponse* list = ReadList<CFLCULoginInterrogationResponse>(answer, body, length);
    if (!r || !list) {
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return 0;
    }
    r->rooms.clear();
    for (const CuInterrogationRoom& x : list->rooms) {
        InterrogationRoomEntry e;
        e.roomId = x.interrogationRoomId;
        CmsCopyText(e.roomName, x.interrogationRoomName);
        CmsCopyText(e.clientIp, x.interrogationClientIP);
        CmsCopyText(e.deviceId, x.deviceId);
        CmsCopyText(e.deviceIp, x.devIP);
        e.devicePort = x.devPort;
        CmsCopyText(e.hostLoginName, x.hostLoginName);
        CmsCopyText(e.hostLoginPassword, x.hostLoginPSW);
        r->rooms.push_back(e);
    }
    r->roomCount = int32_t(r->rooms.size());
    parked->Reply(0);
    return 0;
}

int HandleTemplates(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUGetTemplateListRequest, GetTemplateListMsg>(
        m, msg, [](auto& req, const auto& r) { req.m_dbOperator = uint32_t(r.dbOperation); });
}

int OnTemplatesAnswer(CMSClientMdl&, CFLMessage* answer, const char* body, int length, PavoMessage* parked)
{
    GetTemplateListMsg* r = RecordOf<GetTemplateListMsg>(parked);
    CFLCUGetTemplateListResponse* list = ReadList<CFLCUGetTemplateListResponse>(answer, body, length);
    if (!r || !list) {
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return 0;
    }
    r->templates.clear();
    for (const CuNoteTemplate& t : list->templates) {
        NoteTemplateEntry e;
        e.id = t.id;
        CmsCopyText(e.templateType, t.templateType);
        CmsCopyText(e.templateName, t.templateName);
        r->templates.push_back(e);
    }
    r->templateCount = int32_t(r->templates.size());
    parked->Reply(0);
    return 0;
}

} // namespace

void RegisterCmsInterrogationQueriesGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_SYNC_TIME, &HandleDeviceTime);
    t.AddRequest(PAVO_CMD_INTERROGATION_PERSON_INFO, &HandleQueryPersons);
    t.AddRequest(PAVO_CMD_DOWN_LOAD_NOTE, &HandleDownloadNote);
    t.AddRequest(PAVO_CMD_GET_INTERROGATE_LABEL_INFO, &HandleLabels);
    t.AddRequest(PAVO_CMD_GET_INTERROGATION_USER_GROUPS, &HandleUserGroups);
    t.AddRequest(PAVO_CMD_GET_SINGLE_CASE_INFO, &HandleSingleCase);
    t.AddRequest(PAVO_CMD_INTERROGATION_SEQ, &HandleSequence);
    t.AddRequest(PAVO_CMD_NOTIFY_ALL, &HandleNotifyAll);
    t.AddRequest(PAVO_CMD_LOGIN_INTERROGATION, &HandleLoginRooms);
    t.AddRequest(PAVO_CMD_GET_TEMPLATE_LIST, &HandleTemplates);
    t.AddAnswer(OP_CU_SyncTime, &OnDeviceTimeAnswer);
    t.AddAnswer(OP_CU_InterrogationSeq, &OnSequenceAnswer);
    t.AddAnswer(OP_CU_NotifyAll, &OnNotifyAllAnswer);
    t.AddAnswer(OP_CU_LoginInterrogation, &OnLoginRoomsAnswer);
    t.AddAnswer(OP_CU_GetTemplateList, &OnTemplatesAnswer);
}

} // namespace Pavo
