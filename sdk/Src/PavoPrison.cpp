#include "sdk/Src/PavoPrison.h"
#include "sdk/Src/PavoRecords.h"
#include <cstring>

namespace Pavo {

namespace {
const int SM = PAVO_MDL_SERVER_MGR;

} // namespace

int PavoPrison::SaveInterrogationPersonInfo(InterrogationPersonInfo p)
{
    return PostFields<SaveInterrogationPersonInfoMsg>(PAVO_MDL_CMS, p);
}

int PavoPrison::SaveInterrogationInfo(InterrogationInfo i)
{
    return PostFields<SaveInterrogationInfoMsg>(PAVO_MDL_CMS, i);
}

int PavoPrison::SaveInterrogationCaseInfo(InterrogationCaseInfo c)
{
    return PostFields<SaveInterrogationCaseInfoMsg>(PAVO_MDL_CMS, c);
}

int PavoPrison::NoteTemplate(NoteTemplateInfo t)
{
    return PostFields<NoteTemplateMsg>(PAVO_MDL_CMS, t);
}

int PavoPrison::NotifyAll(NotifyAllInfo n)
{
    return PostFields<NotifyAllMsg>(PAVO_MDL_CMS, n);
}

int PavoPrison::SyncTime(const char* deviceId, int flag)
{
    if (!deviceId || GateClosed())
        return -1;
    PavoFuncRequest req = Request<SyncTimeMsg>();
    SyncTimeMsg* r = req.Get<SyncTimeMsg>();
    if (!r)
        return -1;
    CopyText(r->deviceId, deviceId);
    r->flag = flag;
    return req.Post(PAVO_MDL_CMS);
}

int PavoPrison::QueryInterrogationPersonInfo(InterrogationQueryFields query)
{
    return PostFields<InterrogationPersonInfoMsg>(PAVO_CMD_INTERROGATION_PERSON_INFO, PAVO_MDL_CMS, query);
}

int PavoPrison::QueryInterrogationCaseInfo(InterrogationQueryFields query)
{
    return PostFields<InterrogationCaseInfoMsg>(PAVO_CMD_INTERROGATION_CASE_INFO, PAVO_MDL_CMS, query);
}

int PavoPrison::DownLoadNote(const char* caseId, int trialSequence, int dbOperation)
{
    if (!caseId || GateClosed())
        return -1;
    PavoFuncRequest req = Request<DownLoadNoteMsg>();
    DownLoadNoteMsg* r = req.Get<DownLoadNoteMsg>();
    if (!r)
        return -1;
    CopyText(r->caseId, caseId);
    r->trialSequence = trialSequence;
    r->dbOperation = dbOperation;
    return req.Post(PAVO_MDL_CMS);
}

template <class T>
int PavoPrison::SendMessageFields(int cmd, int param1, int param2, const char* message1, const char* message2)
{
    if (!message1 || !message2 || GateClosed())
        return -1;
    PavoFuncRequest req = Request(cmd);
    T* r = req.template Get<T>();
    if (!r)
        return -1;
    r->param1 = param1;
    r->param2 = param2;
    CopyText(r->message1, message1);
    CopyText(r->message2, message2);
    return req.Post(PAVO_MDL_CMS);
}

int PavoPrison::SendGeneralMessage(int param1, int param2, const char* message1, const char* message2)
{
    return SendMessageFields<GeneralMessageMsg>(PAVO_CMD_GENERAL_MESSAGE, param1, param2, message1, message2);
}

int PavoPrison::GetInterrogateLabelInfo(int param1, int param2, const char* message1, const char* message2)
{
    return SendMessageFields<GetInterrogateLabelInfoMsg>(PAVO_CMD_GET_INTERROGATE_LABEL_INFO, param1, param2, message1,
                                                         message2);
}

int PavoPrison::GetInterrogationUserGroups(int role)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<GetInterrogationUserGroupsMsg>();
    GetInterrogationUserGroupsMsg* r = req.Get<GetInterrogationUserGroupsMsg>();
    if (!r)
        return -1;
    r->role = role;
    return req.Post(PAVO_MDL_CMS);
}

int PavoPrison::GetSingleCaseInfo(int param1, int param2, const char* message1, const char* message2)
{
    return SendMessageFields<GetSingleCaseInfoMsg>(PAVO_CMD_GET_SINGLE_CASE_INFO, param1, param2, message1, message2);
}

int PavoPrison::GetInterrogationSeq(const char* caseId, int dbOperation)
{
    if (!caseId || GateClosed())
        return -1;
    PavoFuncRequest req = Request<InterrogationSeqMsg>();
    InterrogationSeqMsg* r = req.Get<InterrogationSeqMsg>();
    if (!r)
        return -1;
    CopyText(r->caseId, caseId);
    r->dbOperation = dbOperation;
    return req.Post(PAVO_MDL_CMS);
}

int PavoPrison::CommonSentence(const char* userId, int dbOperation)
{
    if (!userId || GateClosed())
        return -1;
    PavoFuncRequest req = Request<CommonSentenceMsg>();
    CommonSentenceMsg* r = req.Get<CommonSentenceMsg>();
    if (!r)
        return -1;
    CopyText(r->userId, userId);
    r->dbOperation = dbOperation;
    return req.Post(PAVO_MDL_CMS);
}

int PavoPrison::LoginInterrogation(const char* loginUserName)
{
    if (!loginUserName || GateClosed())
        return -1;
    PavoFuncRequest req = Request<LoginInterrogationMsg>();
    LoginInterrogationMsg* r = req.Get<LoginInterrogationMsg>();
    if (!r)
        return -1;
    CopyText(r->loginUserName, loginUserName);
    return req.Post(PAVO_MDL_CMS);
}

int PavoPrison::GetTemplateList(int dbOperation)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<GetTemplateListMsg>();
    GetTemplateListMsg* r = req.Get<GetTemplateListMsg>();
    if (!r)
        return -1;
    r->dbOperation = dbOperation;
    return req.Post(PAVO_MDL_CMS);
}

int PavoPrison::QueryTag(const std::string& caseId, int trialSequence, const std::string& depCode)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<QueryTagMsg>();
    QueryTagMsg* r = req.Get<QueryTagMsg>();
    if (!r)
        return -1;
    r->caseId = caseId.c_str();
    r->trialSequence = trialSequence;
    r->depCode = depCode.c_str();
    return req.Post(PAVO_MDL_CMS);
}

int PavoPrison::AddTrialTag(const std::string& caseId, int trialSequence, int64_t tagTime, const std::string& content,
                            const std::string& depCode)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<AddTrialTagMsg>();
    AddTrialTagMsg* r = req.Get<AddTrialTagMsg>();
    if (!r)
        return -1;
    r->caseId = caseId.c_str();
    r->trialSequence = trialSequence;
    r->tagTime = tagTime;
    r->content = content.c_str();
    r->depCode = depCode.c_str();
    return req.Post(PAVO_MDL_CMS);
}

int PavoPrison::SendFtp(int operation, const char* remoteName, const char* localFile)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<FtpSxMsg>();
    FtpSxMsg* r = req.Get<FtpSxMsg>();
    if (!r)
        return -1;
    r->operation = operation;
    CopyText(r->remoteName, remoteName);
    CopyText(r->localFile, localFile);
    return req.Post(PAVO_MDL_FTP);
}

int PavoPrison::FtpUploadFile(const char* remoteName, const char* localFile)
{
    return SendFtp(2, remoteName, localFile);
}

int PavoPrison::FtpDownloadFile(const char* remoteName, const char* localFile)
{
    return SendFtp(1, remoteName, localFile);
}

int PavoPrison::FtpDeleteFile(const char* remoteName)
{
    return SendFtp(3, remoteName, nullptr);
}

int PavoPrison::GetDevBurnerInfo(const std::string& deviceId)
{
    if (deviceId.empty() || GateClosed())
        return -1;
    PavoFuncRequest req = Request<GetDevBurnerInfoMsg>();
    GetDevBurnerInfoMsg* r = req.Get<GetDevBurnerInfoMsg>();
    if (!r)
        return -1;
    CopyText(r->deviceId, deviceId.c_str());
    return req.Post(SM);
}

int PavoPrison::SetDevBurnerHeader(const unsigned char* header, const unsigned char* header2)
{
    if (!header || GateClosed())
        return -1;
    PavoFuncRequest req = Request<SetDevBurnerHeaderMsg>();
    SetDevBurnerHeaderMsg* r = req.Get<SetDevBurnerHeaderMsg>();
    if (!r)
        return -1;
    std::memcpy(r->header, header, sizeof r->header);
    if (header2)
        std::memcpy(r->header2, header2, sizeof r->header2);
    // The header block starts with the device id.
    qbx::DStr::strncpy_x(r->deviceId, sizeof r->deviceId, reinterpret_cast<const char*>(header), 64);
    return req.Post(SM);
}

int PavoPrison::SendBurnerControl(const std::string& deviceId, int controlType, int channelMask, int burnerMask,
                                  int emMode, int emPack)
{
    if (deviceId.empty() || GateClosed())
        return -1;
    PavoFuncRequest req = Request<ControlDevBurnerMsg>();
    ControlDevBurnerMsg* r = req.Get<ControlDevBurnerMsg>();
    if (!r)
        return -1;
    CopyText(r->deviceId, deviceId.c_str());
    r->controlType = controlType;
    r->channelMask = channelMask;
    r->burnerMask = burnerMask;
    r->emMode = emMode;
    r->emPack = emPack;
    return req.Post(SM);
}

int PavoPrison::ControlDevBurnerEx(const std::string& deviceId, int controlType, int channelMask, int burnerMask,
                                   int emMode, int emPack)
{
    return SendBurnerControl(deviceId, controlType, channelMask, burnerMask, emMode, emPack);
}

int PavoPrison::ControlDevBurner(const std::string& deviceId, int controlType, int channelMask, int burnerMask)
{
    return SendBurnerControl(deviceId, controlType, channelMask, burnerMask, -1, -1);
}

int PavoPrison::GetDevBurnerCDState(const std::string& deviceId, int burnerId)
{
    if (deviceId.empty() || GateClosed())
        return -1;
    PavoFuncRequest req = Request<GetDevBurnerCDStateMsg>();
    GetDevBurnerCDStateMsg* r = req.Get<GetDevBurnerCDStateMsg>();
    if (!r)
        return -1;
    CopyText(r->deviceId, deviceId.c_str());
    r->burnerId = burnerId;
    return req.Post(SM);
}

template <class T>
int PavoPrison::SendPlan(int cmd, const EncodePlan* plan)
{
    if (!plan || GateClosed())
        return -1;
    PavoFuncRequest req = Request(cmd);
    T* r = req.template Get<T>();
    if (!r)
        return -1;
    qbx::DStr::strncpy_x(r->deviceId, sizeof r->deviceId, plan->deviceId, sizeof plan->deviceId);
    r->plan.channel = plan->channel;
    r->plan.expectedTime = plan->expectedTime;
    r->plan.capacity = plan->capacity;
    r->plan.encodeType = plan->encodeType;
    r->plan.bitRate = plan->bitRate;
    std::memcpy(r->plan.deviceId, plan->deviceId, sizeof plan->deviceId);
    return req.Post(SM);
}

int PavoPrison::GetEncodePlan(const EncodePlan* plan)
{
    return SendPlan<GetEncodePlanMsg>(PAVO_CMD_GET_ENCODE_PLAN, plan);
}

int PavoPrison::SetEncodePlan(const EncodePlan* plan)
{
    return SendPlan<SetEncodePlanMsg>(PAVO_CMD_SET_ENCODE_PLAN, plan);
}

int PavoPrison::SetBurnRecordFormat(const std::string& deviceId, const char* recordFormat)
{
    if (deviceId.empty() || GateClosed())
        return -1;
    PavoFuncRequest req = Request<SetBurnRecordFormatMsg>();
    SetBurnRecordFormatMsg* r = req.Get<SetBurnRecordFormatMsg>();
    if (!r)
        return -1;
    CopyText(r->deviceId, deviceId.c_str());
    CopyText(r->recordFormat, recordFormat);
    return req.Post(SM);
}

int PavoPrison::SaveBurnParam(const BurnParam* param)
{
    if (!param || GateClosed())
        return -1;
    PavoFuncRequest req = Request<SaveBurnParamMsg>();
    SaveBurnParamMsg* r = req.Get<SaveBurnParamMsg>();
    if (!r)
        return -1;
    r->param = *param;
    qbx::DStr::strncpy_x(r->param.deviceId, sizeof r->param.deviceId, param->deviceId, sizeof param->deviceId);
    qbx::DStr::strncpy_x(r->param.password, sizeof r->param.password, param->password, sizeof param->password);
    return req.Post(PAVO_MDL_CMS);
}

int PavoPrison::QueryBurnParam(const std::string& deviceId)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<QueryBurnParamMsg>();
    QueryBurnParamMsg* r = req.Get<QueryBurnParamMsg>();
    if (!r)
        return -1;
    CopyText(r->deviceId, deviceId.c_str());
    return req.Post(PAVO_MDL_CMS);
}

int PavoPrison::VoiceImpel(const char* deviceId, int operation)
{
    if (!deviceId || GateClosed())
        return -1;
    PavoFuncRequest req = Request<VoiceImpelMsg>();
    VoiceImpelMsg* r = req.Get<VoiceImpelMsg>();
    if (!r)
        return -1;
    CopyText(r->deviceId, deviceId);
    r->operation = operation;
    return req.Post(SM);
}

int PavoPrison::DVDControl(const char* deviceId, int channelId, int operation)
{
    if (!deviceId || GateClosed())
        return -1;
    PavoFuncRequest req = Request<DVDControlMsg>();
    DVDControlMsg* r = req.Get<DVDControlMsg>();
    if (!r)
        return -1;
    CopyText(r->deviceId, deviceId);
    r->channelId = channelId;
    r->operation = operation;
    return req.Post(SM);
}

int PavoPrison::SetCombinedScreen(const char* deviceId, int channelId, int combineMode,
                                  const std::vector<int32_t>& detail)
{
    if (!deviceId || GateClosed())
        return -1;
    PavoFuncRequest req = Request<SetCombinedScreenMsg>();
    SetCombinedScreenMsg* r = req.Get<SetCombinedScreenMsg>();
    if (!r)
        return -1;
    CopyText(r->deviceId, deviceId);
    r->channelId = channelId;
    r->combineMode = combineMode;
    r->detail = detail;
    return req.Post(SM);
}

int PavoPrison::GetCombinedScreen(const char* deviceId, int channelId)
{
    if (!deviceId || GateClosed())
        return -1;
    PavoFuncRequest req = Request<GetCombinedScreenMsg>();
    GetCombinedScreenMsg* r = req.Get<GetCombinedScreenMsg>();
    if (!r)
        return -1;
    CopyText(r->deviceId, deviceId);
    r->channelId = channelId;
    return req.Post(SM);
}

} // namespace Pavo
