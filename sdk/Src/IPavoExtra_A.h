#pragma once
// Extra access function module (type 16): domains, client-to-client
// messages, stream sharing, talk log, menu tools and news.
#include "sdk/Src/IPavoFuncBase.h"
#include "sdk/Src/PavoRecordsShare.h"
#include <cstdint>

namespace Pavo {

class IPavoExtra_A : public IPavoFuncBase {
public:
    virtual int GetOrgTree(const char* code, int subType) = 0;
    virtual int GetAllDomainInfo() = 0;
    virtual int GetUserCameraId(int userId) = 0;
    virtual int ToCU(int grade, const char* from, const char* to, const char* messageName, const ToCUParam* params,
                     int count) = 0;
    virtual int ToCUReply(int answeredSequence, const char* from, const char* to, const char* messageName,
                          const ToCUParam* params, int count) = 0;
    virtual int TalkLog(const int32_t values[8], const char* text, const char* longText) = 0;
    virtual int ShareRtspUrl(int grade, const char* fromCameraId, const char* toCameraId,
                             const char* shareCameraId) = 0;
    virtual int StopShareRtspUrl(int sessionId, int grade, const char* fromCameraId, const char* toCameraId,
                                 const char* shareCameraId) = 0;
    virtual int PlayRtspUrl(int value1, int value2, const char* rtspUrl, int sessionSetting,
                            fPavoMediaDataCallBack dataCallback, void* user) = 0;
    virtual int TeardownRtspUrl(int value, int sessionId) = 0;
    virtual int GetMenuTool() = 0;
    virtual int GetNews(int newsId) = 0;
};

} // namespace Pavo
