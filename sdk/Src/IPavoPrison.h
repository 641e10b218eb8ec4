#pragma once
// Interrogation and prison function module (type 15): cases, persons, note
// templates, rooms, trial tags, interrogation FTP files, burners, encode
// plans, voice prompts, DVD drives and combined screens.
#include "sdk/Src/IPavoFuncBase.h"
#include "sdk/Src/PavoRecordsPrison.h"
#include <cstdint>
#include <string>
#include <vector>

namespace Pavo {

// The caller's records of the save and template requests, field for field as
// the requests carry them.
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

class IPavoPrison : public IPavoFuncBase {
public:
    virtual int SyncTime(const char* deviceId, int flag) = 0;
    virtual int QueryInterrogationPersonInfo(InterrogationQueryFields query) = 0;
    virtual int QueryInterrogationCaseInfo(InterrogationQueryFields query) = 0;
    virtual int SaveInterrogationPersonInfo(InterrogationPersonInfo person) = 0;
    virtual int SaveInterrogationInfo(InterrogationInfo info) = 0;
    virtual int SaveInterrogationCaseInfo(InterrogationCaseInfo info) = 0;
    virtual int DownLoadNote(const char* caseId, int trialSequence, int dbOperation) = 0;
    virtual int SendGeneralMessage(int param1, int param2, const char* message1, const char* message2) = 0;
    virtual int GetInterrogateLabelInfo(int param1, int param2, const char* message1, const char* message2) = 0;
    virtual int GetInterrogationUserGroups(int role) = 0;
    virtual int GetSingleCaseInfo(int param1, int param2, const char* message1, const char* message2) = 0;
    virtual int GetInterrogationSeq(const char* caseId, int dbOperation) = 0;
    virtual int NoteTemplate(NoteTemplateInfo info) = 0;
    virtual int CommonSentence(const char* userId, int dbOperation) = 0;
    virtual int NotifyAll(NotifyAllInfo info) = 0;
    virtual int LoginInterrogation(const char* loginUserName) = 0;
    virtual int GetTemplateList(int dbOperation) = 0;
    virtual int QueryTag(const std::string& caseId, int trialSequence, const std::string& depCode) = 0;
    virtual int AddTrialTag(const std::string& caseId, int trialSequence, int64_t tagTime, const std::string& content,
                            const std::string& depCode) = 0;
    virtual int FtpUploadFile(const char* remoteName, const char* localFile) = 0;
    virtual int FtpDownloadFile(const char* remoteName, const char* localFile) = 0;
    virtual int FtpDeleteFile(const char* remoteName) = 0;
    virtual int GetDevBurnerInfo(const std::string& deviceId) = 0;
    virtual int SetDevBurnerHeader(const unsigned char* header, const unsigned char* header2) = 0;
    virtual int ControlDevBurnerEx(const std::string& deviceId, int controlType, int channelMask, int burnerMask,
                                   int emMode, int emPack) = 0;
    virtual int ControlDevBurner(const std::string& deviceId, int controlType, int channelMask, int burnerMask) = 0;
    virtual int GetDevBurnerCDState(const std::string& deviceId, int burnerId) = 0;
    virtual int GetEncodePlan(const EncodePlan* plan) = 0;
    virtual int SetEncodePlan(const EncodePlan* plan) = 0;
    virtual int SetBurnRecordFormat(const std::string& deviceId, const char* recordFormat) = 0;
    virtual int SaveBurnParam(const BurnParam* param) = 0;
    virtual int QueryBurnParam(const std::string& deviceId) = 0;
    virtual int VoiceImpel(const char* deviceId, int operation) = 0;
    virtual int DVDControl(const char* deviceId, int channelId, int operation) = 0;
    virtual int SetCombinedScreen(const char* deviceId, int channelId, int combineMode,
                                  const std::vector<int32_t>& detail) = 0;
    virtual int GetCombinedScreen(const char* deviceId, int channelId) = 0;
};

} // namespace Pavo
