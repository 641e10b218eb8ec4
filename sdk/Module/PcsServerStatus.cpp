// Server status and general JSON transport of the picture server client.
#include <cstdlib>
#include <new>
#include <string>

#include "protocol/CFLGenericRequest.h"
#include "protocol/CFLJsonBody.h"
#include "protocol/CFLMessage.h"
#include "protocol/HTTPCommon.h"
#include "protocol/messages/CFLServerStatusMessages.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/CmsServersStatus.h"
#include "sdk/Module/PCSClientMdl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRecordsServer.h"
#include "sdk/Src/PavoRet.h"

namespace Pavo {

namespace {

// The decimal code of a record's text; 0 when it is not a whole number.
int32_t CodeOf(const char* text)
{
    int value = 0;
    return text && qbx::DStr::asInt(text, value) ? int32_t(value) : 0;
}

void BodyOf(CFLMessage* message, const char*& body, int& length)
{
    if (!body || length <= 0)
        body = message->http().body(length);
    if (!body)
        length = 0;
}

} // namespace

int PCSClientMdl::QueryServersStatus(PavoMessage* msg)
{
    QueryServerListMsg* record = RecordOf<QueryServerListMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLGetServersStatusRequest* req = new (std::nothrow) CFLGetServersStatusRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->domainID = record->domainId;
    req->level = record->level;
    return SendParked(req, msg);
}

int PCSClientMdl::QueryServerDesc(PavoMessage* msg, bool restart)
{
    const char* domain = nullptr;
    const char* code = nullptr;
    int32_t type = 0;
    if (restart) {
        RestartServerMsg* record = RecordOf<RestartServerMsg>(msg);
        if (!record)
            return PAVO_RET_MSG_INVALID_CMD;
        domain = record->domainId, code = record->serverCode, type = record->serverType;
    } else {
        QueryServerInfoBaseMsg* record = RecordOf<QueryServerInfoBaseMsg>(msg);
        if (!record)
            return PAVO_RET_MSG_INVALID_CMD;
        domain = record->domainId, code = record->serverCode, type = record->serverType;
    }
    CuServerKeyRequest* req = restart ? static_cast<CuServerKeyRequest*>(new (std::nothrow) CFLRestartServerRequest())
                                      : static_cast<CuServerKeyRequest*>(new (std::nothrow) CFLGetServerDescRequest());
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->domainID = domain;
    req->serverCode = CodeOf(code);
    req->serverType = type;
    return SendParked(req, msg);
}

void PCSClientMdl::OnServersStatusResponse(CFLMessage* message, const char* body, int bodyLength, PavoMessage* parked)
{
    BodyOf(message, body, bodyLength);
    QueryServerListMsg* record = RecordOf<QueryServerListMsg>(parked);
    ServersStatusInfo info;
    // Appended after what the record held.
    if (record && bodyLength > 0 && info.Parse(body, bodyLength))
        AppendServerList(*record, info);
    parked->Reply(0);
}

void PCSClientMdl::OnServerDescResponse(CFLMessage* message, const char* body, int bodyLength, PavoMessage* parked)
{
    BodyOf(message, body, bodyLength);
    if (bodyLength <= 0) {
        parked->Reply(PAVO_RET_SENDDATA_EMPTY);
        return;
    }
    QueryServerInfoBaseMsg* record = RecordOf<QueryServerInfoBaseMsg>(parked);
    ServersStatusInfo info;
    if (record && info.Parse(body, bodyLength) && !info.servers.empty()) {
        const ServerStatusInfo& first = info.servers.front();
        if (first.code == CodeOf(record->serverCode) && first.type == record->serverType)
            FillServerInfo(record, first);
    }
    parked->Reply(0);
}

int PCSClientMdl::OnReportServerStatus(CFLMessage* message, const char* body, int bodyLength)
{
    BodyOf(message, body, bodyLength);
    ServersStatusInfo info;
    if (bodyLength <= 0 || !info.Parse(body, bodyLength))
        return -1;
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_SERVER_STATUS_NOTIFY);
    ServerStatusNotifyMsg* record = RecordOf<ServerStatusNotifyMsg>(note.get());
    if (!record)
        return -1;
    qbx::DStr::strcpy_x(record->domainId, sizeof record->domainId, info.domainID.c_str());
    qbx::DStr::strcpy_x(record->platformVersion, sizeof record->platformVersion, info.version.c_str());
    record->platformStatus = info.status;
    for (const ServerStatusInfo& s : info.servers)
        record->servers.push_back(ServerStatusEntryOf(s, false));
    record->serverCount = int32_t(record->servers.size());
    return PushCallback(note.get());
}

int PCSClientMdl::SendFaceDataOpt(PavoMessage* msg)
{
    FaceDataOptMsg* record = RecordOf<FaceDataOptMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    Json::StreamWriterBuilder compact;
    compact["indentation"] = "";
    std::string text = Json::writeString(compact, record->jsonRequest);
    int compressType = 0, beforeCompress = 0, beforeBase64 = 0;
    if (CFLPackJsonBody(text, compressType, beforeCompress, beforeBase64) != 0)
        return PAVO_RET_SERIALIZE_PDU_FAILED;
    CFLGenericRequest* req = new (std::nothrow) CFLGenericRequest(OP_generalJsonTransport);
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->http().setContentTypeCode(HTTP_CT_JSON);
    if (compressType) {
        req->http().setHeaderNumber(HTTP_HDR_CONTENT_COMPRESS_TYPE, compressType);
        req->http().setHeaderNumber(HTTP_HDR_CONTENT_BEFORE_COMPRESS_LENGTH, beforeCompress);
        req->http().setHeaderNumber(HTTP_HDR_CONTENT_BEFORE_BASE64_LENGTH, beforeBase64);
    }
    req->setServer(m_strServerIp.c_str(), m_nServerPort);
    int sequence = NewSequence();
    req->setSequence(uint32_t(sequence));
    // A failed send is answered with its result, not left unanswered.
    int ret = SendPduWithData(req, text.data(), int(text.size()));
    if (ret == 0)
        PushWaitingMsg(sequence, msg);
    return ret;
}

int PCSClientMdl::OnJsonTransport(CFLMessage* message, const char* body, int bodyLength, PavoMessage* parked)
{
    BodyOf(message, body, bodyLength);
    const HTTPCommon& h = message->http();
    Json::Value value;
    int rc = bodyLength > 0
                 ? CFLUnpackJsonBody(value, body, size_t(bodyLength), h.headerNumber(HTTP_HDR_CONTENT_COMPRESS_TYPE),
                                     h.headerNumber(HTTP_HDR_CONTENT_BEFORE_COMPRESS_LENGTH),
                                     h.headerNumber(HTTP_HDR_CONTENT_BEFORE_BASE64_LENGTH))
                 : -1;
    if (parked) {
        FaceDataOptMsg* record = RecordOf<FaceDataOptMsg>(parked);
        if (rc != 0 || !record) {
            parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
            return -1;
        }
        record->jsonAnswer = value;
        parked->Reply(0);
        return 0;
    }
    if (rc != 0)
        return -1;
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_BAY_GENERAL_JSON_NOTIFY);
    BayGeneralJsonNotifyMsg* record = RecordOf<BayGeneralJsonNotifyMsg>(note.get());
    if (!record)
        return -1;
    record->json = value;
    return PushCallback(note.get());
}

} // namespace Pavo
