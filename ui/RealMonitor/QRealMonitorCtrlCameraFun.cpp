// The camera-function area under the trees, and the serial keyboard's slots.
#include <QCoreApplication>
#include <QScreen>
#include <QStackedWidget>

#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/Ptz/QFishEyeCtrl.h"
#include "ui/Ptz/QFocusControlCtrl.h"
#include "ui/Ptz/QPtzAssisFuncDlg.h"
#include "ui/Ptz/QPtzCtrl.h"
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
    if (!m_pPtzPage)
        return;
    m_pPtzPage->OnClick(wnd, x, y, m_pPlayerWnd);
    if (m_pFishEyePage) {
        const int quadrant = known && info.nFishDisplayMode == 4 ? m_pPlayerWnd->GetFisheyeQuadrant(4, wnd) : 0;
        m_pFishEyePage->ShowFisheyeMode(known ? info.nFishFitMode : 0, known ? info.nFishDisplayMode : 0, quadrant);
    }
    if (m_pDeviceInfo && !idle) {
        EncChannelInfo channel;
        if (m_pDeviceInfo->GetChannelInfoById(info.strCameraId.toUtf8().constData(), &channel) == 0)
            UpdateCameraFunPage(info.strCameraId);
    } else {
        m_pCameraFun->hide();
    }
    m_nSelectedWnd = wnd;
}

void QRealMonitorCtrl::UpdateCameraFunPage(const QString& cameraId)
{
    if (cameraId.isEmpty() || !m_pPlayerWnd)
        return;
    RealWndInfo info;
    if (m_pPlayerWnd->GetFocusWndInfo(&info) != 0)
        return;
    if (info.nVideoState != RealWndInfo::VideoShown || info.strCameraId != cameraId) {
        m_pCameraFun->hide();
        return;
    }
    if (info.nCameraFun == 2 && m_pFocusPage)
        m_pFocusPage->SetCameraId(cameraId.toUtf8().constData());
    SwitchCameraFunPage(info.nCameraFun);
}

void QRealMonitorCtrl::SwitchCameraFunPage(int kind)
{
    m_pCameraFun->setVisible(kind != 3);
    if (kind >= 0 && kind <= 2)
        m_pStkCameraFun->setCurrentIndex(kind);
    RealWndInfo focus;
    const bool rendering = m_pPlayerWnd && m_pPlayerWnd->GetFocusWndInfo(&focus) == 0 && focus.bFishRender;
    if (kind == 0 || kind == 2)
        SetFocusWndFisheye(false);
    if (kind == 1 && !rendering && m_pFishEyePage)
        SetFocusWndFisheye(true);
    if (kind == 2 && m_pFocusPage)
        m_pFocusPage->RefreshFocusState();
    FitCameraFunHeight();
}

void QRealMonitorCtrl::SetFocusWndFisheye(bool on)
{
    int wnd = -1;
    if (m_pPlayerWnd && m_pPlayerWnd->GetFocusWnd(&wnd, nullptr) == 0 && wnd >= 0)
        m_pPlayerWnd->SetWndFisheye(on, wnd);
}

void QRealMonitorCtrl::FitCameraFunHeight()
{
    const int index = m_pStkCameraFun->currentIndex();
    const int height = index == 1 && m_pFishEyePage ? m_pFishEyePage->GetPanelHeight()
                       : index == 2 && m_pFocusPage ? m_pFocusPage->GetPanelHeight()
                       : index == 0 && m_pPtzPage   ? m_pPtzPage->GetPanelHeight()
                                                    : m_pStkCameraFun->sizeHint().height();
    m_pCameraFun->setMinimumHeight(height);
    m_pCameraFun->setMaximumHeight(height);
}

void QRealMonitorCtrl::OnRealStreamClose(QString cameraId, int, int)
{
    if (!m_pPlayerWnd)
        return;
    RealWndInfo info;
    if (m_pPlayerWnd->GetFocusWndInfo(&info) == 0 && info.strCameraId == cameraId) {
        m_pCameraFun->hide();
        FitCameraFunHeight();
    }
}

void QRealMonitorCtrl::OnScreenFoucsChanged(int, int newWnd)
{
    if (m_pPtzPage && m_pPlayerWnd)
        m_pPtzPage->OnClick(newWnd, -1, -1, m_pPlayerWnd);
}

void QRealMonitorCtrl::OnSelectWndChanged(int index)
{
    if (m_pPtzPage && m_pPlayerWnd)
        m_pPtzPage->OnClick(index, -1, -1, m_pPlayerWnd);
    m_nSelectedWnd = index;
}

void QRealMonitorCtrl::OnWndRangeSelect(int wnd, int left, int top, int right, int bottom)
{
    PtzRangeSelect(wnd, left, top, right, bottom);
}

int QRealMonitorCtrl::PtzRangeSelect(int wnd, int left, int top, int right, int bottom)
{
    if (!m_pPlayerWnd || !m_pPtzPage)
        return -1;
    return m_pPtzPage->PtzSiteByRange(wnd, left, top, right, bottom, m_pPlayerWnd);
}

void QRealMonitorCtrl::OnPtzStatus(int cmd, int wnd)
{
    if (!m_pPlayerWnd)
        return;
    if (cmd == 1)
        m_pPlayerWnd->SetCellPtzState(true, wnd);
    else if (cmd == 2)
        m_pPlayerWnd->SetCellPtzState(false, wnd);
}

void QRealMonitorCtrl::OnPtzStatusEx(int cmd, int wnd, QString& cameraId)
{
    if (!m_pPlayerWnd)
        return;
    switch (cmd) {
    case 1:
        m_pPlayerWnd->SetPtz3DSite(true, wnd, cameraId);
        m_pPlayerWnd->SetPtzMouseSimulate(false, wnd, cameraId);
        break;
    case 2: m_pPlayerWnd->SetPtz3DSite(false, wnd, cameraId); break;
    case 3:
        m_pPlayerWnd->SetPtzMouseSimulate(true, wnd, cameraId);
        m_pPlayerWnd->SetPtz3DSite(false, wnd, cameraId);
        break;
    case 4: m_pPlayerWnd->SetPtzMouseSimulate(false, wnd, cameraId); break;
    default: break;
    }
}

void QRealMonitorCtrl::OnRealVideoWndIn(int wnd)
{
    if (wnd > 64 || !m_pPtzPage)
        return;
    if (m_pEdgePanel->isVisible()) {
        const QRect screen = m_pPlayerWnd->screen() ? m_pPlayerWnd->screen()->geometry() : QRect();
        m_pEdgePanel->move(screen.right() - screen.left() - 4, 0);
    }
    RealWndInfo info;
    if (m_pPlayerWnd->GetWndInfo(wnd, &info) == 0 && !info.strCameraId.isEmpty())
        m_pPtzPage->RestorePtzStep(info.strCameraId);
}

void QRealMonitorCtrl::onMoreFunPanelExpand(bool)
{
    FitCameraFunHeight();
}

void QRealMonitorCtrl::onStopAuto()
{
    if (!m_pPtzPage)
        return;
    m_pPtzPage->SetPtzRunState(7, -1);
    if (const PtzCamState* state = m_pPtzPage->CamState(m_pPtzPage->GetCameraId()))
        m_pPtzPage->AssisFuncDlg()->SetCamState(*state);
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
    if (!m_pFishEyePage || !m_pPlayerWnd || m_pPlayerWnd->GetWndInfo(wnd, &info) != 0 || info.nCameraFun != 1)
        return;
    m_pFishEyePage->ShowFisheyeMode(info.nFishFitMode, info.nFishDisplayMode, 0);
}

void QRealMonitorCtrl::ConnectCameraFun()
{
    if (!m_pPtzPage)
        m_pPtzPage = findChild<QPtzCtrl*>(QStringLiteral("m_pPtzCtrl"));
    if (m_pPtzPage) {
        qRegisterMetaType<DeviceSignal_s>("DeviceSignal_s");
        connect(m_pPtzPage, &QPtzCtrl::sgnDeviceInfo, this, &QRealMonitorCtrl::OnShowDeviceInfo, Qt::UniqueConnection);
        connect(m_pPtzPage, &QPtzCtrl::sgnDeviceStatusInfo, this, &QRealMonitorCtrl::OnShowDeviceStatus,
                Qt::UniqueConnection);
        connect(m_pPtzPage, &QPtzCtrl::sgnDealDeviceOperationResult, this,
                &QRealMonitorCtrl::OnDealWithDeviceOperResult, Qt::UniqueConnection);
    }
    if (m_pPtzPage && m_pPlayerWnd) {
        connect(m_pPlayerWnd, &QRealMonitorWnd::sgnPtzDirectStep, m_pPtzPage, &QPtzCtrl::OnSetPtzSliderStep,
                Qt::UniqueConnection);
        connect(m_pPtzPage, &QPtzCtrl::sgnPtzStatusEx, this, &QRealMonitorCtrl::OnPtzStatusEx, Qt::UniqueConnection);
        connect(m_pPlayerWnd, &QRealMonitorWnd::sgnRealStreamCloseResult, m_pPtzPage, &QPtzCtrl::OnRealStreamResult,
                Qt::UniqueConnection);
        connect(m_pPtzPage, &QPtzCtrl::sgnMoreFunPanelExpand, this, &QRealMonitorCtrl::onMoreFunPanelExpand,
                Qt::UniqueConnection);
    }
    if (!m_pFishEyePage && (m_pFishEyePage = findChild<QFishEyeCtrl*>(QStringLiteral("m_pFishEyeCtrl"))))
        connect(m_pFishEyePage, &QFishEyeCtrl::FisheyeControlCmd, this, &QRealMonitorCtrl::OnControlFisheye);
    if (!m_pFocusPage)
        m_pFocusPage = findChild<QFocusControlCtrl*>(QStringLiteral("m_pFocusControlCtrl"));
    if (m_pPtzComponent) {
        if (m_pPtzPage)
            m_pPtzPage->SetPtzComponent(m_pPtzComponent, m_pOprLog);
        if (m_pFishEyePage)
            m_pFishEyePage->SetPtzComponent(m_pPtzComponent);
        if (m_pFocusPage)
            m_pFocusPage->SetPtzComponent(m_pPtzComponent);
    }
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
        ShowMessage(QCoreApplication::translate("QObject", "Division is not supported!"));
}

void QRealMonitorCtrl::OnNKBPtzOpr(int type, int step, int param)
{
    if (m_pPtzPage)
        m_pPtzPage->KeyboardPtzOpr(type, step, param);
}

} // namespace Wyn
