#include "ui/RealMonitor/LiveCameraFunArea.h"

#include <QStackedWidget>

#include "ui/Ptz/QFishEyeCtrl.h"
#include "ui/Ptz/QFocusControlCtrl.h"
#include "ui/Ptz/QPtzCtrl.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"

namespace Wyn {

void LiveCameraFunArea::Bind(QRealMonitorWnd* grid, QPtzCtrl* ptz, QFishEyeCtrl* fisheye, QFocusControlCtrl* focus)
{
    m_pGrid = grid;
    m_pPtz = ptz;
    m_pFisheye = fisheye;
    m_pFocus = focus;
}

void LiveCameraFunArea::UpdateCameraFunPage(const QString& cameraId)
{
    if (cameraId.isEmpty() || !m_pGrid)
        return;
    RealWndInfo info;
    if (m_pGrid->GetFocusWndInfo(&info) != 0)
        return;
    if (info.nVideoState != RealWndInfo::VideoShown || info.strCameraId != cameraId) {
        m_pArea->hide();
        return;
    }
    if (info.nCameraFun == FUN_FOCUS && m_pFocus)
        m_pFocus->SetCameraId(cameraId.toUtf8().constData());
    SwitchCameraFunPage(info.nCameraFun);
}

void LiveCameraFunArea::SwitchCameraFunPage(int kind)
{
    m_pArea->setVisible(kind != FUN_NONE);
    if (kind >= FUN_PTZ && kind <= FUN_FOCUS)
        m_pPages->setCurrentIndex(kind);
    RealWndInfo focus;
    const bool rendering = m_pGrid && m_pGrid->GetFocusWndInfo(&focus) == 0 && focus.bFishRender;
    if (kind == FUN_PTZ || kind == FUN_FOCUS)
        SetFocusWndFisheye(false);
    if (kind == FUN_FISHEYE && !rendering && m_pFisheye)
        SetFocusWndFisheye(true);
    if (kind == FUN_FOCUS && m_pFocus)
        m_pFocus->RefreshFocusState();
    FitCameraFunHeight();
}

void LiveCameraFunArea::SetFocusWndFisheye(bool on)
{
    int wnd = -1;
    if (m_pGrid && m_pGrid->GetFocusWnd(&wnd, nullptr) == 0 && wnd >= 0)
        m_pGrid->SetWndFisheye(on, wnd);
}

void LiveCameraFunArea::FitCameraFunHeight()
{
    const int index = m_pPages->currentIndex();
    const int height = index == FUN_FISHEYE && m_pFisheye ? m_pFisheye->GetPanelHeight()
                       : index == FUN_FOCUS && m_pFocus   ? m_pFocus->GetPanelHeight()
                       : index == FUN_PTZ && m_pPtz       ? m_pPtz->GetPanelHeight()
                                                          : m_pPages->sizeHint().height();
    m_pArea->setMinimumHeight(height);
    m_pArea->setMaximumHeight(height);
}

} // namespace Wyn
