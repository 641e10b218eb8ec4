// The task editor's eye: the floating button, the miniature of the wall and
// the panning and zooming of the drawing it drives; the widgets that float
// over the drawing follow the editor's size.
#include <QPushButton>

#include "ui/tvwall/QEyeControlDlg.h"
#include "ui/tvwall/QGraphicConfigWnd.h"
#include "ui/tvwall/QListShowArea.h"
#include "ui/tvwall/QSetMatrixTaskDlg.h"
#include "ui/tvwall/QOneKeyChangeDlg.h"
#include "ui/tvwall/TVWallEyeView.h"
#include "ui/tvwall/TVWallPopupPlace.h"

namespace Wyn {

namespace {
// The miniature shows the wall's screens with the windows of the drawing.
void RefreshEyeLayout(ITVMatrixTaskComponent* tvWall, QGraphicConfigWnd* drawing, QEyeControlDlg* eye)
{
    if (!tvWall)
        return;
    TVWallScreenMap screens;
    tvWall->GetWallScreens(&screens);
    TVWallScreenWndMap windows;
    drawing->CollectTaskInto(&windows);
    eye->SetWallLayout(screens, windows);
}
} // namespace

void QSetMatrixTaskDlg::OnBtnEyeClick()
{
    if (!m_pBtnEye->isChecked()) {
        m_pEyeControlDlg->hide();
        return;
    }
    const QRect bk = m_wgtWndBk->geometry();
    m_pEyeControlDlg->move(bk.right() + 16 - m_pEyeControlDlg->width() + 1,
                           bk.bottom() + 10 - m_pEyeControlDlg->height() + 1);
    m_pEyeControlDlg->show();
    m_pBtnEye->raise();
    TVWallEyeView::ShowView(m_pEyeControlDlg, m_pWndGraphicConfig->geometry(), m_wgtWndBk->rect());
    RefreshEyeLayout(m_pTVMatrixTask, m_pWndGraphicConfig, m_pEyeControlDlg);
}

void QSetMatrixTaskDlg::OnOpenWndChange()
{
    if (m_pBtnEye->isChecked() && m_pTVMatrixTask)
        RefreshEyeLayout(m_pTVMatrixTask, m_pWndGraphicConfig, m_pEyeControlDlg);
}

void QSetMatrixTaskDlg::OnEyePosChange(QRect eyeArea, QRect viewFrame)
{
    QPoint to;
    if (TVWallEyeView::Pan(m_pWndGraphicConfig->geometry(), m_wgtWndBk->geometry().size(), eyeArea, viewFrame, &to))
        m_pWndGraphicConfig->move(to);
}

void QSetMatrixTaskDlg::OnEyeControlWheelEvent(int delta, QPoint pos, QRect eyeArea)
{
    QRect to;
    if (!TVWallEyeView::Zoom(delta, pos, eyeArea, m_pWndGraphicConfig->geometry(), m_wgtWndBk->geometry().size(), &to))
        return;
    m_pWndGraphicConfig->setGeometry(to);
    TVWallEyeView::ShowView(m_pEyeControlDlg, m_pWndGraphicConfig->geometry(), m_wgtWndBk->rect());
}

void QSetMatrixTaskDlg::OnSaveMatrixTask()
{
    if (m_pWndGraphicConfig->testAttribute(Qt::WA_WState_Created))
        m_pWndGraphicConfig->SaveTaskToComponent();
}

void QSetMatrixTaskDlg::OnMultiStartOrStop(bool start)
{
    m_pWndGraphicConfig->StartOrStopAll(start, false);
}

} // namespace Wyn
