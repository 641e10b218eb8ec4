// Camera commands: moves, lens, position, switches, tracks, menu, line scan,
// assistant points, alarm inputs, PTZ output, focus and fisheye.
#include "components/Ptz/CPtz.h"

#include <string>

#include "components/Ptz/CallbackInfoPtz.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoPtz.h"
#include "sdk/Src/PavoRecords.h"

namespace Wyn {

namespace {

// Lens operation types of the camera-operation request: zoom, focus, iris
// with direction 0 (types 0, 1, 2) or 1 (types 3, 4, 5); -1 for other directions.
int LensType(int kind, int direction)
{
    if (direction == 0)
        return kind;
    if (direction == 1)
        return kind + 3;
    return -1;
}

// Direction-request operation codes.
enum {
    OP_AUTO_ROTATE_ON = 39,
    OP_AUTO_ROTATE_OFF = 40,
    OP_BORDER_LEFT = 41,
    OP_BORDER_RIGHT = 42,
    OP_LINE_SCAN_ON = 43,
    OP_LINE_SCAN_OFF = 44,
    OP_TRACK_RECORD_ON = 45,
    OP_TRACK_RECORD_OFF = 46,
    OP_TRACK_RUN = 47,
    OP_TRACK_STOP = 48,
    OP_TRACK_DELETE = 49,
    OP_ASSIST_OPEN = 52,
    OP_ASSIST_CLOSE = 53,
    OP_MENU_OPEN = 54,
    OP_MENU_CLOSE = 55,
    OP_MENU_ITEM = 56,
    OP_MENU_CANCEL = 57,
    OP_MENU_UP = 58,
};

// Switch operations of the open-operation request.
enum { SWITCH_LIGHT = 19, SWITCH_WIPER = 20, SWITCH_INFRARED = 21 };

const char* Text(const char* s)
{
    return s ? s : "(null)";
}

} // namespace

int CPtz::StepOf(const char* cameraId) const
{
    if (!cameraId)
        return 1;
    auto it = m_steps.find(cameraId);
    return it == m_steps.end() ? 1 : it->second;
}

int CPtz::SetStep(const char* cameraId, int step)
{
    QBX_TRACE("", "SetStep: CameraID is %s, nStep is %d", Text(cameraId), step);
    if (cameraId)
        m_steps[cameraId] = step;
    return 0;
}

int CPtz::ControlDirection(const char* cameraId, int direction, bool stop)
{
    QBX_TRACE("", "ControlDirection: CameraId is %s, Direction is %d,bStop is %d", Text(cameraId), direction, stop);
    if (!m_ptz)
        return -1;
    int rc = m_ptz->PtzDirection(direction, cameraId, StepOf(cameraId), stop, "");
    if (rc >= 0)
        RefreshLock(cameraId);
    return rc;
}

int CPtz::LensCommand(const char* cameraId, int type, bool stop)
{
    if (!m_ptz)
        return -1;
    int rc = m_ptz->PtzCameraOperation(type, cameraId, StepOf(cameraId), stop, "");
    if (rc >= 0)
        RefreshLock(cameraId);
    return rc;
}

int CPtz::ChangeZoom(const char* cameraId, int direction, bool stop)
{
    QBX_TRACE("", "ChangeZoom: CameraID is %s, nZoom is %d,bStop is %d", Text(cameraId), direction, stop);
    return LensCommand(cameraId, LensType(0, direction), stop);
}

int CPtz::ChangeFocus(const char* cameraId, int direction, bool stop)
{
    QBX_TRACE("", "ChangeFocus: CameraID is %s, Focus is %d,bStop is %d", Text(cameraId), direction, stop);
    return LensCommand(cameraId, LensType(1, direction), stop);
}

int CPtz::ChangeAperture(const char* cameraId, int direction, bool stop)
{
    QBX_TRACE("", "ChangeAperture: CameraID is %s, Aperture is %d,bStop is %d", Text(cameraId), direction, stop);
    return LensCommand(cameraId, LensType(2, direction), stop);
}

int CPtz::PtzSite(const char* cameraId, int x, int y, int zoom, int mode)
{
    QBX_TRACE("", "PtzSite: CameraID is %s, ptX is %d, ptY is %d, ptZ is %d", Text(cameraId), x, y, zoom);
    if (!m_ptz)
        return -1;
    int rc = m_ptz->PtzSit(cameraId, x, y, zoom, mode, "");
    if (rc >= 0)
        RefreshLock(cameraId);
    return rc;
}

int CPtz::QueryPtzSite(const char* cameraId)
{
    QBX_TRACE("", "QueryPtzSite: CameraID is %s", Text(cameraId));
    if (!m_ptz)
        return -1;
    int rc = m_ptz->QueryPtzSitInfo(cameraId);
    if (rc >= 0)
        RefreshLock(cameraId);
    return rc;
}

int CPtz::EnableLight(const char* cameraId, bool on)
{
    QBX_TRACE("", "EnableLight: CameraID is %s, bOpen is %d", Text(cameraId), on);
    if (!m_ptz)
        return -1;
    int rc = m_ptz->EnableLight(cameraId, on ? 1 : 0);
    if (rc >= 0)
        RefreshLock(cameraId);
    return rc;
}

int CPtz::EnableRainBrush(const char* cameraId, bool on)
{
    QBX_TRACE("", "EnableRainBrush: CameraID is %s, bOpen is %d", Text(cameraId), on);
    if (!m_ptz)
        return -1;
    int rc = m_ptz->EnableRainBrush(cameraId, on ? 1 : 0);
    if (rc >= 0)
        RefreshLock(cameraId);
    return rc;
}

int CPtz::EnableInfrared(const char* cameraId, bool on)
{
    QBX_TRACE("", "EnableInfrared: CameraID is %s, bOpen is %d", Text(cameraId), on);
    if (!m_ptz)
        return -1;
    int rc = m_ptz->EnableInfrared(cameraId, on ? 1 : 0);
    if (rc >= 0)
        RefreshLock(cameraId);
    return rc;
}

int CPtz::DirectionOperation(const char* cameraId, int code, int value)
{
    return m_ptz ? m_ptz->PtzOpenOperation(code, cameraId, value) : -1;
}

int CPtz::RecTrack(const char* cameraId, bool record, int number)
{
    QBX_TRACE("", "RecTrack: CameraID is %s, Record is %d, Number is %d", Text(cameraId), record, number);
    return DirectionOperation(cameraId, record ? OP_TRACK_RECORD_ON : OP_TRACK_RECORD_OFF, number);
}

int CPtz::DelTrack(const char* cameraId, int number)
{
    QBX_TRACE("", "DelTrack: CameraID is %s, Number is %d", Text(cameraId), number);
    return DirectionOperation(cameraId, OP_TRACK_DELETE, number);
}

int CPtz::EnableTrack(const char* cameraId, bool enable, int number)
{
    QBX_TRACE("", "EnableTrack: CameraID is %s, Enable is %d, Number is %d", Text(cameraId), enable, number);
    return DirectionOperation(cameraId, enable ? OP_TRACK_RUN : OP_TRACK_STOP, number);
}

int CPtz::EnablePtzMenu(const char* cameraId, bool open)
{
    QBX_TRACE("", "EnablePtzMenu: CameraID is %s, bOpen is %d", Text(cameraId), open);
    return DirectionOperation(cameraId, open ? OP_MENU_OPEN : OP_MENU_CLOSE, -1);
}

int CPtz::MovePtzMenu(const char* cameraId, int direction)
{
    QBX_TRACE("", "MovePtzMenu: CameraID is %s, Direction is %d", Text(cameraId), direction);
    if (direction < 1 || direction > 4) {
        QBX_ERROR("", "MovePtzMenu: direction %d is not 1 to 4, refused", direction);
        return -1;
    }
    return DirectionOperation(cameraId, OP_MENU_UP + direction - 1, -1);
}

int CPtz::OpenPtzMenuItem(const char* cameraId)
{
    QBX_TRACE("", "OpenPtzMenuItem: CameraID is %s", Text(cameraId));
    return DirectionOperation(cameraId, OP_MENU_ITEM, -1);
}

int CPtz::CanclePtzMenu(const char* cameraId)
{
    QBX_TRACE("", "CanclePtzMenu: CameraID is %s", Text(cameraId));
    return DirectionOperation(cameraId, OP_MENU_CANCEL, -1);
}

int CPtz::AutoRotate(const char* cameraId, bool enable)
{
    QBX_TRACE("", "AutoRotate: CameraID is %s, bEnable is %d", Text(cameraId), enable);
    return DirectionOperation(cameraId, enable ? OP_AUTO_ROTATE_ON : OP_AUTO_ROTATE_OFF, -1);
}

int CPtz::ControlLineScan(const char* cameraId, bool start)
{
    QBX_TRACE("", "ControlLineScan: CameraID is %s, bOpen is %d", Text(cameraId), start);
    return DirectionOperation(cameraId, start ? OP_LINE_SCAN_ON : OP_LINE_SCAN_OFF, 0);
}

int CPtz::SetBorder(const char* cameraId, int border)
{
    QBX_TRACE("", "SetBorder: CameraID is %s, Border is %d", Text(cameraId), border);
    if (border != 0 && border != 1) {
        QBX_ERROR("", "SetBorder: border %d is not 0 or 1, refused", border);
        return -1;
    }
    return DirectionOperation(cameraId, border == 0 ? OP_BORDER_LEFT : OP_BORDER_RIGHT, 0);
}

int CPtz::ControlAssisentPoint(const char* cameraId, bool open, int number)
{
    QBX_TRACE("", "ControlAssisentPoint: CameraID is %s, bOpen is %d, param is %d", Text(cameraId), open, number);
    return DirectionOperation(cameraId, open ? OP_ASSIST_OPEN : OP_ASSIST_CLOSE, number);
}

int CPtz::PtzCtrlOut(const char* cameraId, bool open)
{
    QBX_TRACE("", "PtzCtrlOut: CameraId is %s, bOpen is %d", Text(cameraId), open);
    return m_ptz ? m_ptz->PtzCtrlOut(cameraId, open ? 1 : 0, 0, 0) : -1;
}

int CPtz::SetAlarmInEnable(const char* cameraId, bool enable)
{
    QBX_TRACE("", "SendAlarmInEnable::CameraId is %s, bOpen is %d", Text(cameraId), enable);
    return m_ptz ? m_ptz->SetAlarmInEnable(cameraId, enable ? 1 : 0) : -1;
}

int CPtz::QueryAlarmInStatus(const char* cameraId)
{
    QBX_TRACE("", "QueryAlarmInStatus::CameraId is %s", Text(cameraId));
    return m_ptz ? m_ptz->QueryAlarmInStatus(cameraId, 0) : -1;
}

int CPtz::FocusControl(const char* cameraId, int mode, float zoom, float focus)
{
    // The module takes the focus before the zoom.
    return m_ptz ? m_ptz->FocusControl(cameraId, mode, focus, zoom) : -1;
}

int CPtz::QueryFocusStatus(const char* cameraId)
{
    return m_ptz ? m_ptz->QueryFocusStatus(cameraId) : -1;
}

int CPtz::FishEyeSetInfo(const char* cameraId, int a, int b, int c)
{
    if (!cameraId || !m_ptz)
        return -1;
    return m_ptz->FishEyeSetInfo(cameraId, a, b, c);
}

int CPtz::FishEyeControl(const char* cameraId, int a, int b, int c, int d)
{
    if (!cameraId || !m_ptz)
        return -1;
    return m_ptz->FishEyeControl(cameraId, a, b, c, d);
}

void CPtz::OnQueryPTZSitResult(qbx::DMessage* m)
{
    Pavo::QueryPtzSitInfoMsg* r = static_cast<CallbackInfoPtz*>(m)->As<Pavo::QueryPtzSitInfoMsg>();
    if (!r)
        return;
    QBX_INFO("", "OnQueryPTZSitResult: m_cmd = %d,m_retVal =%d,cameraId = %s, [nX, nY, nZoom] = [%d, %d, %d]", r->nCmd,
             r->nResult, r->szCameraId, r->nPointX, r->nPointY, r->nZoom);
    ForEachListener([&](IPtzListener* l) {
        l->OnQuerySitInfoResult(r->szCameraId, r->nPointX, r->nPointY, r->nZoom, r->nSequence, r->nResult);
    });
}

void CPtz::OnQueryFocusStatueResult(qbx::DMessage* m)
{
    // The platform's "no focus data" answer reaches nobody.
    static const int kNoFocusData = 1001523;
    Pavo::QueryFocusControlStatue* r = static_cast<CallbackInfoPtz*>(m)->As<Pavo::QueryFocusControlStatue>();
    if (!r)
        return;
    QBX_TRACE("", "OnQueryFocusStatueResult: m_cmd = %d,m_retVal =%d", r->nCmd, r->nResult);
    if (r->nResult == kNoFocusData)
        return;
    ForEachListener(
        [&](IPtzListener* l) { l->OnQueryFocusStatueResult(r->szCameraId, r->fZoom, r->fFocus, r->nStatue); });
}

void CPtz::OnAlarmInEnable(qbx::DMessage* m)
{
    Pavo::AlarmInEnableMsg* r = static_cast<CallbackInfoPtz*>(m)->As<Pavo::AlarmInEnableMsg>();
    if (!r)
        return;
    ForEachListener([&](IPtzListener* l) { l->OnAlarmInEnableResult(r->nResult, r->szCameraId, r->bEnable); });
}

void CPtz::OnAlarmInReport(qbx::DMessage* m)
{
    Pavo::AlarmInReportMsg* r = static_cast<CallbackInfoPtz*>(m)->As<Pavo::AlarmInReportMsg>();
    if (!r)
        return;
    ForEachListener(
        [&](IPtzListener* l) { l->OnAlarmInReport(r->nResult, r->szChannelId, r->bEnabled, r->nSequence); });
}

void CPtz::OnFishEyeAnswer(qbx::DMessage* m)
{
    Pavo::GeneralJsonTransportMsg* r = static_cast<CallbackInfoPtz*>(m)->As<Pavo::GeneralJsonTransportMsg>();
    if (!r)
        return;
    const Json::Value& answer = r->responseJson;
    bool ok = false;
    std::string error;
    if (answer.isObject() && answer.isMember("result") && answer["result"].isConvertibleTo(Json::booleanValue))
        ok = answer["result"].asBool();
    if (!ok && answer.isObject() && answer["params"].isObject() && answer["params"]["error"].isString())
        error = answer["params"]["error"].asString();
    if (r->nCmd == Pavo::PAVO_CMD_FISH_EYE_SET_INFO)
        ForEachListener([&](IPtzListener* l) { l->OnFishEyeSetInfoResult(ok, error.c_str()); });
    else
        ForEachListener([&](IPtzListener* l) { l->OnFishEyeControlResult(ok, error.c_str()); });
}

} // namespace Wyn
