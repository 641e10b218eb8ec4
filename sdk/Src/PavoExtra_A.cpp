#include "sdk/Src/PavoExtra_A.h"
#include "sdk/Src/PavoRecords.h"

namespace Pavo {

int PavoExtra_A::GetOrgTree(const char* code, int subType)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<GetOrgTreeMsg>();
    GetOrgTreeMsg* r = req.Get<GetOrgTreeMsg>();
    if (!r)
        return -1;
    CopyText(r->code, code);
    r->subType = subType;
    return req.Post(PAVO_MDL_CMS);
}

int PavoExtra_A::GetAllDomainInfo()
{
    return PostPlain<GetAllDomainInfoMsg>(PAVO_CMD_GET_ALL_DOMAIN_INFO, PAVO_MDL_CMS, true);
}

int PavoExtra_A::GetUserCameraId(int userId)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<GetUserCameraIdMsg>();
    GetUserCameraIdMsg* r = req.Get<GetUserCameraIdMsg>();
    if (!r)
        return -1;
    r->userId = userId;
    return req.Post(PAVO_MDL_CMS);
}

int PavoExtra_A::SendToCU(int direction, int grade, int answeredSequence, const char* from, const char* to,
                          const char* messageName, const ToCUParam* params, int count)
{
    if (GateClosed() || (count > 0 && !params))
        return -1;
    PavoFuncRequest req = Request<ToCUMsg>();
    ToCUMsg* r = req.Get<ToCUMsg>();
    if (!r)
        return -1;
    r->direction = direction;
    r->grade = grade;
    r->answeredSequence = answeredSequence;
    CopyText(r->from, from);
    CopyText(r->to, to);
    CopyText(r->messageName, messageName);
    r->paramCount = count;
    if (count > 0) {
        r->params.resize(size_t(count));
        for (int i = 0; i < count; ++i) {
            qbx::DStr::strncpy_x(r->params[size_t(i)].name, 64, params[i].name, sizeof params[i].name);
            qbx::DStr::strncpy_x(r->params[size_t(i)].value, 64, params[i].value, sizeof params[i].value);
        }
    }
    return req.Post(PAVO_MDL_CMS);
}

int PavoExtra_A::ToCU(int grade, const char* from, const char* to, const char* messageName, const ToCUParam* params,
                      int count)
{
    return SendToCU(0, grade, 0, from, to, messageName, params, count);
}

int PavoExtra_A::ToCUReply(int answeredSequence, const char* from, const char* to, const char* messageName,
                           const ToCUParam* params, int count)
{
    return SendToCU(1, 0, answeredSequence, from, to, messageName, params, count);
}

int PavoExtra_A::TalkLog(const int32_t values[8], const char* text, const char* longText)
{
    if (!values || GateClosed())
        return -1;
    PavoFuncRequest req = Request<TalkLogMsg>();
    TalkLogMsg* r = req.Get<TalkLogMsg>();
    if (!r)
        return -1;
    for (int i = 0; i < 8; ++i)
        r->values[i] = values[i];
    CopyText(r->text, text);
    CopyText(r->longText, longText);
    return req.Post(PAVO_MDL_CMS);
}

int PavoExtra_A::SendShare(int operateCode, int sessionId, int grade, const char* fromCameraId, const char* toCameraId,
                           const char* shareCameraId)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<ShareRtspUrlMsg>();
    ShareRtspUrlMsg* r = req.Get<ShareRtspUrlMsg>();
    if (!r)
        return -1;
    r->_operateCode = operateCode;
    r->sessionId = sessionId;
    r->_grade = grade;
    CopyText(r->_fromCameraID, fromCameraId);
    CopyText(r->_toCameraID, toCameraId);
    CopyText(r->_shareCameraID, shareCameraId);
    return req.Post(PAVO_MDL_CMS);
}

int PavoExtra_A::ShareRtspUrl(int grade, const char* fromCameraId, const char* toCameraId, const char* shareCameraId)
{
    return SendShare(1, 0, grade, fromCameraId, toCameraId, shareCameraId);
}

int PavoExtra_A::StopShareRtspUrl(int sessionId, int grade, const char* fromCameraId, const char* toCameraId,
                                  const char* shareCameraId)
{
    return SendShare(2, sessionId, grade, fromCameraId, toCameraId, shareCameraId);
}

int PavoExtra_A::PlayRtspUrl(int value1, int value2, const char* rtspUrl, int sessionSetting,
                             fPavoMediaDataCallBack dataCallback, void* user)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<PlayRtspUrlMsg>();
    PlayRtspUrlMsg* r = req.Get<PlayRtspUrlMsg>();
    if (!r)
        return -1;
    r->serverSeq = value1;
    r->urlKey = value2;
    CopyText(r->url, rtspUrl);
    r->token = static_cast<uint32_t>(sessionSetting);
    r->dataCallback = dataCallback;
    r->userData = user;
    return req.Post(PAVO_MDL_TRANSIT);
}

int PavoExtra_A::TeardownRtspUrl(int value, int sessionId)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<TeardownRtspUrlMsg>();
    TeardownRtspUrlMsg* r = req.Get<TeardownRtspUrlMsg>();
    if (!r)
        return -1;
    r->serverSeq = value;
    r->urlKey = sessionId;
    return req.Post(PAVO_MDL_TRANSIT);
}

int PavoExtra_A::GetMenuTool()
{
    return PostPlain<GetMenuToolMsg>(PAVO_CMD_GET_MENU_TOOL, PAVO_MDL_CMS, true);
}

int PavoExtra_A::GetNews(int newsId)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<GetNewsMsg>();
    GetNewsMsg* r = req.Get<GetNewsMsg>();
    if (!r)
        return -1;
    r->newsId = newsId;
    return req.Post(PAVO_MDL_CMS);
}

} // namespace Pavo
