// The batch popups of the task editor's channel table: one value for every
// row (stay time, stream type, OSD on or off) or every row deleted, opened
// from the header's buttons and placed over their column.
#include <QHeaderView>
#include <QStandardItemModel>

#include "ui/tvwall/QButtonHeaderTV.h"
#include "ui/tvwall/QGraphicConfigWnd.h"
#include "ui/tvwall/QMulitSetOsdEnableDlg.h"
#include "ui/tvwall/QMultiDealWithTV.h"
#include "ui/tvwall/QMultiDeleteTV.h"
#include "ui/tvwall/QMultiSetStreamTypeDlgTV.h"
#include "ui/tvwall/TVWallNotice.h"
#include "ui/tvwall/QSetMatrixTaskDlg.h"
#include "ui/tvwall/QTVMatrixTableView.h"

namespace Wyn {

namespace {
const int kStayColumn = TVWallFloatingWidgets::kStayColumn, kStreamColumn = TVWallFloatingWidgets::kStreamColumn,
          kOsdColumn = TVWallFloatingWidgets::kOsdColumn, kDeleteColumn = TVWallFloatingWidgets::kDeleteColumn;
} // namespace

void QSetMatrixTaskDlg::OnSelectAllSchemeRows(int logindex, bool)
{
    PlaceColumnPopup(logindex);
    for (int column : {kStayColumn, kDeleteColumn, kStreamColumn, kOsdColumn})
        if (QWidget* popup = m_floating.ColumnPopup(column)) {
            popup->setVisible(column == logindex);
            if (column == logindex)
                popup->raise();
        }
}

void QSetMatrixTaskDlg::PlaceColumnPopup(int column)
{
    QWidget* popup = m_floating.ColumnPopup(column);
    if (!popup)
        return;
    const int c = m_tableViewVideo->columnViewportPosition(column);
    const int w = m_tableViewVideo->columnWidth(column);
    if (c + w - 20 > m_tableViewVideo->viewport()->width())
        return;
    const int x = m_tableViewVideo->mapTo(this, QPoint(c + w - popup->width() / 2, 0)).x();
    const int k = column == kStreamColumn ? -4 : column == kOsdColumn ? -6 : 5;
    const int y = height() - m_tableViewVideo->height() - popup->height() + k;
    popup->move(x, y);
}

void QSetMatrixTaskDlg::OnMultiSetDelayTimeFinished()
{
    if (!m_pMultiDelayDlg)
        return;
    QString seconds;
    m_pMultiDelayDlg->GetStayTime(&seconds);
    ApplyStayTimeToAll(seconds, true);
    m_pMultiDelayDlg->hide();
}

void QSetMatrixTaskDlg::ApplyStayTimeToAll(const QString& seconds, bool toLayout)
{
    if (m_pModel->rowCount() == 0)
        return;
    m_state.SetModified(true);
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        QStandardItem* cell = m_pModel->item(row, kStayColumn);
        if (cell && cell->text() == seconds)
            continue;
        if (cell) {
            cell->setText(seconds);
            cell->setToolTip(seconds);
        } else {
            m_pModel->setItem(row, kStayColumn, new QStandardItem(seconds));
        }
        if (toLayout)
            m_pWndGraphicConfig->SetChannelStayTime(row, int(seconds.toUInt()));
    }
    if (toLayout)
        SendCurWndToWall();
}

void QSetMatrixTaskDlg::SetTableStreamType(int type, bool apply)
{
    if (m_pModel->rowCount() == 0)
        return;
    QString text;
    switch (type) {
    case 1: text = tr("main stream"); break;
    case 2: text = tr("assist stream"); break;
    case 3: text = tr("sub stream 2"); break;
    case 5: text = tr("Loacl Signal"); break;
    default: break;
    }
    m_state.SetModified(true);
    bool refused = false;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        if (!IsStreamTypeSupported(row, type)) {
            refused = true;
            continue;
        }
        if (QStandardItem* cell = m_pModel->item(row, kStreamColumn))
            cell->setText(text);
        if (apply)
            m_pWndGraphicConfig->SetChannelStreamType(row, type);
    }
    if (!apply)
        return;
    if (refused) {
        switch (type) {
        case 1: TVWallNotice::Queue(m_pNotifyDlg, tr("Some devices have not set any stream!")); break;
        case 2: TVWallNotice::Queue(m_pNotifyDlg, tr("Some devices have not set sub stream!")); break;
        case 3: TVWallNotice::Queue(m_pNotifyDlg, tr("Some devices have not set sub stream 2!")); break;
        case 5: TVWallNotice::Queue(m_pNotifyDlg, tr("Only K72 have Local signal!")); break;
        default: break;
        }
    }
    SendCurWndToWall();
}

void QSetMatrixTaskDlg::OnMultiSetSteamTypeFinished()
{
    if (!m_pMultiStreamDlg)
        return;
    SetTableStreamType(m_pMultiStreamDlg->GetStreamType(), true);
    m_pMultiStreamDlg->hide();
}

void QSetMatrixTaskDlg::OnMulitSetOsdEnableFinished()
{
    if (!m_pMultiOsdDlg)
        return;
    const bool on = m_pMultiOsdDlg->IsOsdEnable();
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        if (QStandardItem* cell = m_pModel->item(row, kOsdColumn))
            cell->setData(on ? 1 : 0, Qt::UserRole);
        m_pWndGraphicConfig->SetChannelOsdEnable(row, on);
    }
    SendCurWndToWall();
}

void QSetMatrixTaskDlg::OnMultiDeleteAllFinished()
{
    if (!m_pMultiDeleteDlg)
        return;
    if (m_pModel->rowCount() > 0) {
        m_state.SetModified(true);
        while (m_pModel->rowCount() > 0) {
            m_pModel->removeRow(0);
            m_pWndGraphicConfig->RemoveChannel(0);
        }
        m_pWndGraphicConfig->UpdateCurWndChnlNum();
        ClearCurWndOnWall();
    }
    m_pMultiDeleteDlg->hide();
}

} // namespace Wyn
