// The task editor's windows: the layout of the grid, the channels of each window, and
// channels added from the device tree, moved and removed.
#include "ui/task/QTaskSetDlg.h"

#include <QComboBox>
#include <QStandardItemModel>
#include <algorithm>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Ptz/IPtzComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeItem.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/QCustomSplitDlg.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QWndSplitTable.h"
#include "ui/task/QTabelViewAcceptVideoDrop.h"
#include "ui/task/QTaskSetMenu.h"
#include "ui/task/TaskEditRules.h"

namespace Wyn {

void QTaskSetDlg::RefreshWndText(int index)
{
    if (index < 0 || index >= kMaxWindows)
        return;
    const int n = int(m_windows[size_t(index)].channels.size());
    m_bTaskCtrlWnd->SetWndText(index, n > 0 ? tr("%d video binded").replace(QLatin1String("%d"), QString::number(n))
                                            : tr("No video binded"));
    m_bTaskCtrlWnd->SetWndTextStyle(index, n > 0 ? m_boundColour : m_emptyColour);
    m_bTaskCtrlWnd->SetWndTextSize(index, 10);
}

void QTaskSetDlg::SetWndCount(int count)
{
    if (count == m_nWndCount)
        return;
    m_listWndInfo->showColumn(COL_NAME);
    m_nWndCount = count;
    m_bTaskCtrlWnd->SetFocusWnd(0);
    OnTabBtnClicked(1, false);
}

void QTaskSetDlg::OnTabBtnClicked(int window, bool drag)
{
    if (window < 1 || window > kMaxWindows || window == m_nShownWnd)
        return;
    m_pModel->removeRows(0, m_pModel->rowCount());
    ShowWndChannels(window);
    m_nShownWnd = window;
    m_listWndInfo->showColumn(COL_NAME);
    if (!drag)
        RefreshWndText(window - 1);
}

void QTaskSetDlg::ShowWndChannels(int window)
{
    if (window > kMaxWindows || window > m_nWndCount || window < 0)
        return;
    const int from = window == 0 ? 1 : window, to = window == 0 ? m_nWndCount : window;
    for (int w = from; w <= to; ++w)
        for (const Task_Chnl_Info& c : m_windows[size_t(w - 1)].channels)
            FillTableRow(m_pModel->rowCount(), w, c);
}

void QTaskSetDlg::EditWndChannel(int op, int pos, int window, const Task_Chnl_Info& channel)
{
    if (window < 1 || window > kMaxWindows)
        return;
    Task_Wnd_Info& w = m_windows[size_t(window - 1)];
    auto it = w.channels.begin();
    std::advance(it, std::min<size_t>(size_t(std::max(pos, 0)), w.channels.size()));
    if (op == 0)
        w.channels.insert(pos < 0 ? w.channels.end() : it, channel);
    else if (op == 1 && it != w.channels.end())
        *it = channel;
    else if (op == 2 && it != w.channels.end())
        w.channels.erase(it);
    w.wndIndex = window - 1;
    m_bModified = true;
}

int QTaskSetDlg::UnitStreams(const std::string& channelId) const
{
    int streams = 1;
    ChannelInfo channel;
    if (!m_pDeviceInfo || m_pDeviceInfo->GetChnlBaseInfo(channelId.c_str(), &channel) != 0 ||
        m_pDeviceInfo->GetEncUnitParam(channel.strDeviceId.c_str(), channel.nUnitIndex, &streams) != 0)
        return 1;
    return streams;
}

void QTaskSetDlg::AddChannelToWnd(const Task_Chnl_Info& channel, int row, int window)
{
    if (window < 1 || window > kMaxWindows)
        return;
    if (m_pPtz)
        m_pPtz->QueryAllPrePoint(channel.channelId.c_str());
    const int size = int(m_windows[size_t(window - 1)].channels.size());
    const int at = row < 0 || row > size ? size : row;
    if (window == m_nShownWnd)
        EditTableRow(0, at, window, channel);
    EditWndChannel(0, at, window, channel);
}

bool QTaskSetDlg::AddTreeItemToWnd(QWidget* tree, TreeItem* item, int row, int window)
{
    if (!item)
        return true;
    if (window < 1 || window > kMaxWindows)
        return false;
    if (!item->IsChannel()) {
        for (TreeItem* child : item->children())
            if (!AddTreeItemToWnd(tree, child, row, window))
                return false;
        return true;
    }
    bool added = false;
    if (int(m_windows[size_t(window - 1)].channels.size()) < kChannelLimit) {
        Task_Chnl_Info c;
        c.text = item->GetName().toStdString();
        c.channelId = item->GetId().toStdString();
        c.stayTime = m_nDefaultStayTime;
        c.streamType = TaskEditRules::StreamTypeForUnit(m_nDefaultStreamType, UnitStreams(c.channelId));
        AddChannelToWnd(c, row, window);
        added = true;
    }
    RefreshWndText(window - 1);
    return added;
}

void QTaskSetDlg::OnDbClickAddItem(Wyn::TreeItem* item, QWidget* tree)
{
    if (tree != m_pDevTreeCtrl || !item)
        return;
    if (m_bTaskCtrlWnd->GetFocusWnd() < 0) {
        m_bTaskCtrlWnd->SetFocusWnd(0);
        OnTabBtnClicked(1, false);
    }
    m_nShownWnd = m_bTaskCtrlWnd->GetFocusWnd() + 1;
    if (!AddTreeItemToWnd(tree, item, -1, m_nShownWnd))
        ShowRefusal(tr("the window bind channel num is over %1 limit!").arg(int(kChannelLimit)));
    if (m_pModel->rowCount() > 0)
        m_listWndInfo->setCurrentIndex(m_pModel->index(m_pModel->rowCount() - 1, 0));
}

void QTaskSetDlg::OnItemDrag(Wyn::TreeItem* item, int, int, QWidget* tree)
{
    if (tree != m_pDevTreeCtrl || !item || m_bTaskCtrlWnd->GetFocusWnd() < 0)
        return;
    const int window = m_bTaskCtrlWnd->GetFocusWnd() + 1;
    if (window != m_nShownWnd)
        OnTabBtnClicked(window, false);
    if (!AddTreeItemToWnd(tree, item, -1, window))
        ShowRefusal(tr("the window bind channel num is over %1 limit!").arg(int(kChannelLimit)));
    if (m_pModel->rowCount() > 0)
        m_listWndInfo->setCurrentIndex(m_pModel->index(m_pModel->rowCount() - 1, 0));
}

bool QTaskSetDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_bTaskCtrlWnd && (event->type() == QEvent::Drop || event->type() == QEvent::DragEnter)) {
        auto* drop = static_cast<QDropEvent*>(event);
        // A tree drag is taken only when it began in this process.
        if (drop->mimeData()->hasFormat(QLatin1String(QSmartWnd::TreeMimeType())) && !drop->source()) {
            if (event->type() == QEvent::Drop)
                QBX_ERROR("QTaskSetDlg", "drop from outside the process ignored");
            drop->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QTaskSetDlg::OnClick(int wnd, int, int)
{
    OnTabBtnClicked(wnd + 1, false);
}

void QTaskSetDlg::OnRClick(int wnd, int x, int y)
{
    OnClick(wnd, x, y);
    if (!m_pGridMenu)
        return;
    m_pGridMenu->BuildMenu();
    QAction* chosen = m_pGridMenu->exec(QCursor::pos());
    if (chosen && chosen->data().toInt() == QTaskSetMenu::ACTION_CLEAR_WND)
        ClearShownWnd();
}

void QTaskSetDlg::ClearShownWnd()
{
    if (m_nShownWnd < 1 || m_nShownWnd > kMaxWindows)
        return;
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_windows[size_t(m_nShownWnd - 1)].channels.clear();
    m_bModified = true;
    RefreshWndText(m_nShownWnd - 1);
}

void QTaskSetDlg::OnBnClickedDelete()
{
    QList<int> rows;
    for (const QModelIndex& i : m_listWndInfo->selectionModel()->selectedRows())
        rows << i.row();
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows) {
        m_pModel->removeRow(row);
        EditWndChannel(2, row, m_nShownWnd, Task_Chnl_Info());
    }
    RefreshWndText(m_nShownWnd - 1);
}

void QTaskSetDlg::MoveRows(int step)
{
    QList<int> rows;
    for (const QModelIndex& i : m_listWndInfo->selectionModel()->selectedRows())
        rows << i.row();
    if (rows.isEmpty())
        return;
    std::sort(rows.begin(), rows.end());
    if (rows.last() - rows.first() + 1 != rows.size()) {
        ShowRefusal(tr("the selection is not continuum!"));
        return;
    }
    if (step < 0 && rows.first() == 0) {
        ShowRefusal(tr("the selection has on the top of list!"));
        return;
    }
    if (step > 0 && rows.last() == m_pModel->rowCount() - 1) {
        ShowRefusal(tr("the selection has on the bottom of list!"));
        return;
    }
    // The neighbour row goes round to the other end of the run.
    const int neighbour = step < 0 ? rows.first() - 1 : rows.last() + 1;
    const int target = step < 0 ? rows.last() : rows.first();
    QList<QStandardItem*> moved = m_pModel->takeRow(neighbour);
    m_pModel->insertRow(target, moved);
    std::list<Task_Chnl_Info>& list = m_windows[size_t(m_nShownWnd - 1)].channels;
    std::vector<Task_Chnl_Info> v(list.begin(), list.end());
    if (neighbour < int(v.size()) && target < int(v.size())) {
        const Task_Chnl_Info c = v[size_t(neighbour)];
        v.erase(v.begin() + neighbour);
        v.insert(v.begin() + target, c);
        list.assign(v.begin(), v.end());
        m_bModified = true;
    }
    m_listWndInfo->clearSelection();
    for (int r : rows)
        m_listWndInfo->selectionModel()->select(m_pModel->index(r + step, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void QTaskSetDlg::OnBnClickedMoveUp()
{
    MoveRows(-1);
}

void QTaskSetDlg::OnBnClickedMoveDown()
{
    MoveRows(1);
}

void QTaskSetDlg::RemoveChannels(const char* devId)
{
    const std::string device = devId ? std::string(devId) : std::string();
    auto matches = [&](const Task_Chnl_Info& c) {
        if (!device.empty())
            return TaskEditRules::DeviceIdOfChannel(c.channelId) == device;
        return m_pDeviceInfo && !m_pDeviceInfo->IsExist(c.channelId.c_str(), 0);
    };
    if (m_nShownWnd >= 1 && m_nShownWnd <= kMaxWindows) {
        int row = 0;
        for (const Task_Chnl_Info& c : m_windows[size_t(m_nShownWnd - 1)].channels) {
            if (matches(c))
                m_pModel->removeRow(row);
            else
                ++row;
        }
    }
    const int count = m_cmbWindowNum->currentData().toInt();
    const int windows = count < 0 ? m_nWndCount : count;
    for (int w = 0; w < windows && w < kMaxWindows; ++w) {
        auto& list = m_windows[size_t(w)].channels;
        const size_t before = list.size();
        list.remove_if(matches);
        if (list.size() != before) {
            if (m_bEditing)
                m_bModified = true;
            RefreshWndText(w);
        }
    }
}

void QTaskSetDlg::EmptyWindowsFrom(int count)
{
    for (int w = std::max(count, 0); w < kMaxWindows; ++w) {
        m_windows[size_t(w)].channels.clear();
        m_windows[size_t(w)].wndIndex = 0;
        if (w < m_bTaskCtrlWnd->GetWndCount())
            RefreshWndText(w);
    }
}

void QTaskSetDlg::OnCurrentIndexChangedAlarmType(int index)
{
    if (index < 0)
        return;
    if (index == m_cmbWindowNum->count() - 1 && m_cmbWindowNum->itemData(index).toInt() == -1) {
        if (!m_pCustomSplitDlg) {
            m_pCustomSplitDlg = new QCustomSplitDlg(QWndSplitTable::CustomSplits(), this, kMaxWindows);
            connect(m_pCustomSplitDlg, &QCustomSplitDlg::sgnOnCustomSplit, this, &QTaskSetDlg::OnCustomSplitChanged);
        }
        m_pCustomSplitDlg->exec();
        return;
    }
    const int count = SplitNumOfIndex(index);
    m_bTaskCtrlWnd->SetCustomSplitFlag(false);
    m_bTaskCtrlWnd->SetRowColFlag(true);
    m_bTaskCtrlWnd->SetSplitNum(count, true);
    m_bTaskCtrlWnd->SetFocusWnd(0);
    for (int w = 0; w < count; ++w)
        RefreshWndText(w);
    EmptyWindowsFrom(count);
    m_nWndCount = 0;
    SetWndCount(count);
    m_bModified = true;
    m_task.split.count = -1;
}

void QTaskSetDlg::OnCustomSplitChanged(int id)
{
    const SmartWnd_SplitInfo_t* layout = QWndSplitTable::CustomSplit(id);
    if (!layout || layout->count < 1 || layout->count > kMaxWindows)
        return;
    m_bTaskCtrlWnd->SetCustomSplitFlag(true);
    m_bTaskCtrlWnd->SetCustomSplit(*layout);
    m_prevSplit = m_task.split;
    m_task.split = *layout;
    m_nWndCount = layout->count;
    m_bTaskCtrlWnd->SetWndNum(m_nWndCount, true);
    m_bTaskCtrlWnd->SetFocusWnd(0);
    for (int w = 0; w < m_nWndCount; ++w)
        RefreshWndText(w);
    EmptyWindowsFrom(m_nWndCount);
    m_bModified = true;
}

} // namespace Wyn
