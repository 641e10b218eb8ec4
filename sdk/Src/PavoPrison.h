#pragma once
#include "sdk/Src/IPavoPrison.h"
#include "sdk/Src/PavoFuncBase.h"

namespace Pavo {

class PavoPrison : public PavoFuncBaseImp<IPavoPrison> {
public:
    explicit PavoPrison(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoPrison>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_PRISON; }

    int SyncTime(const char* deviceId, int flag) override;
    int QueryInterrogationPersonInfo(InterrogationQueryFields query) override;
    int QueryInterrogationCaseInfo(InterrogationQueryFields query) override;
    int SaveInterrogationPersonInfo(InterrogationPersonInfo person) override;
    int SaveInterrogationInfo(InterrogationInfo info) override;
    int SaveInterrogationCaseInfo(InterrogationCaseInfo info) override;
    int NoteTemplate(NoteTemplateInfo info) override;
    int NotifyAll(NotifyAllInfo info) override;
    int DownLoadNote(const char* caseId, int trialSequence, int dbOperation) override;
    int SendGeneralMessage(int param1, int param2, const char* message1, const char* message2) override;
    int GetInterrogateLabelInfo(int param1, int param2, const char* message1, const char* message2) override;
    int GetInterrogationUserGroups(int role) override;
    int GetSingleCaseInfo(int param1, int param2, const char* message1, const char* message2) override;
    int GetInterrogationSeq(const char* caseId, int dbOperation) override;
    int CommonSentence(const char* userId, int dbOperation) override;
    int LoginInterrogation(const char* loginUserName) override;
    int GetTemplateList(int dbOperation) override;
    int QueryTag(const std::string& caseId, int trialSequence, const std::string& depCode) override;
    int AddTrialTag(const std::string& caseId, int trialSequence, int64_t tagTime, const std::string& content,
                    const std::string& depCode) override;
    int FtpUploadFile(const char* remoteName, const char* localFile) override;
    int FtpDownloadFile(const char* remoteName, const char* localFile) override;
    int FtpDeleteFile(const char* remoteName) override;
    int GetDevBurnerInfo(const std::string& deviceId) override;
    int SetDevBurnerHeader(const unsigned char* header, const unsigned char* header2) override;
    int ControlDevBurnerEx(const std::string& deviceId, int controlType, int channelMask, int burnerMask, int emMode,
                           int emPack) override;
    int ControlDevBurner(const std::string& deviceId, int controlType, int channelMask, int burnerMask) override;
    int GetDevBurnerCDState(const std::string& deviceId, int burnerId) override;
    int GetEncodePlan(const EncodePlan* plan) override;
    int SetEncodePlan(const EncodePlan* plan) override;
    int SetBurnRecordFormat(const std::string& deviceId, const char* recordFormat) override;
    int SaveBurnParam(const BurnParam* param) override;
    int QueryBurnParam(const std::string& deviceId) override;
    int VoiceImpel(const char* deviceId, int operation) override;
    int DVDControl(const char* deviceId, int channelId, int operation) override;
    int SetCombinedScreen(const char* deviceId, int channelId, int combineMode,
                          const std::vector<int32_t>& detail) override;
    int GetCombinedScreen(const char* deviceId, int channelId) override;

private:
    template <class T>
    int SendMessageFields(int cmd, int param1, int param2, const char* message1, const char* message2);
    int SendFtp(int operation, const char* remoteName, const char* localFile);
    int SendBurnerControl(const std::string& deviceId, int controlType, int channelMask, int burnerMask, int emMode,
                          int emPack);
    template <class T>
    int SendPlan(int cmd, const EncodePlan* plan);
};

} // namespace Pavo
