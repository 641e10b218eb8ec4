// The camera-function area under the trees, and the serial keyboard's slots.
#include <QCoreApplication>
#include <QScreen>
#include <QStackedWidget>

#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/Ptz/QFishEyeCtrl.h"
#include "ui/Ptz/QFocusControlCtrl.h"
#include "ui/Ptz/QPtzAssisFuncDlg.h"
#include "ui/Ptz/QPtzCtrl.h"
#include "ui/RealMonitor/LiveRightColumn.h"
#include "ui/RealMonitor/LiveViewPrompts.h"
#include "ui/RealMonitor/QRealMonitorCtrl.h"
#include "ui/RealMonitor/StreamPolicy.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"

namespace Wyn {

void QRealMonitorCtrl::OnWndClick(int wnd, int x, int y)
{
    if (!m_pPlayerWnd)
        return;
    m_pPlayerWnd->OpenCloseSound(wnd);
    RealWndInfo info;
    const bool known = m_pPlayerWnd->GetWndInfo(wnd, &info) == 0;
    const bool idle = !known || info.nVideoState == RealWndInfo::VideoIdle;
    if (!idle && m_pOrgTree)
        m_pOrgTree->LocateItem(info.strCameraId.toStdString());
    if (!ptzPanel)
        return;
    ptzPanel->OnClick(wnd, x, y, m_pPlayerWnd);
    if (fisheyePage) {
        const int quadrant = known && info.nFishDisplayMode == 4 ? m_pPlayerWnd->GetFisheyeQuadrant(4, wnd) : 0;
        fisheyePage->ShowFisheyeMode(known ? info.nFishFitMode : 0, known ? info.nFishDisplayMode : 0, quadrant);
    }
    if (m_pDeviceInfo && !idle) {
        EncChannelInfo channel;
        if (m_pDeviceInfo->GetChannelInfoById(info.strCameraId.toUtf8().constData(), &channel) == 0)
            m_cameraFun->UpdateCameraFunPage(info.strCameraId);
    } else {
        m_pCameraFun->hide();
    }
    selectedWnd = wnd;
}

void QRealMonitorCtrl::OnRealStreamClose(QString cameraId, int wnd, int)
{
    if (!m_pPlayerWnd)
        return;
    // The grid clears the closed window's record before it tells: the focused
    // window itself counts as showing the camera.
    RealWndInfo info;
    if (m_pPlayerWnd->GetFocusWndInfo(&info) == 0 && (info.strCameraId == cameraId || info.nWndIndex == wnd)) {
        m_pCameraFun->hide();
        m_cameraFun->FitCameraFunHeight();
    }
}

void QRealMonitorCtrl::OnScreenFoucsChanged(int, int newWnd)
{
    if (ptzPanel && m_pPlayerWnd)
        ptzPanel->OnClick(newWnd, -1, -1, m_pPlayerWnd);
}

void QRealMonitorCtrl::OnSelectWndChanged(int index)
{
    if (ptzPanel && m_pPlayerWnd)
        ptzPanel->OnClick(index, -1, -1, m_pPlayerWnd);
    selectedWnd = index;
}

void QRealMonitorCtrl::OnWndRangeSelect(int wnd, int left, int top, int right, int bottom)
{
    PtzRangeSelect(wnd, left, top, right, bottom);
}

int QRealMonitorCtrl::PtzRangeSelect(int wnd, int left, int top, int right, int bottom)
{
    if (!m_pPlayerWnd || !ptzPanel)
        return -1;
    return ptzPanel->PtzSiteByRange(wnd, left, top, right, bottom, m_pPlayerWnd);
}

void QRealMonitorCtrl::OnPtzStatus(Ptz_Cmd_e cmd, int wnd)
{
    if (!m_pPlayerWnd)
        return;
    if (cmd == PTZ_CMD_3DSITE_ON)
        m_pPlayerWnd->SetCellPtzState(true, wnd);
    else if (cmd == PTZ_CMD_3DSITE_OFF)
        m_pPlayerWnd->SetCellPtzState(false, wnd);
}

void QRealMonitorCtrl::OnPtzStatusEx(Ptz_Cmd_e cmd, int wnd, QString& cameraId)
{
    if (!m_pPlayerWnd)
        return;
    switch (cmd) {
    case PTZ_CMD_3DSITE_ON:
        m_pPlayerWnd->SetPtz3DSite(true, wnd, cameraId);
        m_pPlayerWnd->SetPtzMouseSimulate(false, wnd, cameraId);
        break;
    case PTZ_CMD_3DSITE_OFF: m_pPlayerWnd->SetPtz3DSite(false, wnd, cameraId); break;
    case PTZ_CMD_MOUSE_ON:
        m_pPlayerWnd->SetPtzMouseSimulate(true, wnd, cameraId);
        m_pPlayerWnd->SetPtz3DSite(false, wnd, cameraId);
        break;
    case PTZ_CMD_MOUSE_OFF: m_pPlayerWnd->SetPtzMouseSimulate(false, wnd, cameraId); break;
    default: break;
    }
}

void QRealMonitorCtrl::OnRealVideoWndIn(int wnd)
{
    if (wnd > 64 || !ptzPanel)
        return;
    m_pColumn->ShowStrip();
    RealWndInfo info;
    if (m_pPlayerWnd->GetWndInfo(wnd, &info) == 0 && !info.strCameraId.isEmpty())
        ptzPanel->RestorePtzStep(info.strCameraId);
}

void QRealMonitorCtrl::onMoreFunPanelExpand(bool)
{
    m_cameraFun->FitCameraFunHeight();
}

void QRealMonitorCtrl::onStopAuto()
{
    if (!ptzPanel)
        return;
    ptzPanel->SetPtzRunState(7, -1);
    if (const PtzCamState* state = ptzPanel->CamState(ptzPanel->GetCameraId()))
        ptzPanel->AssisFuncDlg()->SetCamState(*state);
}

void QRealMonitorCtrl::OnControlFisheye(Fisheye_FuncBtnType btnType, int step)
{
    int wnd = -1;
    RealWndInfo info;
    if (!m_pPlayerWnd || m_pPlayerWnd->GetFocusWnd(&wnd, nullptr) != 0 || wnd < 0 ||
        m_pPlayerWnd->GetWndInfo(wnd, &info) != 0 || info.nCameraFun != 1)
        return;
    m_pPlayerWnd->FisheyeControl(wnd, int(btnType), info.nFishFitMode, info.nFishDisplayMode, step);
}

void QRealMonitorCtrl::onFisheyeModeChanged(int wnd, int, int)
{
    RealWndInfo info;
    if (!fisheyePage || !m_pPlayerWnd || m_pPlayerWnd->GetWndInfo(wnd, &info) != 0 || info.nCameraFun != 1)
        return;
    fisheyePage->ShowFisheyeMode(info.nFishFitMode, info.nFishDisplayMode, 0);
}

void QRealMonitorCtrl::OnSplitOrSelWnd(int n, bool selectWnd)
{
    if (!isVisible() || !m_pPlayerWnd)
        return;
    if (selectWnd) {
        if (n > 0)
            m_pPlayerWnd->SelectWnd(n - 1);
        else if (n == 0)
            m_pPlayerWnd->MoveFocus(3);
        else if (n == -1)
            m_pPlayerWnd->MoveFocus(2);
        else if (n == -2)
            m_pPlayerWnd->MoveFocus(0);
        else if (n == -3)
            m_pPlayerWnd->MoveFocus(1);
        else if (n == -4)
            m_pPlayerWnd->ToggleFocusWndShowMode();
        return;
    }
    if (StreamPolicy::IsSplitSupported(n))
        SetSplitNum(n);
    else
        m_prompts->ShowMessage(QCoreApplication::translate("QObject", "Division is not supported!"));
}

void QRealMonitorCtrl::OnNKBPtzOpr(int type, int step, int param)
{
    if (ptzPanel)
        ptzPanel->KeyboardPtzOpr(type, step, param);
}

} // namespace Wyn
