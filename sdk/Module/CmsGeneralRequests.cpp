// Small general requests of the central server client: platform flow, the
// social-alarm status, the server configuration text, the uploaded-file
// information, the people-count report and the e-map icon type.
#include "sdk/Module/CMSClientMdl.h"
#include "protocol/messages/CFLCUGetFile.h"
#include "protocol/messages/CFLCUGetServerList.h"
#include "protocol/messages/CFLCUMessage.h"
#include "protocol/messages/CFLOption.h"
#include "protocol/messages/CFLQueryPlatformFlow.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsConfig.h"
#include "sdk/Src/PavoRecordsGeneral.h"
#include "sdk/Src/PavoRecordsLink.h"
#include "sdk/Src/PavoRecordsUsers.h"
#include "sdk/Src/PavoRet.h"
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace Pavo {

namespace {

const int kPeopleReportCode = 586;

std::string TextOf(const char* text, size_t width)
{
    return std::string(text, strnlen(text, width));
}

int HandlePlatformFlow(CMSClientMdl& m, PavoMessage* msg)
{
    HDPlatformFlowMsg* record = dynamic_cast<HDPlatformFlowMsg*>(msg->GetInnerMsg());
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLQueryPlatformFlowRequest* req = new (std::nothrow) CFLQueryPlatformFlowRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    qbx::DStr::strcpy_x(req->_orgCode, sizeof req->_orgCode, TextOf(record->orgCode, sizeof record->orgCode).c_str());
    return m.SendRequest(req, msg, m.NewSequence());
}

int OnPlatformFlowAnswer(CMSClientMdl&, CFLMessage* answer, const char*, int, PavoMessage* parked)
{
    HDPlatformFlowMsg* record = dynamic_cast<HDPlatformFlowMsg*>(parked->GetInnerMsg());
    CFLQueryPlatformFlowResponse* flow = dynamic_cast<CFLQueryPlatformFlowResponse*>(answer);
    if (!record || !flow) {
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return 0;
    }
    qbx::DStr::strcpy_x(record->platformName, sizeof record->platformName, flow->_platformName);
    qbx::DStr::strcpy_x(record->totalWB, sizeof record->totalWB, flow->_totalWB);
    qbx::DStr::strcpy_x(record->usedWB, sizeof record->usedWB, flow->_usedWB);
    qbx::DStr::strcpy_x(record->totalWay, sizeof record->totalWay, flow->_totalWay);
    qbx::DStr::strcpy_x(record->resultFlag, sizeof record->resultFlag, flow->_resultFlag);
    parked->Reply(0);
    return 0;
}

// Unaddressed server options; their answers reply 0 with no data.
int SendOption(CMSClientMdl& m, PavoMessage* msg, const char* name,
               std::initializer_list<std::pair<const char*, std::string>> params)
{
    CFLOptionRequest* req = new (std::nothrow) CFLOptionRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->setName(name);
    for (const auto& p : params)
        req->set(p.first, p.second);
    return m.SendRequest(req, msg, m.NewSequence(), true);
}

int HandlePoliceStatus(CMSClientMdl& m, PavoMessage* msg)
{
    SetPoliceStatusMsg* record = dynamic_cast<SetPoliceStatusMsg*>(msg->GetInnerMsg());
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    return SendOption(
        m, msg, "SocietyAlarmStatusUpdate",
        {{"ReceiptAlarmID", record->receiptAlarmId}, {"AlarmStatus", std::to_string(record->alarmStatus)}});
}

int HandleSaveFileInfo(CMSClientMdl& m, PavoMessage* msg)
{
    SaveUploadFileInfoMsg* record = dynamic_cast<SaveUploadFileInfoMsg*>(msg->GetInnerMsg());
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    Json::StreamWriterBuilder compact;
    compact["indentation"] = "";
    return SendOption(m, msg, "SaveFileInfo", {{"Json", Json::writeString(compact, record->fileInfo)}});
}

int HandleServerConfig(CMSClientMdl& m, PavoMessage* msg)
{
    if (!dynamic_cast<GetServerSPMConfigMsg*>(msg->GetInnerMsg()))
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUGetServerListRequest* req = new (std::nothrow) CFLCUGetServerListRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->type = 104;
    return m.SendRequest(req, msg, m.NewSequence());
}

int OnServerConfigAnswer(CMSClientMdl&, CFLMessage*, const char* body, int length, PavoMessage* parked)
{
    if (GetServerSPMConfigMsg* record = dynamic_cast<GetServerSPMConfigMsg*>(parked->GetInnerMsg()))
        record->strAnswer.assign(body, size_t(length));
    parked->Reply(0);
    return 0;
}

int HandlePeopleReport(CMSClientMdl& m, PavoMessage* msg)
{
    ReportPeopleNumMsg* record = dynamic_cast<ReportPeopleNumMsg*>(msg->GetInnerMsg());
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUMessageRequest* req = new (std::nothrow) CFLCUMessageRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->code = kPeopleReportCode;
    req->param1 = uint64_t(strtoll(TextOf(record->param1Text, sizeof record->param1Text).c_str(), nullptr, 10));
    req->param2 = uint64_t(strtoll(TextOf(record->param2Text, sizeof record->param2Text).c_str(), nullptr, 10));
    return m.SendRequest(req, msg, m.NewSequence(), true);
}

// Only the people-count report is answered; other function-message answers
// end their request without a reply.
int OnFunctionAnswer(CMSClientMdl&, CFLMessage* answer, const char*, int, PavoMessage* parked)
{
    CFLCUMessageResponse* fun = dynamic_cast<CFLCUMessageResponse*>(answer);
    ReportPeopleNumMsg* record = dynamic_cast<ReportPeopleNumMsg*>(parked->GetInnerMsg());
    if (!fun || fun->code != kPeopleReportCode || !record)
        return 0;
    record->reportResult = 1;
    parked->Reply(0);
    return 0;
}

int HandleEmapIconType(CMSClientMdl& m, PavoMessage* msg)
{
    if (!dynamic_cast<GetEmapCarIconTypeMSg*>(msg->GetInnerMsg()))
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUGetFileRequest* req = new (std::nothrow) CFLCUGetFileRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->type = 25;
    return m.SendRequest(req, msg, m.NewSequence());
}

} // namespace

void RegisterCmsGeneralRequestsGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_HD_PLATFORM_FLOW, &HandlePlatformFlow);
    t.AddRequest(PAVO_CMD_SET_POLICE_STATUS, &HandlePoliceStatus);
    t.AddRequest(PAVO_CMD_GET_SERVER_SPM_CONFIG, &HandleServerConfig);
    t.AddRequest(PAVO_CMD_SAVE_UPLOAD_FILE_INFO, &HandleSaveFileInfo);
    t.AddRequest(PAVO_CMD_REPORT_PEOPLE_NUM, &HandlePeopleReport);
    t.AddRequest(PAVO_CMD_GET_EMAP_CAR_ICON_TYPE, &HandleEmapIconType);
    t.AddAnswer(OP_queryPlatformFlow, &OnPlatformFlowAnswer);
    t.AddAnswer(OP_cuGetServerList, &OnServerConfigAnswer, PAVO_CMD_GET_SERVER_SPM_CONFIG);
    t.AddAnswer(OP_cuFunMessage, &OnFunctionAnswer);
}

} // namespace Pavo
