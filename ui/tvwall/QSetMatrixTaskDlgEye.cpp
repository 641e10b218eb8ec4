// The task editor's eye: the floating button, the miniature of the wall and
// the panning and zooming of the drawing it drives; the widgets that float
// over the drawing follow the editor's size.
#include <QPushButton>

#include "ui/tvwall/QEyeControlDlg.h"
#include "ui/tvwall/QGraphicConfigWnd.h"
#include "ui/tvwall/QListShowArea.h"
#include "ui/tvwall/QSetMatrixTaskDlg.h"
#include "ui/tvwall/QOneKeyChangeDlg.h"
#include "ui/tvwall/TVWallPopupPlace.h"

namespace Wyn {

namespace {
// The drawing's offset inside the area: never right of or below its origin,
// never so far that the area shows past the drawing's far edge.
int Clamp(int offset, int size, int area)
{
    if (offset > 0)
        return 0;
    if (size + offset < area)
        return area - size;
    return offset;
}
} // namespace

void QSetMatrixTaskDlg::PlaceFloatingWidgets()
{
    const QRect bk = m_wgtWndBk->geometry();
    m_pListShowArea->setGeometry(bk.left() + 16, bk.top() + 9, bk.right() - bk.left() + 1, 140);
    PlaceOneKeyPopup(this, m_wgtWndBk, m_pOneKeyChangeDlg);
    m_pBtnEye->setGeometry(QRect(QPoint(bk.right() - 7, bk.bottom() - 13), QPoint(bk.right() + 16, bk.bottom() + 10)));
    m_pEyeControlDlg->move(bk.right() + 16 - m_pEyeControlDlg->width() + 1,
                           bk.bottom() + 10 - m_pEyeControlDlg->height() + 1);
    if (m_pEyeControlDlg->isVisible())
        UpdateEyeView();
    for (int column : {3, 4, 8, 5})
        if (QWidget* popup = ColumnPopup(column); popup && popup->isVisible())
            PlaceColumnPopup(column);
}

void QSetMatrixTaskDlg::UpdateEyeView()
{
    const QRect d = m_pWndGraphicConfig->geometry();
    const QRect f = m_wgtWndBk->rect();
    m_pEyeControlDlg->UpdateViewRect(d.left(), d.top(), d.right(), d.bottom(), f.left(), f.top(), f.right(),
                                     f.bottom());
}

void QSetMatrixTaskDlg::RefreshEyeLayout()
{
    if (!m_pTVMatrixTask)
        return;
    TVWallScreenMap screens;
    m_pTVMatrixTask->GetWallScreens(&screens);
    TVWallScreenWndMap windows;
    m_pWndGraphicConfig->CollectTaskInto(&windows);
    m_pEyeControlDlg->SetWallLayout(screens, windows);
}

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
    UpdateEyeView();
    RefreshEyeLayout();
}

void QSetMatrixTaskDlg::OnOpenWndChange()
{
    if (m_pBtnEye->isChecked() && m_pTVMatrixTask)
        RefreshEyeLayout();
}

void QSetMatrixTaskDlg::OnEyePosChange(QRect eyeArea, QRect viewFrame)
{
    if (eyeArea.width() <= 0 || eyeArea.height() <= 0)
        return;
    const QRect d = m_pWndGraphicConfig->geometry();
    const QRect f = m_wgtWndBk->geometry();
    const int x = Clamp(-(d.width() * viewFrame.left() / eyeArea.width()), d.width(), f.width());
    const int y = Clamp(-(d.height() * viewFrame.top() / eyeArea.height()), d.height(), f.height());
    m_pWndGraphicConfig->move(x, y);
}

void QSetMatrixTaskDlg::OnEyeControlWheelEvent(int delta, QPoint pos, QRect eyeArea)
{
    if (eyeArea.width() <= 0 || eyeArea.height() <= 0)
        return;
    const QRect d = m_pWndGraphicConfig->geometry();
    const QRect f = m_wgtWndBk->geometry();
    const int W = d.width(), H = d.height();
    const int px = int((W / eyeArea.width()) * pos.x() + 0.5);
    const int py = int((H / eyeArea.height()) * pos.y() + 0.5);
    if (delta < 0 && f.width() == W)
        return;
    int w = W, h = H, x = 0, y = 0;
    if (delta > 0) {
        w = W + 20;
        h = H + 20;
        x = d.x() - px * 20 / w;
        y = d.y() - py * 20 / h;
    } else if (delta < 0) {
        w = W - 20;
        h = H - 20;
        if (w <= 0 || h <= 0)
            return;
        x = d.x() + px * 20 / w;
        y = d.y() + py * 20 / h;
    }
    m_pWndGraphicConfig->setGeometry(Clamp(x, w, f.width()), Clamp(y, h, f.height()), w, h);
    UpdateEyeView();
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
