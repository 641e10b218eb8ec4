// User requests of the central server client: the client's own password
// change, and the user and case requests carried as general JSON transport.
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsMediaKit.h"
#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CFLGeneralJsonTransport.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsDevice.h"
#include "sdk/Src/PavoRecordsUsers.h"
#include "sdk/Src/PavoRet.h"
#include <new>
#include <string>

namespace Pavo {

namespace {

int HandleChangeOwnPassword(CMSClientMdl& m, PavoMessage* msg)
{
    UserClientChangePswMsg* record = RecordOf<UserClientChangePswMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CmsKv kv;
    kv.u32("userId", m.GetUserId())
        .text("oldPwd", CuFamily::textOf(record->oldPassword, sizeof record->oldPassword))
        .text("newPwd", CuFamily::textOf(record->newPassword, sizeof record->newPassword));
    return CmsSendKv(m, OP_CU_UserPwdUpdate, kv, msg);
}

// {"method", "id": a new sequence, "params"} as an unaddressed JSON
// transport request; parked under that id as the module base parks JSON.
int SendJson(CMSClientMdl& m, PavoMessage* msg, const char* method, const Json::Value* params)
{
    int sequence = m.NewSequence();
    Json::Value value(Json::objectValue);
    value["method"] = method;
    value["id"] = sequence;
    if (params)
        value["params"] = *params;
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    std::string text = Json::writeString(builder, value);
    CFLGeneralJsonTransportRequest* req = new (std::nothrow) CFLGeneralJsonTransportRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->setJsonMode(false); // the text travels apart
    req->setSequence(uint32_t(sequence));
    int rc = m.SendPduWithData(req, text.data(), int(text.size()));
    if (rc == 0)
        m.PushWaitingMsg(sequence, msg);
    return rc;
}

int HandleOnlineUsersByRole(CMSClientMdl& m, PavoMessage* msg)
{
    if (!RecordOf<OnlineUsersByRoleMsg>(msg))
        return PAVO_RET_MSG_INVALID_CMD;
    Json::Value params(Json::objectValue);
    params["UserId"] = std::to_string(m.GetUserId());
    return SendJson(m, msg, "user.getOnlineRoleUsers", &params);
}

int HandleWriteCase(CMSClientMdl& m, PavoMessage* msg)
{
    WriteCaseInfoMsg* record = RecordOf<WriteCaseInfoMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    Json::Value params(Json::objectValue);
    params["CaseObject"] = CuFamily::textOf(record->szCaseObject, sizeof record->szCaseObject);
    params["CaseLevel"] = record->nCaseLevel;
    params["CaseType"] = record->nCaseType;
    params["CaseTime"] = CuFamily::textOf(record->szCaseTime, sizeof record->szCaseTime);
    params["CaseName"] = CuFamily::textOf(record->szCaseName, sizeof record->szCaseName);
    params["CaseDesc"] = CuFamily::textOf(record->szCaseDesc, sizeof record->szCaseDesc);
    params["CaseClosed"] = record->nCaseClosed;
    return SendJson(m, msg, "client.addCaseInfo", &params);
}

int HandleUserList(CMSClientMdl& m, PavoMessage* msg)
{
    PavoCBMessage* record = msg ? msg->GetInnerMsg() : nullptr;
    if (!record || (record->nCmd != PAVO_CMD_GET_110_ONLINE_USER_ROLE && record->nCmd != PAVO_CMD_GET_ALL_USERS))
        return PAVO_RET_MSG_INVALID_CMD;
    return SendJson(
        m, msg, record->nCmd == PAVO_CMD_GET_110_ONLINE_USER_ROLE ? "user.get110OnlineRoleUsers" : "user.getAllUsers",
        nullptr);
}

} // namespace

void RegisterCmsUserGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_USER_CLIENT_CHANGE_PSW, &HandleChangeOwnPassword);
    t.AddRequest(PAVO_CMD_ONLINE_USERS_BY_ROLE, &HandleOnlineUsersByRole);
    t.AddRequest(PAVO_CMD_WRITE_CASE_INFO, &HandleWriteCase);
    t.AddRequest(PAVO_CMD_GET_110_ONLINE_USER_ROLE, &HandleUserList);
    t.AddRequest(PAVO_CMD_GET_ALL_USERS, &HandleUserList);
}

} // namespace Pavo
