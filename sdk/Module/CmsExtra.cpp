// Extra requests of the central server client: the organisation text of a
// domain, all domains, the users bound to cameras, messages between clients,
// the talk log, sharing a live stream with another client, menu and
// navigation tools and news; and the server's notices about them.
#include "sdk/Module/CMSClientMdl.h"
#include "protocol/CFLFunctionCodes.h"
#include "sdk/Module/CmsSendNew.h"
#include "sdk/Module/CmsCameraId.h"
#include "sdk/Module/CmsMediaKit.h"
#include "protocol/messages/CFLCUGetAllDomainInfo.h"
#include "protocol/messages/CFLCUGetOrgTree.h"
#include "protocol/messages/CFLCUMessage.h"
#include "protocol/messages/CFLCUStopVideo.h"
#include "protocol/messages/CFLCUToCU.h"
#include "protocol/messages/CFLCUVideo.h"
#include "protocol/messages/CFLCU_GetMenuTool.h"
#include "protocol/messages/CFLCU_News.h"
#include "protocol/messages/CFLCU_TalkLog.h"
#include "protocol/messages/CFLCU_UserCameraRelation.h"
#include "protocol/messages/CFLShareRtspUrl.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsShare.h"
#include "sdk/Src/PavoRet.h"
#include <algorithm>
#include <cstdio>
#include <map>
#include <new>
#include <string>

namespace Pavo {

namespace {

const int kShare = 1, kStopShare = 2;
const size_t kTalkLogLimit = 8192;

int Refuse(PavoMessage* parked, const char* what, int length)
{
    QBX_ERROR("sdk", "[PXK] CMSClientMdl: %s answer of %d bytes is not its document", what, length);
    parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
    return 0;
}

// A notification record of cmd, with a fresh sequence, pushed to the callback module.
template <class R>
qbx::DRef<PavoMessage> NewNote(CMSClientMdl& m, int cmd, R*& record)
{
    qbx::DRef<PavoMessage> note = PavoMessage::Create(cmd);
    record = RecordOf<R>(note.get());
    if (record) {
        record->nSequence = m.NewSequence();
        record->nKind = PAVO_KIND_NOTIFY;
    }
    return note;
}

// --- organisation text, domains, users bound to cameras ---

int HandleOrgText(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUGetOrgTreeRequest, GetOrgTreeMsg>(m, msg, [&m](auto& req, const auto& record) {
        req.id = m.GetUserId();
        req.type = 13;
        req.subType = record.subType;
        qbx::DStr::strcpy_x(req.code, sizeof req.code, record.code);
    });
}

int OnOrgTextAnswer(CMSClientMdl&, CFLMessage*, const char* body, int length, PavoMessage* parked)
{
    GetOrgTreeMsg* record = RecordOf<GetOrgTreeMsg>(parked);
    if (record) {
        record->treeText.assign(body, body + length);
        record->treeText.push_back('\0');
        record->treeTextLen = length;
    }
    parked->Reply(0);
    return 0;
}

int HandleAllDomains(CMSClientMdl& m, PavoMessage* msg)
{
    if (!RecordOf<GetAllDomainInfoMsg>(msg))
        return PAVO_RET_MSG_INVALID_CMD;
    CmsKv none;
    return CmsSendKv(m, OP_CUGetAllDomainInfo, none, msg);
}

int OnAllDomainsAnswer(CMSClientMdl&, CFLMessage*, const char* body, int length, PavoMessage* parked)
{
    GetAllDomainInfoMsg* record = RecordOf<GetAllDomainInfoMsg>(parked);
    if (!record || !CuAttrCodec::readAnswerOf<CFLCUGetAllDomainInfoAnswer>(body, length, record->domains))
        return Refuse(parked, "domain", length);
    record->domainCount = int32_t(record->domains.size());
    parked->Reply(0);
    return 0;
}

int HandleUserCameras(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCU_GetUserCameraIdRequest, GetUserCameraIdMsg>(m, msg, [](auto& req, const auto& record) {
        req._flag = 0;
        snprintf(req._userId, sizeof req._userId, "%u", uint32_t(record.userId));
    });
}

int OnUserCamerasAnswer(CMSClientMdl&, CFLMessage*, const char* body, int length, PavoMessage* parked)
{
    GetUserCameraIdMsg* record = RecordOf<GetUserCameraIdMsg>(parked);
    if (!record || !CuAttrCodec::readAnswerOf<CFLCU_GetUserCameraIdResponse>(body, length, record->bands))
        return Refuse(parked, "resource binding", length);
    record->bandCount = int32_t(record->bands.size());
    parked->Reply(0);
    return 0;
}

// --- messages between clients ---

template <class M>
void FillToCU(M& out, const ToCUMsg& record)
{
    qbx::DStr::strcpy_x(out.from, sizeof out.from, record.from);
    qbx::DStr::strcpy_x(out.to, sizeof out.to, record.to);
    out.setName(CuFamily::textOf(record.messageName, sizeof record.messageName));
    int count = std::min(int(record.params.size()), std::max(record.paramCount, 0));
    for (int i = 0; i < count; ++i) {
        const ToCUParam& p = record.params[size_t(i)];
        out.set(CuFamily::textOf(p.name, sizeof p.name), CuFamily::textOf(p.value, sizeof p.value));
    }
}

// Name, from, to and every pair of a received body into the record.
template <class M>
void ReadToCU(const M& in, ToCUMsg& record)
{
    qbx::DStr::strcpy_x(record.from, sizeof record.from, in.from);
    qbx::DStr::strcpy_x(record.to, sizeof record.to, in.to);
    qbx::DStr::strcpy_x(record.messageName, sizeof record.messageName, in.getName());
    std::map<std::string, std::string> pairs;
    in.getAll(pairs);
    record.params.clear();
    for (const auto& p : pairs) {
        ToCUParam e;
        qbx::DStr::strcpy_x(e.name, sizeof e.name, p.first.c_str());
        qbx::DStr::strcpy_x(e.value, sizeof e.value, p.second.c_str());
        record.params.push_back(e);
    }
    record.paramCount = int32_t(record.params.size());
}

int HandleToCU(CMSClientMdl& m, PavoMessage* msg)
{
    ToCUMsg* record = RecordOf<ToCUMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    if (record->direction == 0) {
        CFLCUToCURequest* req = new (std::nothrow) CFLCUToCURequest();
        if (!req)
            return PAVO_RET_SENDDATA_EMPTY;
        FillToCU(*req, *record);
        req->grade = record->grade;
        return m.SendRequest(req, msg, m.NewSequence());
    }
    if (record->direction == 1) {
        // The answer to a received message; nothing waits for the server.
        CFLCUToCUResponse* answer = new (std::nothrow) CFLCUToCUResponse();
        if (!answer)
            return PAVO_RET_SENDDATA_EMPTY;
        FillToCU(*answer, *record);
        answer->setSequence(uint32_t(record->answeredSequence));
        return m.SendPdu(answer);
    }
    return -1;
}

int OnToCUAnswer(CMSClientMdl&, CFLMessage* answer, const char*, int, PavoMessage* parked)
{
    ToCUMsg* record = RecordOf<ToCUMsg>(parked);
    CFLCUToCUResponse* cu = dynamic_cast<CFLCUToCUResponse*>(answer);
    if (record && cu) {
        ReadToCU(*cu, *record);
        record->direction = 1;
    }
    parked->Reply(0);
    return 0;
}

int OnToCUNotify(CMSClientMdl& m, CFLMessage* request, const char*, int)
{
    CFLCUToCURequest* cu = dynamic_cast<CFLCUToCURequest*>(request);
    ToCUMsg* record = nullptr;
    qbx::DRef<PavoMessage> note = NewNote(m, PAVO_CMD_TO_CU, record);
    if (!cu || !record)
        return 0;
    record->direction = 0;
    record->answeredSequence = int32_t(request->sequence());
    record->grade = cu->grade;
    ReadToCU(*cu, *record);
    m.NotifyCallback(note.get());
    return 0;
}

// --- talk log ---

int HandleTalkLog(CMSClientMdl& m, PavoMessage* msg)
{
    TalkLogMsg* record = RecordOf<TalkLogMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCU_TalkLogRequest* req = new (std::nothrow) CFLCU_TalkLogRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    auto time64 = [](int32_t low, int32_t high) { return uint64_t(uint32_t(low)) | uint64_t(uint32_t(high)) << 32; };
    const TalkLogMsg& r = *record;
    req->_talktype = r.values[2];
    req->_starttime = time64(r.values[4], r.values[5]);
    req->_endtime = time64(r.values[6], r.values[7]);
    // The record's default -1 names no user: the talk is the logged-in user's.
    req->_nUserId = r.values[0] == -1 ? int32_t(m.GetUserId()) : r.values[0];
    req->_nAudioType = r.values[3];
    req->_nResult = r.values[1];
    req->_message = CuFamily::textOf(r.longText, sizeof r.longText);
    req->_camera = CuFamily::textOf(r.text, sizeof r.text);
    size_t size = req->writeLog();
    if (size >= kTalkLogLimit)
        QBX_INFO("sdk", "[PXK] CMSClientMdl: talk log of %zu bytes sent without body", size);
    int rc = m.SendRequest(req, nullptr, m.NewSequence());
    if (rc == 0)
        msg->Reply(0);
    return rc;
}

// --- sharing a live stream ---

int SendShare(CMSClientMdl& m, PavoMessage* msg, const ShareRtspUrlMsg& r, int code, const CmsSharedStream& stream,
              int32_t key)
{
    CFLShareRtspUrlRequest* req = new (std::nothrow) CFLShareRtspUrlRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->_operateCode = code;
    req->_grade = r._grade;
    qbx::DStr::strcpy_x(req->_fromCameraID, sizeof req->_fromCameraID, r._fromCameraID);
    qbx::DStr::strcpy_x(req->_toCameraID, sizeof req->_toCameraID, r._toCameraID);
    qbx::DStr::strcpy_x(req->_shareCameraID, sizeof req->_shareCameraID, r._shareCameraID);
    qbx::DStr::strcpy_x(req->_rtspUrl, sizeof req->_rtspUrl, stream.url.c_str());
    req->_token = stream.token;
    req->_sessionId = uint32_t(key);
    return m.SendRequest(req, msg, m.NewSequence());
}

int HandleShare(CMSClientMdl& m, PavoMessage* msg)
{
    ShareRtspUrlMsg* record = RecordOf<ShareRtspUrlMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    if (record->_operateCode == kShare) {
        CFLCUVideoRequest* req = new (std::nothrow) CFLCUVideoRequest();
        if (!req)
            return PAVO_RET_SENDDATA_EMPTY;
        qbx::DStr::strcpy_x(req->cameraid, sizeof req->cameraid,
                            CmsCameraIdOutOfOrg(CuFamily::textOf(record->_shareCameraID, 64).c_str()).c_str());
        req->type = 1;
        req->streamtype = 1;
        return m.SendRequest(req, msg, m.NewSequence());
    }
    if (record->_operateCode == kStopShare) {
        auto& streams = m.GroupState().sharedStreams;
        auto it = streams.find(record->sessionId);
        if (it == streams.end())
            return -1;
        return SendShare(m, msg, *record, kStopShare, it->second, record->sessionId);
    }
    return -1;
}

// The stream to share is open: keep it under the answer's sequence and offer it.
int OnShareVideoAnswer(CMSClientMdl& m, CFLMessage* answer, const char*, int, PavoMessage* parked)
{
    ShareRtspUrlMsg* record = RecordOf<ShareRtspUrlMsg>(parked);
    CFLCUVideoResponse* video = dynamic_cast<CFLCUVideoResponse*>(answer);
    if (!record || !video) {
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return 0;
    }
    int32_t key = int32_t(answer->sequence());
    record->sessionId = key;
    CmsSharedStream& stream = m.GroupState().sharedStreams[key];
    stream.session = video->session;
    stream.url = video->url;
    stream.token = video->token;
    int rc = SendShare(m, parked, *record, record->_operateCode, stream, key);
    if (rc != 0)
        parked->Reply(rc);
    return 0;
}

int OnShareAnswer(CMSClientMdl& m, CFLMessage* answer, const char*, int, PavoMessage* parked)
{
    ShareRtspUrlMsg* record = RecordOf<ShareRtspUrlMsg>(parked);
    CFLShareRtspUrlResponse* share = dynamic_cast<CFLShareRtspUrlResponse*>(answer);
    if (!record || !share) {
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return 0;
    }
    if (share->_operateCode == kShare) {
        parked->Reply(0);
        return 0;
    }
    if (share->_operateCode != kStopShare) {
        // Not an answer to either offer: the request is not left waiting.
        QBX_ERROR("sdk", "[PXK] CMSClientMdl: share answer with operate code %d", share->_operateCode);
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return 0;
    }
    auto& streams = m.GroupState().sharedStreams;
    auto it = streams.find(record->sessionId);
    if (it == streams.end()) {
        parked->Reply(-1);
        return 0;
    }
    CFLCUStopVideoRequest* stop = new (std::nothrow) CFLCUStopVideoRequest();
    if (!stop) {
        parked->Reply(PAVO_RET_SENDDATA_EMPTY);
        return 0;
    }
    stop->session = it->second.session;
    streams.erase(it);
    int rc = m.SendRequest(stop, parked, m.NewSequence());
    if (rc != 0)
        parked->Reply(rc);
    return 0;
}

int OnShareNotify(CMSClientMdl& m, CFLMessage* request, const char*, int)
{
    CFLShareRtspUrlRequest* share = dynamic_cast<CFLShareRtspUrlRequest*>(request);
    NotifyRtspUrlMsg* record = nullptr;
    qbx::DRef<PavoMessage> note = NewNote(m, PAVO_CMD_NOTIFY_RTSP_URL, record);
    if (!share || !record)
        return 0;
    record->operateCode = share->_operateCode;
    record->serverSequence = int32_t(request->sequence());
    record->sessionId = share->_sessionId;
    qbx::DStr::strcpy_x(record->url, sizeof record->url, share->_rtspUrl);
    record->token = share->_token;
    m.NotifyCallback(note.get());
    return 0;
}

// Accepting (1) or ending (2) another client's share: the instruction goes
// on as a notification, then the server's request is answered.
int AnswerShare(CMSClientMdl& m, PavoMessage* msg, int32_t serverSequence, int code)
{
    msg->GetInnerMsg()->nKind = PAVO_KIND_NOTIFY;
    m.NotifyCallback(msg);
    CFLShareRtspUrlResponse* answer = new (std::nothrow) CFLShareRtspUrlResponse();
    if (!answer)
        return PAVO_RET_SENDDATA_EMPTY;
    answer->setSequence(uint32_t(serverSequence));
    answer->_operateCode = code;
    return m.SendPdu(answer);
}

int HandlePlayShared(CMSClientMdl& m, PavoMessage* msg)
{
    PlayRtspUrlMsg* record = RecordOf<PlayRtspUrlMsg>(msg);
    return record ? AnswerShare(m, msg, record->serverSeq, kShare) : PAVO_RET_MSG_INVALID_CMD;
}

int HandleTeardownShared(CMSClientMdl& m, PavoMessage* msg)
{
    TeardownRtspUrlMsg* record = RecordOf<TeardownRtspUrlMsg>(msg);
    return record ? AnswerShare(m, msg, record->serverSeq, kStopShare) : PAVO_RET_MSG_INVALID_CMD;
}

// --- menu tools and news ---

int HandleMenuTools(CMSClientMdl& m, PavoMessage* msg)
{
    if (!RecordOf<GetMenuToolMsg>(msg))
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCU_GetMenuToolRequest* req = new (std::nothrow) CFLCU_GetMenuToolRequest();
    return req ? m.SendRequest(req, msg, m.NewSequence()) : PAVO_RET_SENDDATA_EMPTY;
}

int OnMenuToolsAnswer(CMSClientMdl&, CFLMessage*, const char* body, int length, PavoMessage* parked)
{
    GetMenuToolMsg* record = RecordOf<GetMenuToolMsg>(parked);
    if (!record || !CFLCU_GetMenuToolResponse::readTools(body, length, record->menuTools, record->navigateTools))
        return Refuse(parked, "menu tool", length);
    record->menuCount = int32_t(record->menuTools.size());
    record->navigateCount = int32_t(record->navigateTools.size());
    parked->Reply(0);
    return 0;
}

int HandleNews(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCU_GetNewsRequest, GetNewsMsg>(m, msg, [](auto& req, const auto& record) {
        req._type = record.newsId == -1 ? -1 : 0;
        snprintf(req._new, sizeof req._new, "%d", record.newsId);
    });
}

int OnNewsAnswer(CMSClientMdl&, CFLMessage*, const char* body, int length, PavoMessage* parked)
{
    GetNewsMsg* record = RecordOf<GetNewsMsg>(parked);
    if (!record || !CFLCU_GetNewsResponse::readNews(body, length, record->news))
        return Refuse(parked, "news", length);
    record->newsCount = int32_t(record->news.size());
    parked->Reply(0);
    return 0;
}

// --- notices of the server ---

// Kind of a flag: base, base + 1, base + 2 give 1, 2, 3; anything else 0.
int32_t KindOf(int32_t flag, int32_t base)
{
    return flag >= base && flag <= base + 2 ? flag - base + 1 : 0;
}

template <class R>
void NotifyIds(CMSClientMdl& m, int cmd, int32_t kind, const char* ids)
{
    R* record = nullptr;
    qbx::DRef<PavoMessage> note = NewNote(m, cmd, record);
    if (!record)
        return;
    record->kind = kind;
    record->ids = CmsIdList(ids);
    record->idCount = int32_t(record->ids.size());
    m.NotifyCallback(note.get());
}

int OnDomainChange(CMSClientMdl& m, const CFLCUMessageRequest& f)
{
    int32_t kind = f.code == FUN_DOMAIN_CHANGE_1 ? 1 : f.code == FUN_DOMAIN_CHANGE_3 ? 3 : 2;
    NotifyIds<NotifyAllDomainInfoMsg>(m, PAVO_CMD_NOTIFY_ALL_DOMAIN_INFO, kind, f.msg1);
    return 0;
}

int OnNavigationChange(CMSClientMdl& m, const CFLCUMessageRequest&)
{
    QBX_TRACE("sdk", "OnNotifyModifyNavigation");
    NotifyModNavigation* record = nullptr;
    qbx::DRef<PavoMessage> note = NewNote(m, PAVO_CMD_NOTIFY_MOD_NAVIGATION, record);
    if (record)
        m.NotifyCallback(note.get());
    return 0;
}

int OnDomainStatusNotify(CMSClientMdl& m, CFLMessage*, const char* body, int length)
{
    UrlHelper keys;
    keys.parse(body, size_t(length));
    NotifyDomainStatusMsg* record = nullptr;
    qbx::DRef<PavoMessage> note = NewNote(m, PAVO_CMD_NOTIFY_DOMAIN_STATUS, record);
    if (!record)
        return 0;
    record->domainId = keys.getInt("_domainID");
    record->status = keys.getInt("_status");
    m.NotifyCallback(note.get());
    return 0;
}

int OnRelationNotify(CMSClientMdl& m, CFLMessage* request, const char*, int)
{
    CFLCU_NotifyRelationRequest* r = dynamic_cast<CFLCU_NotifyRelationRequest*>(request);
    if (r && r->_domainId[0] == '\0')
        NotifyIds<NotifyRelationMsg>(m, PAVO_CMD_NOTIFY_RELATION, KindOf(r->_flag, 143), r->_userId);
    return 0;
}

int OnNewsNotify(CMSClientMdl& m, CFLMessage* request, const char*, int)
{
    CFLCU_NotifyNewsRequestRequest* r = dynamic_cast<CFLCU_NotifyNewsRequestRequest*>(request);
    if (r)
        NotifyIds<NotifyNewsMsg>(m, PAVO_CMD_NOTIFY_NEWS, KindOf(r->_flag, 146), r->_newsId);
    return 0;
}

} // namespace

void RegisterCmsExtraGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_GET_ORG_TREE, &HandleOrgText);
    t.AddRequest(PAVO_CMD_GET_ALL_DOMAIN_INFO, &HandleAllDomains);
    t.AddRequest(PAVO_CMD_GET_USER_CAMERA_ID, &HandleUserCameras);
    t.AddRequest(PAVO_CMD_TO_CU, &HandleToCU);
    t.AddRequest(PAVO_CMD_TALK_LOG, &HandleTalkLog);
    t.AddRequest(PAVO_CMD_SHARE_RTSP_URL, &HandleShare);
    t.AddRequest(PAVO_CMD_PLAY_RTSP_URL, &HandlePlayShared);
    t.AddRequest(PAVO_CMD_TEARDOWN_RTSP_URL, &HandleTeardownShared);
    t.AddRequest(PAVO_CMD_GET_MENU_TOOL, &HandleMenuTools);
    t.AddRequest(PAVO_CMD_GET_NEWS, &HandleNews);
    t.AddAnswer(OP_cuGetOrgTree, &OnOrgTextAnswer, PAVO_CMD_GET_ORG_TREE);
    t.AddAnswer(OP_cuGetDevTreeEx, &OnOrgTextAnswer, PAVO_CMD_GET_ORG_TREE);
    t.AddAnswer(OP_CUGetAllDomainInfo, &OnAllDomainsAnswer);
    t.AddAnswer(OP_CU_GetUserCameraId, &OnUserCamerasAnswer);
    t.AddAnswer(OP_CU_CUToCU, &OnToCUAnswer);
    t.AddAnswer(OP_cuRequestVideo, &OnShareVideoAnswer, PAVO_CMD_SHARE_RTSP_URL);
    t.AddAnswer(OP_ShareRtspUrl, &OnShareAnswer);
    t.AddAnswer(OP_CU_GetMenuTool, &OnMenuToolsAnswer);
    t.AddAnswer(OP_CU_GetNews, &OnNewsAnswer);
    t.AddNotify(OP_CU_CUToCU, &OnToCUNotify);
    t.AddNotify(OP_ShareRtspUrl, &OnShareNotify);
    t.AddNotify(OP_CU_NotifyDomainStatus, &OnDomainStatusNotify);
    t.AddNotify(OP_CU_NotifyRelation, &OnRelationNotify);
    t.AddNotify(OP_CU_NotifyNewsRequest, &OnNewsNotify);
    t.AddFunction(FUN_DOMAIN_CHANGE_1, &OnDomainChange);
    t.AddFunction(FUN_DOMAIN_CHANGE_3, &OnDomainChange);
    t.AddFunction(FUN_DOMAIN_CHANGE_2, &OnDomainChange);
    t.AddFunction(FUN_NAVIGATION_CHANGE, &OnNavigationChange);
}

} // namespace Pavo
