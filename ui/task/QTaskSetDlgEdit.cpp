// The task editor's channel table: its rows, in-place editing of stay time,
// preset and stream, and the batch panels under the header.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QHideEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <set>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Ptz/IPtzComponent.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/task/QButtonHeader.h"
#include "ui/task/QMultiDealWith.h"
#include "ui/task/QMultiDelete.h"
#include "ui/task/QMultiSetStreamTypeDlg.h"
#include "ui/task/QMoveItemToOtherWnd.h"
#include "ui/task/QTaskTableOperateWidget.h"
#include "ui/task/QWndSchemeDlg.h"
#include "ui/task/QTaskSetDlg.h"
#include "ui/task/TaskEditRules.h"

namespace Wyn {

namespace {
const char* const kStreamItems[] = {QT_TRANSLATE_NOOP("Wyn::QTaskSetDlg", "main stream"),
                                    QT_TRANSLATE_NOOP("Wyn::QTaskSetDlg", "assist stream"),
                                    QT_TRANSLATE_NOOP("Wyn::QTaskSetDlg", "third stream")};

QString StreamText(int type)
{
    return QTaskSetDlg::tr(kStreamItems[type == 1 ? 0 : type == 2 ? 1 : 2]);
}
} // namespace

void QTaskSetDlg::FillTableRow(int row, int window, const Task_Chnl_Info& channel)
{
    std::string name = channel.text;
    int cameraType = 0;
    if (m_pDeviceInfo) {
        std::string channelName, deviceName;
        if (m_pDeviceInfo->GetChnlAndDevName(channel.channelId.c_str(), &channelName, &deviceName) == 0)
            name = channelName;
        m_pDeviceInfo->GetCameraType(channel.channelId.c_str(), &cameraType);
    }
    const QString nodeType = cameraType == 1   ? tr("ball camera")
                             : cameraType == 2 ? tr("half ball camera")
                                               : tr("normal camera");
    QList<QStandardItem*> items;
    items << new QStandardItem(QString::fromStdString(name))
          << new QStandardItem(QString::fromStdString(channel.channelId))
          << new QStandardItem(QString::number(channel.stayTime))
          // No preset: "null" (it reads back as preset 0).
          << new QStandardItem(HasPreset(channel.channelId, cameraType, channel.preset)
                                   ? QString::number(channel.preset)
                                   : tr("null"))
          << new QStandardItem(StreamText(channel.streamType)) << new QStandardItem(nodeType) << new QStandardItem
          << new QStandardItem(QString::number(window));
    for (QStandardItem* i : items)
        i->setTextAlignment(Qt::AlignCenter);
    m_pModel->insertRow(std::min(row, m_pModel->rowCount()), items);
}

bool QTaskSetDlg::HasPreset(const std::string& channelId, int cameraType, int preset) const
{
    std::vector<PtzPrePoint> points;
    if (preset == 0 || cameraType != 1 || !m_pPtz || m_pPtz->GetPrePointList(channelId.c_str(), &points) != 0)
        return false;
    return std::any_of(points.begin(), points.end(), [&](const PtzPrePoint& p) { return int(p.number) == preset; });
}

void QTaskSetDlg::EditTableRow(int op, int row, int window, const Task_Chnl_Info& channel)
{
    if (window < 1 || window > kMaxWindows || row < 0 || row > m_pModel->rowCount() + 1)
        return;
    if (op == 0) {
        FillTableRow(row, window, channel);
    } else if (op == 1 && row < m_pModel->rowCount()) {
        m_pModel->removeRow(row);
        FillTableRow(row, window, channel);
    } else if (op == 2 && row < m_pModel->rowCount()) {
        m_pModel->removeRow(row);
    }
}

bool QTaskSetDlg::IsEncoderChannel(const std::string& channelId) const
{
    return m_pDeviceInfo && m_pDeviceInfo->GetUnitTypeOfChnl(channelId) == 1;
}

bool QTaskSetDlg::IsStreamSupported(const std::string& channelId, int streamIndex) const
{
    const int streams = UnitStreams(channelId);
    return streamIndex == 0 || (streamIndex == 1 && streams > 1) || (streamIndex == 2 && streams == 3);
}

Task_Chnl_Info QTaskSetDlg::GetRowChannelInfo(int row) const
{
    Task_Chnl_Info c;
    if (row < 0 || row >= m_pModel->rowCount())
        return c;
    c.text = m_pModel->item(row, COL_NAME)->text().toStdString();
    c.channelId = m_pModel->item(row, COL_ID)->text().toLocal8Bit().toStdString();
    c.stayTime = int(m_pModel->item(row, COL_STAY)->text().toUInt());
    c.preset = int(m_pModel->item(row, COL_PRESET)->text().toUInt());
    const QString stream = m_pModel->item(row, COL_STREAM)->text();
    c.streamType = stream == tr(kStreamItems[0]) ? 1 : stream == tr(kStreamItems[1]) ? 2 : 3;
    c.rotation = 0;
    return c;
}

void QTaskSetDlg::ReplaceRowChannel(int row)
{
    if (row < 0 || row >= m_pModel->rowCount())
        return;
    EditWndChannel(1, row, m_nShownWnd, GetRowChannelInfo(row));
}

void QTaskSetDlg::ShowRefusalLater(const QString& text)
{
    // The message box's own loop would delete the cell editor that is still
    // sending the signal; it opens once that signal has returned.
    QTimer::singleShot(0, this, [this, text] { ShowRefusal(text); });
}

void QTaskSetDlg::CloseCellEditor()
{
    // A removed editor says nothing more (a line edit losing focus would).
    if (m_pCellEditor)
        m_pCellEditor->disconnect(this);
    if (m_editedCell.isValid() && m_editedCell.column() != COL_OPERATION)
        m_listWndInfo->setIndexWidget(m_editedCell, nullptr);
    m_pCellEditor = nullptr;
}

void QTaskSetDlg::OnTableItemEdit(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    CloseCellEditor();
    m_editedCell = index;
    const QString text = m_pModel->item(index.row(), index.column())->text();
    const std::string id = m_pModel->item(index.row(), COL_ID)->text().toStdString();
    if (index.column() == COL_STAY) {
        auto* edit = new QLineEdit(text, this);
        edit->setMaxLength(5);
        connect(edit, &QLineEdit::editingFinished, this, &QTaskSetDlg::EditFinished);
        m_pCellEditor = edit;
    } else if (index.column() == COL_PRESET || index.column() == COL_STREAM) {
        auto* combo = new QComboBox(this);
        if (index.column() == COL_PRESET) {
            combo->addItem(tr("null"), 0); // no preset
            int cameraType = 0;
            std::vector<PtzPrePoint> points;
            if (m_pDeviceInfo && m_pDeviceInfo->GetCameraType(id.c_str(), &cameraType) == 0 && cameraType == 1 &&
                m_pPtz && m_pPtz->GetPrePointList(id.c_str(), &points) == 0) {
                std::set<int> listed;
                for (const PtzPrePoint& p : points)
                    if (listed.insert(p.number).second)
                        combo->addItem(QString::number(p.number), int(p.number));
            }
        } else {
            for (int i = 0; i < 3; ++i)
                combo->addItem(tr(kStreamItems[i]), i + 1);
        }
        combo->setCurrentIndex(std::max(0, combo->findText(text)));
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &QTaskSetDlg::ComBoxIndexChanged);
        m_pCellEditor = combo;
    } else {
        return;
    }
    m_listWndInfo->setIndexWidget(index, m_pCellEditor);
    m_pCellEditor->setFocus();
}

void QTaskSetDlg::EditFinished()
{
    auto* edit = qobject_cast<QLineEdit*>(m_pCellEditor);
    if (!edit || !m_editedCell.isValid())
        return;
    const QString text = edit->text();
    const bool wasVisible = edit->isVisible();
    const QModelIndex cell = m_editedCell;
    CloseCellEditor();
    const QString refusal = TaskEditRules::CheckStayTime(text);
    if (!refusal.isEmpty()) {
        if (wasVisible)
            ShowRefusalLater(tr(refusal.toUtf8().constData()));
        return;
    }
    m_pModel->item(cell.row(), COL_STAY)->setText(QString::number(text.toInt()));
    ReplaceRowChannel(cell.row());
}

void QTaskSetDlg::ComBoxIndexChanged(int)
{
    auto* combo = qobject_cast<QComboBox*>(m_pCellEditor);
    if (!combo || !m_editedCell.isValid())
        return;
    const QString chosen = combo->currentText();
    const int streamIndex = combo->currentIndex();
    const QModelIndex cell = m_editedCell;
    CloseCellEditor();
    QStandardItem* item = m_pModel->item(cell.row(), cell.column());
    const std::string id = m_pModel->item(cell.row(), COL_ID)->text().toStdString();
    if (!IsEncoderChannel(id) || chosen == item->text())
        return;
    if (cell.column() == COL_STREAM && !IsStreamSupported(id, streamIndex)) {
        ShowRefusalLater(streamIndex == 1 ? tr("This device has no AssisStream!")
                                          : tr("This device has no ThirdStream!"));
        return;
    }
    item->setText(chosen);
    ReplaceRowChannel(cell.row());
}

void QTaskSetDlg::OnTableItemChanged(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const QString id = m_pModel->item(index.row(), COL_ID)->text();
    if (!id.isEmpty())
        m_pDevTreeCtrl->LocateItem(id.toStdString());
    if (m_editedCell.isValid() && m_editedCell != index && m_editedCell.row() < m_pModel->rowCount()) {
        const QModelIndex cell = m_editedCell;
        QString value = m_pModel->item(cell.row(), cell.column())->text();
        if (auto* edit = qobject_cast<QLineEdit*>(m_pCellEditor)) {
            value = edit->text().isEmpty() ? QStringLiteral("10") : edit->text();
            // The committed stay time obeys the same range as the other paths.
            if (!TaskEditRules::CheckStayTime(value).isEmpty())
                value = m_pModel->item(cell.row(), cell.column())->text();
        } else if (auto* combo = qobject_cast<QComboBox*>(m_pCellEditor)) {
            value = combo->currentText();
            if (cell.column() == COL_STREAM &&
                !IsStreamSupported(m_pModel->item(cell.row(), COL_ID)->text().toStdString(), combo->currentIndex()))
                value = m_pModel->item(cell.row(), cell.column())->text();
        }
        if (cell.column() != COL_OPERATION) {
            CloseCellEditor();
            m_pModel->item(cell.row(), cell.column())->setText(value);
        }
        ReplaceRowChannel(cell.row());
    }
    m_editedCell = index;
}

void QTaskSetDlg::OnDragCallback(void* tree, void* item, int)
{
    // The tree takes only a drag it began and an item it still holds.
    if (tree == m_pDevTreeCtrl)
        m_pDevTreeCtrl->OnAcceptDropEvent(tree, item);
}

void QTaskSetDlg::AddOperateWidget(int row)
{
    const QModelIndex cell = m_pModel->index(row, COL_OPERATION);
    if (!cell.isValid() || m_listWndInfo->indexWidget(cell))
        return;
    auto* operate = new QTaskTableOperateWidget(nullptr, row);
    const char* names[] = {"openVideoBtn", "upBtn", "downBtn", "deleteBtn"};
    const QString tips[] = {tr("OpenVideo"), tr("Up"), tr("Down"), tr("Delete")};
    QPushButton* buttons[4];
    for (int i = 0; i < 4; ++i) {
        buttons[i] = new QPushButton(operate);
        buttons[i]->setObjectName(QLatin1String(names[i]));
        buttons[i]->setToolTip(tips[i]);
        buttons[i]->setFixedSize(16, 16);
        operate->AddButton(buttons[i]);
    }
    connect(buttons[0], &QPushButton::clicked, operate, &QTaskTableOperateWidget::sltOpenVideoClicked);
    connect(operate, &QTaskTableOperateWidget::sgnOpenVideoClicked, this, &QTaskSetDlg::OnBnClickedOpenVideo);
    connect(buttons[1], &QPushButton::clicked, this, &QTaskSetDlg::OnBnClickedMoveUp);
    connect(buttons[2], &QPushButton::clicked, this, &QTaskSetDlg::OnBnClickedMoveDown);
    connect(buttons[3], &QPushButton::clicked, this, &QTaskSetDlg::OnBnClickedDelete);
    operate->LayoutButtons();
    m_listWndInfo->setIndexWidget(cell, operate);
}

void QTaskSetDlg::OnTableSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    std::set<int> off, on;
    for (const QModelIndex& i : deselected.indexes())
        off.insert(i.row());
    for (const QModelIndex& i : selected.indexes())
        on.insert(i.row());
    for (int row : off)
        if (!on.count(row))
            m_listWndInfo->setIndexWidget(m_pModel->index(row, COL_OPERATION), nullptr);
    for (int row : on)
        AddOperateWidget(row);
}

void QTaskSetDlg::OnBnClickedOpenVideo(int row)
{
    if (row < 0 || row >= m_pModel->rowCount())
        return;
    const std::string channel = m_pModel->item(row, COL_ID)->text().toStdString();
    if (!channel.empty() && (channel != m_strPreviewChannel || !PreviewPlaying()))
        OpenPreview(channel, 1);
}

void QTaskSetDlg::OnShowMoveItemToOtherWnd(int row)
{
    if (m_nWndCount <= 1 || row < 0 || m_nShownWnd < 1 || m_nShownWnd > kMaxWindows ||
        m_windows[size_t(m_nShownWnd - 1)].channels.empty())
        return;
    emit sgnCurrentwndNum(m_nWndCount, m_nShownWnd);
    m_pMoveDlg->show();
}

void QTaskSetDlg::OnChangeWndNum(int window)
{
    if (window == m_nShownWnd || window < 1 || window > m_nWndCount || window > kMaxWindows)
        return;
    auto& target = m_windows[size_t(window - 1)].channels;
    if (target.size() >= size_t(kChannelLimit)) {
        ShowRefusal(tr("the window bind channel num is over %1 limit,move failed!").arg(int(kChannelLimit)));
        return;
    }
    std::set<int> rows;
    for (const QModelIndex& i : m_listWndInfo->selectionModel()->selectedRows())
        rows.insert(i.row());
    std::vector<int> moved;
    for (int row : rows) {
        if (target.size() >= size_t(kChannelLimit)) {
            ShowRefusal(tr("the window bind channel num is over %1 limit!").arg(int(kChannelLimit)));
            break;
        }
        target.push_back(GetRowChannelInfo(row));
        m_bModified = true;
        moved.push_back(row);
    }
    RefreshWndText(window - 1);
    for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
        m_pModel->removeRow(*it);
        EditWndChannel(2, *it, m_nShownWnd, Task_Chnl_Info());
    }
    RefreshWndText(m_nShownWnd - 1);
}

void QTaskSetDlg::OnChangeWndSchemeState(int state)
{
    if (state == Qt::Unchecked || state == Qt::Checked)
        m_btnWndScheme->setEnabled(state == Qt::Checked);
    m_openWndScheme->setChecked(state != Qt::Unchecked);
}

void QTaskSetDlg::OnShowSetWndSchemeDlg()
{
    m_pWndSchemeDlg->show();
    QStandardItemModel* layouts = m_pWndSchemeDlg->GetWindowModel();
    layouts->removeRows(0, layouts->rowCount());
    QStandardItemModel* scheme = m_pWndSchemeDlg->GetSchemeModel();
    scheme->removeRows(0, scheme->rowCount());
    for (int i = 0; i <= m_cmbWindowNum->currentIndex(); ++i) {
        auto* count = new QStandardItem(m_cmbWindowNum->itemText(i));
        count->setFlags(Qt::ItemIsEditable);
        layouts->appendRow({count, new QStandardItem(QStringLiteral("10"))});
    }
}

void QTaskSetDlg::SaveWndScheme(const std::string& taskName)
{
    if (!m_pTask)
        return;
    // Rows are (window count, time span); a row that is not a window count of
    // the grid, such as "Custom Layout", is no step.
    WndSchemeList steps;
    QStandardItemModel* scheme = m_pWndSchemeDlg->GetSchemeModel();
    for (int row = 0; row < scheme->rowCount() && steps.size() < 64; ++row) {
        bool okWindows = false, okSpan = false;
        WndScheme_Info step;
        step.wndnum = scheme->index(row, 0).data().toString().toInt(&okWindows);
        step.timespan = scheme->index(row, 1).data().toString().toInt(&okSpan);
        if (okWindows && okSpan && step.wndnum >= 1 && step.wndnum <= kMaxWindows && step.timespan >= 1)
            steps.push_back(step);
    }
    m_pTask->SetWndSchemeState(taskName, true);
    m_pTask->SetCurWndScheme(steps);
    if (scheme->rowCount() > 0) {
        m_pTask->GetWndSchemeMap().SetTaskWndScheme(taskName, steps);
        m_pTask->SaveWndScheme();
    }
}

void QTaskSetDlg::PlaceMultiPopup(QWidget* popup, int section)
{
    const int inset = section == COL_STAY ? 94 : section == COL_STREAM ? 86 : 90;
    QHeaderView* header = m_listWndInfo->horizontalHeader();
    const int right = header->sectionViewportPosition(section) + header->sectionSize(section);
    if (right > m_listWndInfo->width() + 20)
        return;
    const QPoint inParent = m_listWndInfo->mapTo(this, QPoint(right, 0));
    popup->move(inParent.x() - inset, height() - m_listWndInfo->height() - 81);
    popup->show();
    popup->raise();
}

void QTaskSetDlg::ShowMultiPopup(int section)
{
    QWidget* popups[] = {m_pMultiDealWith, m_pMultiStream, m_pMultiDelete};
    const int sections[] = {COL_STAY, COL_STREAM, COL_OPERATION};
    for (int i = 0; i < 3; ++i)
        if (sections[i] != section)
            popups[i]->hide();
    if (section == COL_STAY)
        m_pMultiDealWith->ResetStayTime();
    else if (section == COL_STREAM)
        m_pMultiStream->ResetChoice();
    else if (section != COL_OPERATION)
        return;
    PlaceMultiPopup(popups[section == COL_STAY ? 0 : section == COL_STREAM ? 1 : 2], section);
}

void QTaskSetDlg::OnSelectAllSchemeRows(int section, bool)
{
    ShowMultiPopup(section);
}

void QTaskSetDlg::OnMultiSetDelayTimeFinished()
{
    const QString text = QString::number(m_pMultiDealWith->GetStayTime().toInt());
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        m_pModel->item(row, COL_STAY)->setText(text);
        ReplaceRowChannel(row);
    }
    m_pMultiDealWith->hide();
}

void QTaskSetDlg::OnMultiSetSteamTypeFinished()
{
    const int index = m_pMultiStream->GetStreamTypeIndex();
    bool skipped = false;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const std::string id = m_pModel->item(row, COL_ID)->text().toStdString();
        if (!IsEncoderChannel(id) || !IsStreamSupported(id, index)) {
            skipped = true;
            continue;
        }
        m_pModel->item(row, COL_STREAM)->setText(tr(kStreamItems[index]));
        ReplaceRowChannel(row);
    }
    if (skipped && index > 0) {
        if (!m_pNotify)
            m_pNotify = new QNotifyDlg(this);
        m_pNotify->ShowNotify(index == 1 ? tr("Some devices have not set sub stream!")
                                         : tr("Some devices have not set sub stream 2!"));
        m_pNotify->show();
    }
    m_pMultiStream->hide();
}

void QTaskSetDlg::OnMultiDeleteAllFinished()
{
    if (m_pModel->rowCount() > 0)
        ClearShownWnd();
    m_pMultiDelete->hide();
}

void QTaskSetDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_pMultiDealWith && m_pMultiDealWith->isVisible())
        ShowMultiPopup(COL_STAY);
    if (m_pMultiStream && m_pMultiStream->isVisible())
        ShowMultiPopup(COL_STREAM);
    if (m_pMultiDelete && m_pMultiDelete->isVisible())
        ShowMultiPopup(COL_OPERATION);
}

void QTaskSetDlg::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    for (QWidget* popup : {static_cast<QWidget*>(m_pMultiDealWith), static_cast<QWidget*>(m_pMultiStream),
                           static_cast<QWidget*>(m_pMultiDelete)})
        if (popup)
            popup->hide();
}

} // namespace Wyn
