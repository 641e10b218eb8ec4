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
