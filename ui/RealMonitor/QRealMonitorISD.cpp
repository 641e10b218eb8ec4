#include "ui/RealMonitor/QRealMonitorISD.h"

#include "components/Login/IClientInitComponent.h"
#include "ui/RealMonitor/QRealMonitorBar.h"
#include "ui/RealMonitor/QRealMonitorIVSTOOL.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"

namespace Wyn {

QRealMonitorISD::QRealMonitorISD(QWidget* parent) : QRealMonitorCtrl(parent)
{
    resize(400, 300);
    setWindowTitle(tr("QRealMonitorISD"));
}

QIvsVariantKit::Masks QRealMonitorISD::TreeMasks()
{
    return QIvsVariantKit::MasksOf({401});
}

void QRealMonitorISD::InitIvsLayout()
{
    if (!m_pIvsTool) {
        m_pIvsTool = new QRealMonitorIVSTOOL(this);
        connect(m_pIvsTool, &QRealMonitorIVSTOOL::TrackBtnClicked, this, &QRealMonitorISD::OnBtnISDClicked);
        m_pIvsTool->ShowTrackMode();
        m_pIvsTool->show();
        m_pIvsTool->raise();
    }
    HideBarTaskControls();
    HideBarTvWallControls();
    HideBarWidget();
    PlaceToolBar();
}

int QRealMonitorISD::SetPavoEntity(Pavo::IPavoEntity* entity)
{
    // The grid sends tracking targets through the entity's intelligent-video module.
    if (Grid())
        Grid()->SetPtzAction(entity);
    return QRealMonitorCtrl::SetPavoEntity(entity);
}

void QRealMonitorISD::InitConnections()
{
    QRealMonitorCtrl::InitConnections();
    if (QRealMonitorWnd* grid = Grid()) {
        disconnect(grid, &QBasePlayWnd::sgnWndClick, this, &QRealMonitorCtrl::OnWndClick);
        disconnect(grid, &QBasePlayWnd::sgnSWRangeSelect, this, &QRealMonitorCtrl::OnWndRangeSelect);
        connect(grid, &QBasePlayWnd::sgnWndClick, this, &QRealMonitorISD::OnWndClick, Qt::UniqueConnection);
        connect(grid, &QBasePlayWnd::sgnSWRangeSelect, this, &QRealMonitorISD::OnWndRangeSelect, Qt::UniqueConnection);
    }
}

void QRealMonitorISD::InitTrees()
{
    QIvsVariantKit::InitTrees({m_pOrgTree, favTree, hisTree, m_pTreeWorker, m_pClientInit}, 9, TreeMasks(), {27},
                              "ISD");
}

int QRealMonitorISD::OnDeviceChange(const char* devId, int changeType)
{
    QRealMonitorCtrl::OnDeviceChange(devId, changeType);
    return QIvsVariantKit::RecheckWindows(Grid(), m_pDeviceInfo, m_pOrgTree, TreeMasks(), changeType);
}

bool QRealMonitorISD::OnBtnISDClicked(Qt::CheckState state)
{
    QRealMonitorWnd* grid = Grid();
    if (!grid)
        return false;
    RealWndInfo info;
    grid->GetFocusWndInfo(&info);
    const bool tracking = state == Qt::Checked;
    grid->SetTrackFlag(info.nWndIndex, tracking ? 1 : 0);
    grid->SetCellPtzState(info.nPort != 0 && tracking, -1);
    return true;
}

void QRealMonitorISD::OnWndClick(int nWndNum, int nPointX, int nPointY)
{
    if (QRealMonitorWnd* grid = Grid()) {
        RealWndInfo info;
        grid->GetFocusWndInfo(&info);
        bool range = false;
        if (info.nPort != 0) {
            range = info.nTrackFlag == 1;
            if (m_pIvsTool)
                m_pIvsTool->SetTrackCheckState(range ? Qt::Checked : Qt::Unchecked);
        } else if (m_pIvsTool) {
            m_pIvsTool->SetTrackCheckState(Qt::Unchecked);
        }
        grid->SetCellPtzState(range, -1);
    }
    QRealMonitorCtrl::OnWndClick(nWndNum, nPointX, nPointY);
}

void QRealMonitorISD::OnWndRangeSelect(int nWndNum, int nLeft, int nTop, int nRight, int nBottom)
{
    QRealMonitorWnd* grid = Grid();
    if (!grid)
        return;
    RealWndInfo info;
    grid->GetFocusWndInfo(&info);
    if (info.nTrackFlag <= 0) {
        PtzRangeSelect(nWndNum, nLeft, nTop, nRight, nBottom);
        return;
    }
    grid->TrackTargetByRange(nWndNum, nLeft, nTop, nRight, nBottom);
}

void QRealMonitorISD::PlaceToolBar()
{
    QRealMonitorBar* bar = m_pBar;
    if (!m_pIvsTool || !bar)
        return;
    const QRect split = bar->GetSplitGroupGeometry();
    const int r = bar->mapTo(this, split.topRight()).x();
    const int h = height();
    m_pIvsTool->setGeometry(QRect(QPoint(r + 51, h - 48), QPoint(r + 88, h - 11)));
    m_pIvsTool->raise();
}

void QRealMonitorISD::resizeEvent(QResizeEvent* event)
{
    QRealMonitorCtrl::resizeEvent(event);
    PlaceToolBar();
}

void QRealMonitorISD::showEvent(QShowEvent* event)
{
    PlaceToolBar();
    QRealMonitorCtrl::showEvent(event);
}

} // namespace Wyn
