#pragma once
// Interrogation, notes, burners, encode plans, combined screens and
// broadcast records (1402..1436).
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsBase.h"
#include <cstdint>
#include <deque>
#include <vector>

namespace Pavo {

class SyncTimeMsg : public PavoCBMessage {
public:
    SyncTimeMsg() : PavoCBMessage(PAVO_CMD_SYNC_TIME, PAVO_KIND_REQUEST) {}
    char deviceId[64] = {};
    int32_t flag = 0;
    int32_t time = 0;
};

// The caller's records of the save and template requests: the records of
// those requests are made of them.
struct InterrogationPersonInfo {
    int32_t personId = 0;
    char caseId[32] = {};
    char name[32] = {};
    int32_t age = 0;
    uint8_t sex = 0;
    char type[32] = {};
    int32_t trialSequence = 0;
    char idCardNumber[32] = {};
    char nation[32] = {};
    char birthday[32] = {};
    char address[256] = {};
    char workUnit[64] = {};
    char telephone[64] = {};
    int32_t dbOperation = 0;
};

struct InterrogationInfo {
    int32_t id = 0;
    char caseId[32] = {};
    int32_t interrogationSequence = 0;
    char interrogationType[64] = {};
    char interrogationAddress[32] = {};
    char reserved[224] = {}; // not sent
    char interrogationName[32] = {};
    char interrogationDepartment[32] = {};
    char interrogationPerson[32] = {};
    char notePerson[32] = {};
    char recordPerson[32] = {};
    char discId[32] = {};
    int32_t interrogationStartTime = 0;
    int32_t interrogationEndTime = 0;
    int32_t interrogationRoomId = 0;
    int32_t interrogationStatus = 0;
    int32_t dbOperation = 0;
};

struct InterrogationCaseInfo {
    int32_t id = 0;
    char caseId[32] = {};
    char caseName[32] = {};
    char caseReason[256] = {};
    char caseDepartment[32] = {};
    char caseUndertaker[32] = {};
    char caseRemark[256] = {};
    int32_t caseSequence = 0;
    char caseReferPerson[256] = {};
    char caseRecordName[256] = {};
    int32_t dbOperation = 0;
};

struct NoteTemplateInfo {
    int32_t id = 0;
    char templateType[256] = {};
    char templateName[256] = {};
    int32_t dbOperation = 0;
};

struct NotifyAllInfo {
    char userName[64] = {};
    char ip[46] = {};
    char roomName[32] = {};
    char roomId[32] = {};
    int32_t status = 0;
    int32_t firstAsk = 0;
};

// The interrogation query record (1403, 1404).
struct InterrogationQueryFields {
    char caseId[32] = {};
    char caseName[32] = {};
    char caseReason[256] = {};
    char caseDepartment[32] = {};
    char caseUndertaker[32] = {};
    int32_t caseSequence = 0;
    char caseReferPerson[256] = {};
    char caseRemark[256] = {};
    char caseRecordName[256] = {};
    char discId[32] = {};
    char recordPerson[32] = {};
    char personName[32] = {};
    char interrogationType[64] = {};
    char interrogationAddress[32] = {};
    char interrogationName[32] = {};
    char interrogationDepartment[32] = {};
    char interrogationPerson[32] = {};
    int32_t interrogationStartTime = 0;
    int32_t interrogationEndTime = 0;
    int32_t dbOperation = 0;
};

class InterrogationPersonInfoMsg : public PavoCBMessage, public InterrogationQueryFields {
public:
    InterrogationPersonInfoMsg() : PavoCBMessage(PAVO_CMD_INTERROGATION_PERSON_INFO, PAVO_KIND_REQUEST) {}
};

class InterrogationCaseInfoMsg : public PavoCBMessage, public InterrogationQueryFields {
public:
    InterrogationCaseInfoMsg() : PavoCBMessage(PAVO_CMD_INTERROGATION_CASE_INFO, PAVO_KIND_REQUEST) {}
};

class SaveInterrogationPersonInfoMsg : public PavoCBMessage, public InterrogationPersonInfo {
public:
    SaveInterrogationPersonInfoMsg() : PavoCBMessage(PAVO_CMD_SAVE_INTERROGATION_PERSON_INFO, PAVO_KIND_REQUEST) {}
};

class SaveInterrogationInfoMsg : public PavoCBMessage, public InterrogationInfo {
public:
    SaveInterrogationInfoMsg() : PavoCBMessage(PAVO_CMD_SAVE_INTERROGATION_INFO, PAVO_KIND_REQUEST) {}
    std::vector<char> noteData;
    int32_t noteDataLen = 0;
};

class SaveInterrogationCaseInfoMsg : public PavoCBMessage, public InterrogationCaseInfo {
public:
    SaveInterrogationCaseInfoMsg() : PavoCBMessage(PAVO_CMD_SAVE_INTERROGATION_CASE_INFO, PAVO_KIND_REQUEST) {}
};

class DownLoadNoteMsg : public PavoCBMessage {
public:
    DownLoadNoteMsg() : PavoCBMessage(PAVO_CMD_DOWN_LOAD_NOTE, PAVO_KIND_REQUEST) {}
    char caseId[32] = {};
    int32_t trialSequence = 0;
    int32_t dbOperation = 0;
};

// Two parameters and two messages (1409, 1410, 1412).
struct GeneralMessageFields {
    int32_t param1 = 0;
    int32_t param2 = 0;
    char message1[64] = {};
    char message2[128] = {};
};

class GeneralMessageMsg : public PavoCBMessage, public GeneralMessageFields {
public:
    GeneralMessageMsg() : PavoCBMessage(PAVO_CMD_GENERAL_MESSAGE, PAVO_KIND_REQUEST) {}
    GeneralMessageFields answer;
};

class GetInterrogateLabelInfoMsg : public PavoCBMessage, public GeneralMessageFields {
public:
    GetInterrogateLabelInfoMsg() : PavoCBMessage(PAVO_CMD_GET_INTERROGATE_LABEL_INFO, PAVO_KIND_REQUEST) {}
};

class GetSingleCaseInfoMsg : public PavoCBMessage, public GeneralMessageFields {
public:
    GetSingleCaseInfoMsg() : PavoCBMessage(PAVO_CMD_GET_SINGLE_CASE_INFO, PAVO_KIND_REQUEST) {}
};

class GetInterrogationUserGroupsMsg : public PavoCBMessage {
public:
    GetInterrogationUserGroupsMsg() : PavoCBMessage(PAVO_CMD_GET_INTERROGATION_USER_GROUPS, PAVO_KIND_REQUEST) {}
    int32_t role = 0;
};

class InterrogationSeqMsg : public PavoCBMessage {
public:
    InterrogationSeqMsg() : PavoCBMessage(PAVO_CMD_INTERROGATION_SEQ, PAVO_KIND_REQUEST) {}
    char caseId[32] = {};
    int32_t dbOperation = 0;
    char answerCaseId[32] = {};
    int32_t sequence = 0;
};

class NoteTemplateMsg : public PavoCBMessage, public NoteTemplateInfo {
public:
    NoteTemplateMsg() : PavoCBMessage(PAVO_CMD_NOTE_TEMPLATE, PAVO_KIND_REQUEST) {}
    std::vector<char> note;
    int32_t noteLen = 0;
    char answerTemplateType[256] = {};
    char answerTemplateName[256] = {};
};

class CommonSentenceMsg : public PavoCBMessage {
public:
    CommonSentenceMsg() : PavoCBMessage(PAVO_CMD_COMMON_SENTENCE, PAVO_KIND_REQUEST) {}
    char userId[32] = {};
    int32_t dbOperation = 0;
    int32_t dataLen = 0;
    std::vector<char> data;
    char answerUserId[32] = {};
    std::vector<char> body; // terminated copy of the answer body
};

struct OnlineUserEntry {
    char userName[64] = {};
    char ip[46] = {};
    char roomName[32] = {};
    char roomId[32] = {};
    int32_t status = 0;
};

class NotifyAllMsg : public PavoCBMessage, public NotifyAllInfo {
public:
    NotifyAllMsg() : PavoCBMessage(PAVO_CMD_NOTIFY_ALL, PAVO_KIND_REQUEST) {}
    int32_t onlineCount = 0;
    std::vector<OnlineUserEntry> onlineUsers;
};

struct InterrogationRoomEntry {
    int32_t roomId = 0;
    char roomName[64] = {};
    char clientIp[32] = {};
    char deviceId[32] = {};
    char deviceIp[32] = {};
    int32_t devicePort = 0;
    char hostLoginName[32] = {};
    char hostLoginPassword[16] = {};
};

class LoginInterrogationMsg : public PavoCBMessage {
public:
    LoginInterrogationMsg() : PavoCBMessage(PAVO_CMD_LOGIN_INTERROGATION, PAVO_KIND_REQUEST) {}
    char loginUserName[32] = {};
    int32_t roomCount = 0;
    std::vector<InterrogationRoomEntry> rooms;
};

struct NoteTemplateEntry {
    int32_t id = 0;
    char templateType[256] = {};
    char templateName[256] = {};
};

class GetTemplateListMsg : public PavoCBMessage {
public:
    GetTemplateListMsg() : PavoCBMessage(PAVO_CMD_GET_TEMPLATE_LIST, PAVO_KIND_REQUEST) {}
    int32_t dbOperation = 0;
    int32_t templateCount = 0;
    std::vector<NoteTemplateEntry> templates;
};

class QueryTagMsg : public PavoCBMessage {
public:
    QueryTagMsg() : PavoCBMessage(PAVO_CMD_QUERY_TAG, PAVO_KIND_REQUEST) {}
    qbx::DStr caseId;
    int32_t trialSequence = 0;
    qbx::DStr depCode;
    qbx::DStr answer;
};

class AddTrialTagMsg : public PavoCBMessage {
public:
    AddTrialTagMsg() : PavoCBMessage(PAVO_CMD_ADD_TRIAL_TAG, PAVO_KIND_REQUEST) {}
    qbx::DStr caseId;
    int32_t trialSequence = 0;
    int64_t tagTime = 0;
    qbx::DStr content;
    qbx::DStr depCode;
    int32_t done = 0;
};

class FtpSxMsg : public PavoCBMessage {
public:
    FtpSxMsg() : PavoCBMessage(PAVO_CMD_FTP_SX, PAVO_KIND_REQUEST) {}
    int32_t operation = 2; // 1 download, 2 upload, 3 delete
    char remoteName[1024] = {};
    char localFile[1024] = {};
};

struct BurnerEntry {
    int32_t burnerId = 0;
    char burnerName[256] = {};
    char deviceId[32] = {};
};

class GetDevBurnerInfoMsg : public PrisonBaseMsg {
public:
    GetDevBurnerInfoMsg() : PrisonBaseMsg(PAVO_CMD_GET_DEV_BURNER_INFO) {}
    std::deque<BurnerEntry> burners;
};

class SetDevBurnerHeaderMsg : public PrisonBaseMsg {
public:
    SetDevBurnerHeaderMsg() : PrisonBaseMsg(PAVO_CMD_SET_DEV_BURNER_HEADER) {}
    unsigned char header[1996] = {};
    unsigned char header2[640] = {};
};

class ControlDevBurnerMsg : public PrisonBaseMsg {
public:
    ControlDevBurnerMsg() : PrisonBaseMsg(PAVO_CMD_CONTROL_DEV_BURNER) {}
    int32_t controlType = 0;
    int32_t channelMask = 0;
    int32_t burnerMask = 0;
    int32_t emMode = -1;
    int32_t emPack = -1;
};

class GetDevBurnerCDStateMsg : public PrisonBaseMsg {
public:
    GetDevBurnerCDStateMsg() : PrisonBaseMsg(PAVO_CMD_GET_DEV_BURNER_CD_STATE) {}
    int32_t burnerId = -1;
    int32_t answerBurnerId = 0;
    int32_t burnerState = 0;
    int32_t romType = 0;
    int32_t operationType = 0;
    int32_t processState = 0;
    int32_t startTime = 0;
    int32_t elapsedTime = 0;
    int32_t totalSpace = 0;
    int32_t remainingSpace = 0;
    int32_t burned = 0;
    int32_t answerChannelMask = 0;
    int32_t answerEmMode = 0;
    int32_t answerEmPack = 0;
};

struct EncodePlan {
    char deviceId[32] = {};
    int32_t channel = 0;
    int32_t expectedTime = 0;
    int32_t capacity = 0;
    qbx::DStr encodeType;
    int32_t bitRate = 0;
};

class GetEncodePlanMsg : public PrisonBaseMsg {
public:
    GetEncodePlanMsg() : PrisonBaseMsg(PAVO_CMD_GET_ENCODE_PLAN) {}
    EncodePlan plan;
    std::deque<qbx::DStr> supportedEncodeTypes;
    qbx::DStr commonEncodeType;
    int32_t answerBitRate = 0;
};

class SetEncodePlanMsg : public PrisonBaseMsg {
public:
    SetEncodePlanMsg() : PrisonBaseMsg(PAVO_CMD_SET_ENCODE_PLAN) {}
    EncodePlan plan;
};

class SetBurnRecordFormatMsg : public PrisonBaseMsg {
public:
    SetBurnRecordFormatMsg() : PrisonBaseMsg(PAVO_CMD_SET_BURN_RECORD_FORMAT) {}
    char recordFormat[32] = {};
};

class GetBurnStatusNotifyMsg : public PrisonBaseMsg {
public:
    GetBurnStatusNotifyMsg() : PrisonBaseMsg(PAVO_CMD_GET_BURN_STATUS_NOTIFY, PAVO_KIND_NOTIFY) {}
    char burnDeviceId[32] = {};
    char burnerName[256] = {};
    char status[256] = {};
    int32_t totalSpace = 0;
    int32_t remainingSpace = 0;
    int32_t reserved = -1;
};

// The burn parameter block (1430, 1431).
struct BurnParam {
    char deviceId[32] = {};
    int32_t expectedTime = 0;
    char password[64] = {};
    int32_t dataCheckOsd = 0;
    uint8_t multiBurnerDataCheck = 0;
    int32_t multiBurnerDataCheckSpeed = 0;
    uint8_t appendFile = 0;
};

class SaveBurnParamMsg : public PavoCBMessage {
public:
    SaveBurnParamMsg() : PavoCBMessage(PAVO_CMD_SAVE_BURN_PARAM, PAVO_KIND_REQUEST) {}
    BurnParam param;
};

class QueryBurnParamMsg : public PavoCBMessage {
public:
    QueryBurnParamMsg() : PavoCBMessage(PAVO_CMD_QUERY_BURN_PARAM, PAVO_KIND_REQUEST) {}
    char deviceId[32] = {};
    BurnParam answer;
};

class VoiceImpelMsg : public PrisonBaseMsg {
public:
    VoiceImpelMsg() : PrisonBaseMsg(PAVO_CMD_VOICE_IMPEL) {}
    int32_t operation = 0;
};

class DVDControlMsg : public PrisonBaseMsg {
public:
    DVDControlMsg() : PrisonBaseMsg(PAVO_CMD_DVD_CONTROL) {}
    int32_t channelId = 0;
    int32_t operation = 0;
};

class SetCombinedScreenMsg : public PrisonBaseMsg {
public:
    SetCombinedScreenMsg() : PrisonBaseMsg(PAVO_CMD_SET_COMBINED_SCREEN) {}
    int32_t combineMode = 0;
    int32_t channelId = 0;
    std::vector<int32_t> detail;
};

class GetCombinedScreenMsg : public PrisonBaseMsg {
public:
    GetCombinedScreenMsg() : PrisonBaseMsg(PAVO_CMD_GET_COMBINED_SCREEN) {}
    int32_t combineMode = 0;
    int32_t channelId = 0;
    std::vector<int32_t> detail;
};

class ManageBroadcastNotifyMsg : public PrisonBaseMsg {
public:
    ManageBroadcastNotifyMsg() : PrisonBaseMsg(PAVO_CMD_MANAGE_BROADCAST_NOTIFY, PAVO_KIND_NOTIFY) {}
    char caseCode[128] = {};
    int32_t caseNumber = 0;
    char judge[64] = {};
    int32_t status = 0;
};

} // namespace Pavo
