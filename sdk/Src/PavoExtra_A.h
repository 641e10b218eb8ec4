#pragma once
#include "sdk/Src/IPavoExtra_A.h"
#include "sdk/Src/PavoFuncBase.h"

namespace Pavo {

class PavoExtra_A : public PavoFuncBaseImp<IPavoExtra_A> {
public:
    explicit PavoExtra_A(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoExtra_A>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_EXTRA_A; }

    int GetOrgTree(const char* code, int subType) override;
    int GetAllDomainInfo() override;
    int GetUserCameraId(int userId) override;
    int ToCU(int grade, const char* from, const char* to, const char* messageName, const ToCUParam* params,
             int count) override;
    int ToCUReply(int answeredSequence, const char* from, const char* to, const char* messageName,
                  const ToCUParam* params, int count) override;
    int TalkLog(const int32_t values[8], const char* text, const char* longText) override;
    int ShareRtspUrl(int grade, const char* fromCameraId, const char* toCameraId, const char* shareCameraId) override;
    int StopShareRtspUrl(int sessionId, int grade, const char* fromCameraId, const char* toCameraId,
                         const char* shareCameraId) override;
    int PlayRtspUrl(int value1, int value2, const char* rtspUrl, int sessionSetting,
                    fPavoMediaDataCallBack dataCallback, void* user) override;
    int TeardownRtspUrl(int value, int sessionId) override;
    int GetMenuTool() override;
    int GetNews(int newsId) override;

private:
    int SendToCU(int direction, int grade, int answeredSequence, const char* from, const char* to,
                 const char* messageName, const ToCUParam* params, int count);
    int SendShare(int operateCode, int sessionId, int grade, const char* fromCameraId, const char* toCameraId,
                  const char* shareCameraId);
};

} // namespace Pavo
