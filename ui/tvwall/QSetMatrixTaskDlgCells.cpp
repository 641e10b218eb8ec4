// In-place editing of the task editor's channel table: the stay-time and
// OSD-text cells take a line edit, the stream-type and preset cells a combo
// box, the OSD cell toggles.
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <algorithm>
#include <cstdlib>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>

#include "components/DeviceInfo/DeviceInfoRecords.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Ptz/IPtzComponent.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonText.h"
#include "ui/tvwall/DeviceAbility.h"
#include "ui/tvwall/QGraphicConfigWnd.h"
#include "ui/tvwall/QSetMatrixTaskDlg.h"
#include "ui/tvwall/StreamTypeRule.h"
#include "ui/tvwall/TVWallChannelRules.h"
#include "ui/tvwall/QTVMatrixTableView.h"

namespace Wyn {

namespace {
const int kStayColumn = 3, kStreamColumn = 4, kOsdColumn = 5, kOsdTextColumn = 6, kPresetColumn = 7,
          kOperationColumn = 8;

QLineEdit* CellEditor(QWidget* table, const QString& text)
{
    auto* edit = new QLineEdit(text, table);
    edit->setFocus();
    return edit;
}
} // namespace

void QSetMatrixTaskDlg::OnTableViewVideoClicked(const QModelIndex& index)
{
    const int r = index.row(), c = index.column();
    if (r < 0 || c < 0)
        return;
    m_cellEditors.DeleteRetired();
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
    } else if (c == kStreamColumn) {
        auto* combo = new QComboBox(m_tableViewVideo);
        combo->addItem(QObject::tr("Main Stream"), 1);
        combo->addItem(QObject::tr("Assist Stream"), 2);
        combo->addItem(QObject::tr("Third Stream"), 3);
        std::string decoder;
        const bool hasDecoder = m_pWndGraphicConfig->GetCurScreenDecoderId(&decoder) == 0;
        if (m_rules.LocalSignalOffered(channel.channelId, hasDecoder ? &decoder : nullptr))
            combo->addItem(QObject::tr("Loacl Signal"), 5);
        const int at = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        combo->setCurrentIndex(at < 0 ? 0 : at);
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, combo](int i) { OnCurrentIndexChangedTableView(combo->itemText(i)); });
        m_tableViewVideo->setIndexWidget(index, combo);
    } else if (c == kPresetColumn) {
        if (m_pDeviceInfo && m_pDeviceInfo->GetUnitTypeOfChnl(channel.channelId) == 1) {
            std::vector<int> numbers;
            m_rules.ChannelPresets(channel.channelId, &numbers);
            auto* combo = new QComboBox;
            combo->addItem(tr("null"), 0);
            for (int n : numbers)
                combo->addItem(QStringLiteral("%1").arg(n), combo->count());
            const int at = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
            combo->setCurrentIndex(at < 0 ? 0 : at);
            connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                    &QSetMatrixTaskDlg::CboxPrepointIndexChanged);
            m_tableViewVideo->setIndexWidget(index, combo);
        }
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

void QSetMatrixTaskDlg::OnCurrentIndexChangedTableView(const QString&)
{
    auto* combo = qobject_cast<QComboBox*>(m_cellEditors.Take(m_nEditRow, m_nEditCol, kStreamColumn));
    if (!combo)
        return;
    const int row = m_nEditRow;
    const int w = combo->currentData().toInt();
    const QString text = combo->currentText();
    QStandardItem* cell = m_pModel->item(row, kStreamColumn);
    TVWallChannel_t channel;
    if (!cell || !m_pDeviceInfo || m_pWndGraphicConfig->GetChannel(row, &channel) != 0)
        return;
    std::string decoder;
    m_pWndGraphicConfig->GetCurScreenDecoderId(&decoder);
    const StreamRule rule = CheckStreamType(m_pDeviceInfo, channel.channelId, w, decoder);
    if (rule == StreamRule::Unknown)
        return;
    const char* refusal = StreamRuleText(rule);
    if (refusal) {
        QCommon::ShowMessageBox(this, QObject::tr(refusal), QCommon::MsgOk);
        return;
    }
    if (text == cell->text() || !m_pTVMatrixTask)
        return;
    cell->setText(text);
    cell->setToolTip(text);
    m_pWndGraphicConfig->SetChannelStreamType(row, w);
    m_state.SetModified(true);
    if (m_pModel->rowCount() > 0)
        SendCurWndToWall();
}

void QSetMatrixTaskDlg::CboxPrepointIndexChanged(int)
{
    auto* combo = qobject_cast<QComboBox*>(m_cellEditors.Take(m_nEditRow, m_nEditCol, kPresetColumn));
    if (!combo)
        return;
    const int row = m_nEditRow;
    const QString text = combo->currentText();
    QStandardItem* cell = m_pModel->item(row, kPresetColumn);
    TVWallChannel_t channel;
    if (!cell || !m_pDeviceInfo || m_pWndGraphicConfig->GetChannel(row, &channel) != 0 ||
        m_pDeviceInfo->GetUnitTypeOfChnl(channel.channelId) != 1)
        return;
    EncChannelInfo enc;
    if (m_pDeviceInfo->GetChnlInfo(channel.channelId.c_str(), &enc) != 0 || text == cell->text() || !m_pTVMatrixTask)
        return;
    cell->setText(text);
    // "null" reads as no preset.
    m_pWndGraphicConfig->SetChannelPreset(row, int(text.toUInt()));
    m_state.SetModified(true);
    SendCurWndToWall();
}

void QSetMatrixTaskDlg::OnQueryPrePointEx(IPtzComponent*, QString cameraId)
{
    const std::string camera = cameraId.toStdString();
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        TVWallChannel_t c;
        if (m_pWndGraphicConfig->GetChannel(row, &c) == 0 && c.channelId == camera)
            FillChannelRow(row, c);
    }
}

void QSetMatrixTaskDlg::OnEditingFinishedTableView()
{
    QLineEdit* edit = m_cellEditors.TakeLineEdit(m_nEditRow, m_nEditCol);
    if (!edit)
        return;
    const QString text = edit->text();
    if (QCommon::IsDigits(text) != 0) {
        QCommon::ShowMessageBox(this, tr("Be true that the stay time is Digital"), QCommon::MsgOk);
        return;
    }
    const qulonglong n = text.toULongLong();
    if (n < 10 || n > 65535) {
        QCommon::ShowMessageBox(this, tr("Timespan should be within 10-65535!"), QCommon::MsgOk);
        return;
    }
    QStandardItem* cell = m_pModel->item(m_nEditRow, m_nEditCol);
    if (!cell || cell->text() == text || !m_pTVMatrixTask || m_nEditCol != kStayColumn)
        return;
    cell->setText(text);
    cell->setToolTip(text);
    m_pWndGraphicConfig->SetChannelStayTime(m_nEditRow, int(n));
    m_state.SetModified(true);
    if (m_pModel->rowCount() > 0)
        SendCurWndToWall();
}

void QSetMatrixTaskDlg::OnEidtOsdText()
{
    QLineEdit* edit = m_cellEditors.TakeLineEdit(m_nEditRow, m_nEditCol);
    if (!edit)
        return;
    const QString text = edit->text();
    if (text.size() > 80) {
        QCommon::ShowMessageBox(this, tr("OSD Text Max 80"), QCommon::MsgOk);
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
