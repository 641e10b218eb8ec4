// The PTZ panel's binding to the clicked window's camera: rights, the lock, the run states
// of cruises, and the component's results.
#include "ui/Ptz/QPtzCtrl.h"

#include <QCheckBox>
#include <QTimer>

#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "ui/Ptz/QCruiseTabwndDlg.h"
#include "ui/Ptz/QLineScanTrackDlg.h"
#include "ui/Ptz/QPresetposTabwndDlg.h"
#include "ui/Ptz/QPtzAssisFuncDlg.h"
#include "ui/VideoWnd/QBasePlayWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "ui/common/QCommonNames.h"

namespace Wyn {

namespace {
const char* const kLog = "PtzCtrl";

enum ResultCode {
    RESULT_DMS_OFFLINE = 19,
    RESULT_PTZ_LOCKED_BY_USER = 1001524,
    RESULT_PTZ_LOCK_HELD = 1001533,
    RESULT_CMS_DB_FAILED = 1000530
};
} // namespace

int QPtzCtrl::OnClick(int wnd, int x, int y, QBasePlayWnd* playWnd)
{
    if (!playWnd)
        return -1;
    m_nCurWnd = wnd;
    RealWndInfo info;
    playWnd->GetWndInfo(wnd, &info);
    m_strCameraId = info.strCameraId.toStdString();
    m_nManufacturer = info.nManufacturer;
    const char* camera = m_strCameraId.c_str();
    const bool playing = !m_strCameraId.empty() && info.nVideoState == RealWndInfo::VideoShown;
    const bool right = playing && m_pIPtz && m_pIPtz->HasPtzRight(camera) > 0;
    if (right) {
        OnQryPrepointRequest();
        OnQryCruiseRequest();
        setEnabled(true);
        SetLockState(m_pIPtz->IsPtzLocked(camera) ? 2 : 0);
        m_pAssisFuncDlg->EnableButtons(m_nManufacturer != 2);
        m_pCruiseTabwndDlg->SetControlsEnabled(m_nManufacturer == 1);
        PtzCamState& state = m_mapCamState[m_strCameraId];
        state.windows[wnd] = 0;
        m_pCruiseTabwndDlg->SetCruiseRunning(state.bCruise, state.nCruiseNum);
        m_pAssisFuncDlg->SetCamState(state);
        if (m_pLineScanTrackDlg)
            m_pLineScanTrackDlg->SetTrackState(state.bLineScan, state.bTrack, state.nTrackNum);
        m_bMouseSimulate = state.bMouseSimulate;
        m_pUi->m_btnMouse->setChecked(m_bMouseSimulate);
        if (x >= 0 && y >= 0)
            PtzSiteByClick(wnd, x, y, playWnd);
        const int step = state.nStep;
        SetSliderValue(step);
        m_pIPtz->SetStep(camera, step);
        return 0;
    }
    QBX_INFO(kLog, "QPtzCtrl::OnClick CameraId is %s, Video Result is %d", camera, info.nVideoState);
    if (playing) {
        SetSliderValue(kDefaultStep);
        m_pCruiseTabwndDlg->ClearCruises();
        m_pAssisFuncDlg->SetCamState(PtzCamState());
        DisablePtzCtrl(true);
        m_pCruiseTabwndDlg->SetCruiseRunning(false, -1);
        return -1;
    }
    m_pPrepointTabwndDlg->ClearPrePoints();
    m_pCruiseTabwndDlg->ClearCruises();
    m_pAssisFuncDlg->SetCamState(PtzCamState());
    if (m_pLineScanTrackDlg)
        m_pLineScanTrackDlg->SetTrackState(false, false, -1);
    SetSliderValue(kDefaultStep);
    DisablePtzCtrl(true);
    m_pCruiseTabwndDlg->SetCruiseRunning(false, -1);
    return -1;
}

void QPtzCtrl::DisablePtzCtrl(bool bDisable)
{
    setEnabled(!bDisable);
    if (m_pIPtz)
        SetLockState(m_pIPtz->IsPtzLocked(m_strCameraId.c_str()) ? 2 : 0);
    if (bDisable && m_pHoldTimer->isActive()) {
        QBX_INFO(kLog, "DisablePtzCtrl--stop timer:%d", m_nTimeID);
        m_pHoldTimer->stop();
        m_nTimeID = 0;
    }
}

void QPtzCtrl::SetModuleHidden(bool hidden)
{
    if (!hidden && !m_strCameraId.empty()) {
        setEnabled(true);
        if (m_pIPtz)
            SetLockState(m_pIPtz->IsPtzLocked(m_strCameraId.c_str()) ? 2 : 0);
        m_pAssisFuncDlg->EnableButtons(m_nManufacturer != 2);
    } else {
        DisablePtzCtrl(true);
    }
    Resync3DSite(hidden);
}

int QPtzCtrl::OnRealStreamResult(QString szCarmerId, int nWndId, int nResult)
{
    if (nResult != 1 || !m_pIPtz)
        return -1;
    if (nWndId == m_nCurWnd)
        DisablePtzCtrl(true);
    const std::string camera = szCarmerId.toStdString();
    auto it = m_mapCamState.find(camera);
    if (it == m_mapCamState.end())
        return 0;
    emit sgnPtzStatusEx(PTZ_CMD_3DSITE_OFF, -1, szCarmerId);
    m_b3DOn = false;
    emit sgnPtzStatusEx(PTZ_CMD_MOUSE_OFF, -1, szCarmerId);
    m_bMouseSimulate = false;
    const PtzCamState state = it->second;
    if (state.bLineScan) {
        m_pIPtz->ControlLineScan(camera.c_str(), false);
        m_pAssisFuncDlg->SetCamState(PtzCamState());
    }
    if (state.bAutoRotate)
        m_pIPtz->AutoRotate(camera.c_str(), false);
    if (state.bTrack)
        m_pIPtz->EnableTrack(camera.c_str(), false, state.nTrackNum);
    m_mapCamState.erase(it);
    m_pPrepointTabwndDlg->ClearPrePoints();
    m_pCruiseTabwndDlg->ClearCruises();
    return 0;
}

int QPtzCtrl::RestorePtzStep(const QString& cameraId)
{
    if (cameraId.isEmpty())
        return -1;
    const std::string camera = cameraId.toStdString();
    if (m_pIPtz && m_pIPtz->HasPtzRight(camera.c_str()) > 0) {
        const auto it = m_mapCamState.find(camera);
        m_pIPtz->SetStep(camera.c_str(), it == m_mapCamState.end() ? kDefaultStep : it->second.nStep);
    }
    return 0;
}

int QPtzCtrl::DetachPtzComponent()
{
    for (auto& entry : m_mapCamState) {
        const char* camera = entry.first.c_str();
        if (m_pIPtz) {
            if (entry.second.bLineScan)
                m_pIPtz->ControlLineScan(camera, false);
            if (entry.second.bAutoRotate)
                m_pIPtz->AutoRotate(camera, false);
            if (entry.second.bTrack)
                m_pIPtz->EnableTrack(camera, false, entry.second.nTrackNum);
        }
        entry.second.windows.clear();
    }
    m_mapCamState.clear();
    m_listening.Reset();
    m_pIPtz = nullptr;
    m_pOprLog = nullptr;
    return 0;
}

bool QPtzCtrl::CheckPtzRunning(int type)
{
    if (m_strCameraId.empty())
        return false;
    const auto it = m_mapCamState.find(m_strCameraId);
    if (it == m_mapCamState.end())
        return true;
    const PtzCamState& s = it->second;
    QString refusal;
    if (s.bCruise && type != 1)
        refusal = QObject::tr("ptz cruise is running!");
    else if (s.bLineScan && type != 3)
        refusal = QObject::tr("ptz line scan is running!");
    else if (s.bTrack && type != 5)
        refusal = QObject::tr("ptz points is running!");
    if (refusal.isEmpty())
        return true;
    ShowNotifyMsg(refusal);
    return false;
}

void QPtzCtrl::SetPtzRunState(int type, int value)
{
    auto it = m_mapCamState.find(m_strCameraId);
    if (it == m_mapCamState.end())
        return;
    PtzCamState& s = it->second;
    switch (type) {
    case 0:
        s.bCruise = false;
        s.nCruiseNum = value;
        break;
    case 1:
        s.bCruise = true;
        s.nCruiseNum = value;
        break;
    case 2: s.bLineScan = false; break;
    case 3: s.bLineScan = true; break;
    case 4:
        s.bTrack = false;
        s.nTrackNum = value;
        break;
    case 5:
        s.bTrack = true;
        s.nTrackNum = value;
        break;
    case 6: s.bAutoRotate = true; break;
    case 7: s.bAutoRotate = false; break;
    default: break;
    }
}

void QPtzCtrl::SetLockState(int state)
{
    m_pUi->m_btnLock->setCheckState(state == 2 ? Qt::Checked : Qt::Unchecked);
    m_pUi->m_btnLock->setToolTip(LockTooltip());
}

void QPtzCtrl::OnBnClkPtzLock()
{
    if (!m_pIPtz || m_strCameraId.empty())
        return;
    const char* camera = m_strCameraId.c_str();
    if (m_pIPtz->IsPtzLocked(camera)) {
        m_pIPtz->SetLock(camera, 2, 1);
        WriteOprLog(camera, QObject::tr("Ptz Unlock").toUtf8().constData());
    } else {
        m_pIPtz->SetLock(camera, 1, 1);
        WriteOprLog(camera, QObject::tr("Ptz Lock").toUtf8().constData());
    }
}

int QPtzCtrl::OnPtzLockResult(int nType, QString strCameraId, QString strUserName, int nResult)
{
    if (strCameraId.toStdString() != m_strCameraId || m_strCameraId.empty())
        return -1;
    QString message;
    if (nType == 1 || nType == 2) {
        const QString success = nType == 1 ? QObject::tr("PTZ lock succeed") : QObject::tr("PTZ unlock succeed");
        const QString failure = nType == 1 ? QObject::tr("PTZ lock failed") : QObject::tr("PTZ unlock failed");
        if (nResult == 0) {
            message = success;
        } else {
            QString reason;
            if (nResult == RESULT_DMS_OFFLINE)
                reason = QObject::tr("Reason: DMS offline.");
            else if (nResult == RESULT_PTZ_LOCK_HELD)
                reason = QObject::tr("Reason: PTZ is locked by %1.").arg(strUserName);
            else
                reason = QObject::tr("Reason: ") + QCommon::CovertErrorNameByType(nResult);
            message = QStringLiteral("%1\n%2").arg(failure, reason);
        }
    }
    ShowNotifyMsg(message, nResult == 0);
    if (m_pIPtz)
        SetLockState(m_pIPtz->IsPtzLocked(m_strCameraId.c_str()) ? 2 : 0);
    return 0;
}

int QPtzCtrl::OnLockedByUser(int, QString strUserName)
{
    if (m_strCameraId.empty())
        return -1;
    ShowNotifyMsg(QStringLiteral("%1%2").arg(QObject::tr("PTZ is locked by user: "), strUserName));
    return 0;
}

int QPtzCtrl::OnRightGrabed(QString strCameraId, QString strCameraName, QString strUserName, QString)
{
    if (m_strCameraId.empty() || strCameraId.toStdString() != m_strCameraId)
        return -1;
    ShowNotifyMsg(QStringLiteral("%1%2%3%4")
                      .arg(QObject::tr("channels:"), strCameraName, QObject::tr("ptz"),
                           QObject::tr("locked by user %1").arg(strUserName)));
    SetLockState(0);
    return 0;
}

void QPtzCtrl::OnPtzAutoUnlock(QString)
{
    if (!m_strCameraId.empty())
        SetLockState(0);
}

void QPtzCtrl::OnQryPrepointRequest()
{
    if (m_pIPtz && !m_strCameraId.empty())
        m_pIPtz->QueryAllPrePoint(m_strCameraId.c_str());
}

void QPtzCtrl::OnQryCruiseRequest()
{
    if (m_pIPtz && !m_strCameraId.empty())
        m_pIPtz->QueryAllCruise(m_strCameraId.c_str(), true);
}

void QPtzCtrl::OnQueryPrePoint(IPtzComponent* pIPtz)
{
    if (pIPtz && !m_strCameraId.empty())
        m_pPrepointTabwndDlg->OnQueryPresetPosAck(pIPtz);
}

void QPtzCtrl::OnQueryCruise(IPtzComponent* pIPtz)
{
    if (pIPtz && !m_strCameraId.empty())
        m_pCruiseTabwndDlg->OnQueryCruiseListAck(pIPtz);
}

int QPtzCtrl::OnPrepointOperResult(QString szCameraId, QString szPreName, int nId, int nOper, int nResult,
                                   QString strUserName)
{
    if (m_strCameraId.empty() || szCameraId.toStdString() != m_strCameraId)
        return -1;
    PtzPrePoint point;
    point.number = static_cast<unsigned char>(nId & 0xff);
    qbx::DStr::strcpy_x(point.name, 31, szPreName.toUtf8().constData());
    if (nResult == 0) {
        if (nOper == 3)
            m_pPrepointTabwndDlg->RemovePrePoint(point);
        return 0;
    }
    if (nResult == RESULT_PTZ_LOCKED_BY_USER) {
        if (nOper >= 1 && nOper <= 3)
            ShowNotifyMsg(QStringLiteral("%1%2").arg(QObject::tr("PTZ is locked by user: "), strUserName));
        return 0;
    }
    if (nOper == 1) {
        ShowNotifyMsg(QObject::tr("Locate PrePoint failed"));
    } else if (nOper == 2) {
        ShowNotifyMsg(QObject::tr("Add PrePoint failed"));
        m_pPrepointTabwndDlg->RemovePrePoint(point);
    } else if (nOper == 3) {
        ShowNotifyMsg(QObject::tr("Delete PrePoint failed"));
    }
    return 0;
}

int QPtzCtrl::OnCruiseOperResult(QString, int, int nResult)
{
    if (nResult == RESULT_CMS_DB_FAILED)
        ShowNotifyMsg(QObject::tr("CMS visit DB failed!"));
    return 0;
}

} // namespace Wyn
