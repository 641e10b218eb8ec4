// General JSON transport of the central server client: the picture query and
// deletion requests (command 48), and the routing of every JSON message the
// server sends by its "method".
#include "sdk/Module/CmsJsonTransport.h"
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsRecordOf.h"
#include "protocol/messages/CFLGeneralJsonTransport.h"
#include "protocol/CFLJsonBody.h"
#include "protocol/messages/CuJsonBody.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsConfig.h"
#include "sdk/Src/PavoRecordsExtra.h"
#include "sdk/Src/PavoRecordsUsers.h"
#include "sdk/Src/PavoRet.h"
#include "sdk/Src/PavoTime.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <new>
#include <string>

namespace Pavo {

namespace {

const int kMaxQueryChannels = 32;
const int kMaxDeletePaths = 256;
const int kMaxPictures = 256;
const int kMaxIssues = 1024;

std::map<std::string, CmsJsonMethodFn>& Methods()
{
    static std::map<std::string, CmsJsonMethodFn> methods;
    return methods;
}

std::string TextOf(const char* text, size_t width)
{
    return std::string(text, strnlen(text, width));
}

// A JSON member as text: strings as they are, numbers in decimal.
std::string TextOf(const Json::Value& v)
{
    if (v.isString())
        return v.asString();
    if (v.isIntegral())
        return std::to_string(v.asInt64());
    return std::string();
}

int32_t IntOf(const Json::Value& v)
{
    if (v.isIntegral())
        return int32_t(v.asInt64());
    return int32_t(strtol(TextOf(v).c_str(), nullptr, 10));
}

void CopyText(char* out, size_t width, const Json::Value& v)
{
    qbx::DStr::strcpy_x(out, width, TextOf(v).c_str());
}

// "%04d-%02d-%02d %02d:%02d:%02d" of seconds in the SDK's local time.
std::string TimeText(int64_t seconds)
{
    struct tm t = {};
    if (PavoLocalTime(&seconds, &t) != 0)
        return std::string();
    char text[32];
    qbx::DStr::sprintf_x(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                         t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}

int64_t Seconds(int32_t low, int32_t high)
{
    return int64_t((uint64_t(uint32_t(high)) << 32) | uint32_t(low));
}

int HandlePictures(CMSClientMdl& m, PavoMessage* msg)
{
    QueryRequFtpPicMsg* record = dynamic_cast<QueryRequFtpPicMsg*>(msg->GetInnerMsg());
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    Json::Value request(Json::objectValue);
    request["id"] = record->nSequence;
    if (record->queryKind == 1) {
        request["method"] = "userCMS.DeletePic";
        Json::Value& list = request["params"]["PicInfoList"];
        list = Json::Value(Json::arrayValue);
        int count = std::min(std::max(record->itemCount, 0), kMaxDeletePaths);
        for (int i = 0; i < count; ++i) {
            Json::Value item(Json::objectValue);
            item["PicPath"] = TextOf(record->picPaths[i], sizeof record->picPaths[i]);
            list.append(item);
        }
    } else {
        request["method"] = "userCMS.QueryPicRequest";
        std::string begin = TimeText(Seconds(record->queryParam1, record->queryParam2));
        std::string end = TimeText(Seconds(record->queryParam3, record->queryParam4));
        Json::Value& list = request["params"]["DevInfoList"];
        list = Json::Value(Json::arrayValue);
        int count = std::min(std::max(record->itemCount, 0), kMaxQueryChannels);
        for (int i = 0; i < count; ++i) {
            std::string channel = TextOf(record->channelIds[i], sizeof record->channelIds[i]);
            size_t last = channel.rfind('$');
            Json::Value item(Json::objectValue);
            item["DeviceID"] = channel.substr(0, channel.find('$'));
            item["ChannelNo"] = last == std::string::npos ? 0 : int(strtol(channel.c_str() + last + 1, nullptr, 10));
            item["BeginTime"] = begin;
            item["EndTime"] = end;
            list.append(item);
        }
    }
    Json::StreamWriterBuilder compact;
    compact["indentation"] = "";
    std::string text = Json::writeString(compact, request);
    int compressType = 0, beforeCompress = 0, beforeBase64 = 0;
    if (CFLPackJsonBody(text, compressType, beforeCompress, beforeBase64) != 0)
        return PAVO_RET_SERIALIZE_PDU_FAILED;
    CFLGeneralJsonTransportRequest* req = new (std::nothrow) CFLGeneralJsonTransportRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->setJsonMode(false); // the text travels apart
    if (compressType) {
        req->http().setHeaderNumber(HTTP_HDR_CONTENT_COMPRESS_TYPE, compressType);
        req->http().setHeaderNumber(HTTP_HDR_CONTENT_BEFORE_COMPRESS_LENGTH, beforeCompress);
        req->http().setHeaderNumber(HTTP_HDR_CONTENT_BEFORE_BASE64_LENGTH, beforeBase64);
    }
    // Parked like the module base's JSON requests, by the protocol sequence.
    int sequence = m.NewSequence();
    int ret = m.SendRequest(req, nullptr, sequence, false, text.data(), int(text.size()));
    if (ret == 0)
        m.PushWaitingMsg(sequence, msg);
    return ret;
}

int OnPictureAnswer(CMSClientMdl& m, bool isResponse, int sequence, const Json::Value& value)
{
    qbx::DRef<PavoMessage> parked;
    if (!isResponse || m.PopWaitingMsg(sequence, parked) != 0)
        return -1;
    PavoCBMessage* asked = parked->GetInnerMsg();
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_QUERY_RESP_FTP_PIC);
    QueryRespFtpPicMsg* r = RecordOf<QueryRespFtpPicMsg>(note.get());
    if (!r || !asked)
        return -1;
    const Json::Value& list = value["params"]["DevInfoList"];
    int total = list.isArray() ? int(list.size()) : 0;
    if (total > kMaxPictures)
        QBX_ERROR("sdk", " userCMS.QueryPicResponse's data size = %d, max[%d]", total, kMaxPictures);
    int count = std::min(total, kMaxPictures);
    for (int i = 0; i < count; ++i) {
        const Json::Value& e = list[Json::ArrayIndex(i)];
        FtpPicEntry& out = r->entries[i];
        CopyText(out.deviceId, sizeof out.deviceId, e["DeviceID"]);
        CopyText(out.picPath, sizeof out.picPath, e["PicPath"]);
        CopyText(out.capTime, sizeof out.capTime, e["CapTime"]);
        out.channelNo = int32_t(strtol(TextOf(e["ChannelNo"]).substr(0, 7).c_str(), nullptr, 10));
    }
    r->entryCount = count;
    r->nSequence = asked->nSequence;
    r->nKind = PAVO_KIND_NOTIFY;
    m.NotifyCallback(note.get());
    return 0;
}

int OnIssueNotice(CMSClientMdl& m, bool, int, const Json::Value& value)
{
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_ISSUE_INFO);
    IssueInfoMsg* r = RecordOf<IssueInfoMsg>(note.get());
    if (!r)
        return -1;
    const Json::Value& list = value["params"];
    int total = list.isArray() ? int(list.size()) : 0;
    if (total >= kMaxIssues)
        QBX_ERROR("sdk", "userCMS.notifyIssueInfo's data size = %d", total);
    int count = std::min(total, kMaxIssues);
    for (int i = 0; i < count; ++i) {
        const Json::Value& e = list[Json::ArrayIndex(i)];
        IssueInfoEntry& out = r->entries[i];
        CopyText(out.statName, sizeof out.statName, e["StatName"]);
        CopyText(out.useClass, sizeof out.useClass, e["UseClass"]);
        CopyText(out.content, sizeof out.content, e["Content"]);
        CopyText(out.issueName, sizeof out.issueName, e["IssueName"]);
        CopyText(out.deviceId, sizeof out.deviceId, e["DeviceID"]);
        CopyText(out.beginTime, sizeof out.beginTime, e["BeginTime"]);
        CopyText(out.endTime, sizeof out.endTime, e["EndTime"]);
        CopyText(out.workCompany, sizeof out.workCompany, e["WorkCompany"]);
        CopyText(out.linkMan, sizeof out.linkMan, e["LinkMan"]);
        CopyText(out.linkMethod, sizeof out.linkMethod, e["LinkMethod"]);
        CopyText(out.allowJob, sizeof out.allowJob, e["AllowJob"]);
    }
    r->issueCount = count;
    r->nSequence = m.NewSequence();
    r->nKind = PAVO_KIND_NOTIFY;
    return m.NotifyCallback(note.get());
}

int OnTvWallLock(CMSClientMdl& m, bool, int, const Json::Value& value)
{
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_NOTIFY_LOCK_TVWALL);
    NotifyLockTvwallMsg* r = RecordOf<NotifyLockTvwallMsg>(note.get());
    if (!r)
        return -1;
    const Json::Value& p = value["params"];
    r->tvWallId = IntOf(p["tvwallid"]);
    r->lockStatus = IntOf(p["lockstatus"]);
    r->clientId = IntOf(p["clientid"]);
    CopyText(r->clientName, sizeof r->clientName, p["clientname"]);
    r->nSequence = m.NewSequence();
    r->nKind = PAVO_KIND_NOTIFY;
    return m.NotifyCallback(note.get());
}

// The request that asked for the check stays parked.
int OnAutoCheck(CMSClientMdl& m, bool, int, const Json::Value& value)
{
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_DEV_AUTO_CHECK_INFO);
    DevAutoCheckInfoMsg* r = RecordOf<DevAutoCheckInfoMsg>(note.get());
    if (!r)
        return -1;
    CopyText(r->deviceId, sizeof r->deviceId, value["DevId"]);
    CopyText(r->answer, sizeof r->answer, value["params"]);
    r->nSequence = m.NewSequence();
    r->nKind = PAVO_KIND_NOTIFY;
    return m.NotifyCallback(note.get());
}

int OnJsonMessage(CMSClientMdl& m, CFLMessage* message, const char* body, int length)
{
    Json::Value value;
    int rc = CuJsonBody::read(message->http(), body, length, value);
    if (rc != 0) {
        QBX_ERROR("sdk", "[PXK] CMSClientMdl: JSON transport message of %d bytes dropped (%d)", length, rc);
        return 0;
    }
    bool isResponse = message->messageType() != CFL_MESSAGE_REQUEST;
    int sequence = int(message->sequence());
    std::string method = value.isObject() ? TextOf(value["method"]) : std::string();
    auto it = Methods().find(method);
    if (it != Methods().end())
        it->second(m, isResponse, sequence, value);
    else
        m.DealWithJsonPdu(isResponse, sequence, value, 0);
    return 0;
}

} // namespace

void CmsAddJsonMethod(const std::string& method, CmsJsonMethodFn fn)
{
    Methods()[method] = fn;
}

void RegisterCmsJsonTransportGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_QUERY_REQU_FTP_PIC, &HandlePictures);
    t.AddNotify(OP_generalJsonTransport, &OnJsonMessage);
    CmsAddJsonMethod("userCMS.notifyIssueInfo", &OnIssueNotice);
    CmsAddJsonMethod("userCMS.QueryPicResponse", &OnPictureAnswer);
    CmsAddJsonMethod("matrix.NotifyLockTvwall", &OnTvWallLock);
    CmsAddJsonMethod("matrix.SearchAutoCheckResponse", &OnAutoCheck);
}

} // namespace Pavo
