// In-place editing of the task editor's channel table: the stay-time and
// OSD-text cells take a line edit, the OSD cell toggles.
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>

#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/common/QCommon.h"
#include "ui/tvwall/QGraphicConfigWnd.h"
#include "ui/tvwall/QSetMatrixTaskDlg.h"
#include "ui/tvwall/QTVMatrixTableView.h"

namespace Wyn {

namespace {
const int kStayColumn = 3, kOsdColumn = 5, kOsdTextColumn = 6, kOperationColumn = 8;

QLineEdit* CellEditor(QWidget* table, const QString& text)
{
    auto* edit = new QLineEdit(text, table);
    edit->setFocus();
    return edit;
}
} // namespace

QLineEdit* QSetMatrixTaskDlg::TakeCellEditor()
{
    if (m_nEditRow < 0 || m_nEditCol < 0 || m_nEditCol == kOperationColumn)
        return nullptr;
    const QModelIndex index = m_pModel->index(m_nEditRow, m_nEditCol);
    auto* edit = qobject_cast<QLineEdit*>(m_tableViewVideo->indexWidget(index));
    if (!edit)
        return nullptr;
    // The cell gives the editor up; the caller reads it and it goes later.
    edit->setParent(nullptr);
    edit->deleteLater();
    m_tableViewVideo->setIndexWidget(index, nullptr);
    return edit;
}

void QSetMatrixTaskDlg::OnTableViewVideoClicked(const QModelIndex& index)
{
    const int r = index.row(), c = index.column();
    if (r < 0 || c < 0)
        return;
    if (m_nEditRow != -1 && m_nEditCol != -1 && m_nEditCol != kOperationColumn &&
        (r != m_nEditRow || c != m_nEditCol)) {
        QWidget* open = m_tableViewVideo->indexWidget(m_pModel->index(m_nEditRow, m_nEditCol));
        m_tableViewVideo->setIndexWidget(m_pModel->index(m_nEditRow, m_nEditCol), nullptr);
        delete open;
    }
    TVWallChannel_t channel;
    m_pWndGraphicConfig->GetChannel(r, &channel);
    const QString text = index.data().toString();
    if (c == kStayColumn) {
        QLineEdit* edit = CellEditor(m_tableViewVideo, text);
        m_tableViewVideo->setIndexWidget(index, edit);
        edit->setFocus();
        connect(edit, &QLineEdit::editingFinished, this, &QSetMatrixTaskDlg::OnEditingFinishedTableView);
    } else if (c == kOsdColumn) {
        const bool on = !m_pWndGraphicConfig->GetChannelOsdEnable(r);
        m_pModel->setData(index, on ? 1 : 0, Qt::UserRole);
        m_pWndGraphicConfig->SetChannelOsdEnable(r, on);
        SendCurWndToWall();
    } else if (c == kOsdTextColumn) {
        QLineEdit* edit = CellEditor(m_tableViewVideo, text);
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^ \\%\"&<>',;]+")), edit));
        edit->setMaxLength(15);
        m_tableViewVideo->setIndexWidget(index, edit);
        edit->setFocus();
        connect(edit, &QLineEdit::editingFinished, this, &QSetMatrixTaskDlg::OnEidtOsdText);
    }
    m_nEditRow = r;
    m_nEditCol = c;
    if (!channel.channelId.empty() && m_pCurTree)
        m_pCurTree->LocateItem(channel.channelId);
}

void QSetMatrixTaskDlg::OnEditingFinishedTableView()
{
    QLineEdit* edit = TakeCellEditor();
    if (!edit)
        return;
    const QString text = edit->text();
    if (QCommon::IsDigits(text) != 0) {
        QCommon::ShowMessageBox(this, tr("Be true that the stay time is Digital"), 1);
        return;
    }
    const qulonglong n = text.toULongLong();
    if (n < 10 || n > 65535) {
        QCommon::ShowMessageBox(this, tr("Timespan should be within 10-65535!"), 1);
        return;
    }
    QStandardItem* cell = m_pModel->item(m_nEditRow, m_nEditCol);
    if (!cell || cell->text() == text || !m_pTVMatrixTask || m_nEditCol != kStayColumn)
        return;
    cell->setText(text);
    cell->setToolTip(text);
    m_pWndGraphicConfig->SetChannelStayTime(m_nEditRow, int(n));
    m_bModified = true;
    if (m_pModel->rowCount() > 0)
        SendCurWndToWall();
}

void QSetMatrixTaskDlg::OnEidtOsdText()
{
    QLineEdit* edit = TakeCellEditor();
    if (!edit)
        return;
    const QString text = edit->text();
    if (text.size() > 80) {
        QCommon::ShowMessageBox(this, tr("OSD Text Max 80"), 1);
        return;
    }
    QStandardItem* cell = m_pModel->item(m_nEditRow, m_nEditCol);
    if (!cell || cell->text() == text || !m_pTVMatrixTask || m_nEditCol != kOsdTextColumn)
        return;
    cell->setText(text);
    cell->setToolTip(text);
    m_pWndGraphicConfig->SetChannelOsdText(m_nEditRow, text);
    if (m_nEditRow == m_pModel->rowCount() - 1)
        SendCurWndToWall();
}

} // namespace Wyn
