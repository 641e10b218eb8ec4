// The broadcast list, its table and the broadcast itself.
#include <QCoreApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <vector>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Render/IRenderComponent.h"
#include "components/TalkStream/ITalkStreamComponent.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "qbx/DPrintLog.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/TextWidth.h"
#include "ui/talk/QTalkMonitorBar.h"
#include "ui/talk/QTalkMonitorCtrl.h"
#include "ui/talk/TalkSession.h"
#include "ui/talk/QTalkTableDelegate.h"
#include "model/ChannelInfo.h"

namespace Wyn {

void QTalkMonitorCtrl::InitBroadcastTable()
{
    m_pDelegate = new QTalkTableDelegate(this);
    m_pTableBCInfo->setItemDelegate(m_pDelegate);
    m_pModel = new QStandardItemModel(0, ColCount, this);
    m_broadcast.Attach(m_pModel);
    m_pModel->setHorizontalHeaderLabels(
        {tr("Sequence"), tr("Device Name"), tr("Location"), tr("Device Type"), tr("State"), tr("Sound")});
    m_pTableBCInfo->setModel(m_pModel);
    auto* header = new QHeaderView(Qt::Horizontal, m_pTableBCInfo);
    m_pTableBCInfo->setHorizontalHeader(header);
    header->setDefaultAlignment(Qt::AlignCenter);
    header->setHighlightSections(false);
    m_pTableBCInfo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTableBCInfo->verticalHeader()->hide();
    m_pTableBCInfo->verticalHeader()->setDefaultSectionSize(20);
    m_pTableBCInfo->setSelectionBehavior(QAbstractItemView::SelectRows);
    const int widths[ColCount] = {50, 215, 120, 120, 120, 200};
    for (int i = 0; i < ColCount; ++i)
        m_pTableBCInfo->setColumnWidth(i, widths[i]);
    header->setStretchLastSection(true);
    TextWidth::KeepSectionsReadable(header);
    connect(m_pTableBCInfo, &QTableView::clicked, this, &QTalkMonitorCtrl::OnTableViewClicked);
}

void QTalkMonitorCtrl::RefreshBroadcastTable()
{
    m_pModel->removeRows(0, m_pModel->rowCount());
    for (int i = 0; i < m_broadcast.Entries().size(); ++i) {
        const BroadcastDevInfo& e = m_broadcast.Entries()[i];
        QList<QStandardItem*> row;
        auto* seq = new QStandardItem(QString::number(i + 1));
        seq->setData(e.strDevId, Qt::UserRole);
        row << seq << new QStandardItem(e.strDevName) << new QStandardItem(e.strLocation)
            << new QStandardItem(GetDevTypeText(e.nDevType))
            << new QStandardItem(TalkBroadcastList::StateText(e.nState));
        for (QStandardItem* c : row)
            c->setTextAlignment(Qt::AlignCenter);
        auto* sound = new QStandardItem;
        sound->setData(e.bSoundOn ? 1 : e.nState == BroadcastDevInfo::Opened ? 2 : 0, Qt::UserRole);
        row << sound;
        m_pModel->appendRow(row);
    }
}

void QTalkMonitorCtrl::OnBCTreeItemCheckChanged(TreeItem* item, bool checked, QWidget*)
{
    if (!item || !m_pBCTreeWnd || !m_pDeviceInfo)
        return;
    if (TalkSession::RunStatus(m_pTalk) == TALK_BROADCASTING) {
        QCommon::ShowMessageBox(
            this, QCoreApplication::translate("QObject", "Broadcasting,can't add to broadcast list!"), QCommon::MsgOk);
        m_pBCTreeWnd->SetItemChecked(item, !checked, 1);
        return;
    }
    if (item->IsDepartment2() || item->IsDepartment()) {
        ApplyBroadcastCheck(item, checked);
    } else if (item->IsChannel() && !TalkDevices::IsAcceptedChannel(item, m_pBCTreeWnd)) {
        if (checked)
            m_pBCTreeWnd->SetItemChecked(item, false, 1);
    } else if (item->IsDevice() || TalkDevices::IsAcceptedChannel(item, m_pBCTreeWnd)) {
        const QString devId = TalkDevices::DeviceIdOf(item, m_pBCTreeWnd);
        if (m_devices.IsOnline(devId)) {
            BroadcastDevInfo entry;
            const bool made = m_devices.MakeEntry(devId, &entry);
            if (!checked) {
                const int i = m_broadcast.IndexOf(devId);
                if (i >= 0)
                    m_broadcast.Entries().removeAt(i);
            } else if (m_broadcast.IndexOf(devId) < 0) {
                if (m_broadcast.Entries().size() >= MaxBroadcast) {
                    m_pBCTreeWnd->SetItemChecked(item, false, 1);
                    QCommon::ShowMessageBox(this, tr("Broadcast list is full!"), QCommon::MsgOk);
                    return;
                }
                if (made)
                    m_broadcast.Entries().prepend(entry);
            }
        } else if (!checked) {
            const int i = m_broadcast.IndexOf(devId);
            if (i >= 0)
                m_broadcast.Entries().removeAt(i);
        } else {
            m_pBCTreeWnd->SetItemChecked(item, false, 1);
        }
    }
    RefreshBroadcastTable();
}

void QTalkMonitorCtrl::ApplyBroadcastCheck(TreeItem* root, bool checked)
{
    if (!m_pBCTreeWnd || !m_pDeviceInfo || !root)
        return;
    // New devices go in walk order in front of the entry that was first when the walk began.
    const QString firstBefore = m_broadcast.Entries().isEmpty() ? QString() : m_broadcast.Entries().first().strDevId;
    std::vector<TreeItem*> stack{root};
    while (!stack.empty()) {
        TreeItem* item = stack.back();
        stack.pop_back();
        if (item->IsDepartment() || item->IsDepartment2()) {
            m_pBCTreeWnd->SetItemChecked(item, checked, 1);
        } else if (item->IsDevice() || TalkDevices::IsAcceptedChannel(item, m_pBCTreeWnd)) {
            m_pBCTreeWnd->SetItemChecked(item, checked, 1);
            const QString devId = TalkDevices::DeviceIdOf(item, m_pBCTreeWnd);
            if (m_devices.IsOnline(devId)) {
                BroadcastDevInfo entry;
                const bool made = m_devices.MakeEntry(devId, &entry);
                if (checked) {
                    if (m_broadcast.IndexOf(devId) < 0) {
                        if (m_broadcast.Entries().size() >= MaxBroadcast) {
                            m_pBCTreeWnd->SetItemChecked(item, false, 1);
                            QCommon::ShowMessageBox(this, tr("Broadcast list is full!"), QCommon::MsgOk);
                            return;
                        }
                        if (made) {
                            const int at =
                                firstBefore.isEmpty() ? m_broadcast.Entries().size() : m_broadcast.IndexOf(firstBefore);
                            m_broadcast.Entries().insert(at < 0 ? m_broadcast.Entries().size() : at, entry);
                        }
                    }
                } else {
                    const int i = m_broadcast.IndexOf(devId);
                    if (i >= 0)
                        m_broadcast.Entries().removeAt(i);
                }
            } else if (checked) {
                m_pBCTreeWnd->SetItemChecked(item, false, 1);
            } else {
                const int i = m_broadcast.IndexOf(devId);
                if (i >= 0)
                    m_broadcast.Entries().removeAt(i);
            }
        }
        for (int c = item->childCount() - 1; c >= 0; --c)
            stack.push_back(item->child(c));
    }
}

void QTalkMonitorCtrl::OnReCreateTreeCallback(bool, QWidget*)
{
    TreeItem* root = m_pBCTreeWnd ? m_pBCTreeWnd->GetRootItem() : nullptr;
    if (!root)
        return;
    std::vector<TreeItem*> stack{root};
    while (!stack.empty()) {
        TreeItem* item = stack.back();
        stack.pop_back();
        if (item->IsTypeUnset())
            continue;
        if (item->IsDevice() && m_broadcast.IndexOf(item->GetId()) >= 0)
            m_pBCTreeWnd->SetItemChecked(item, true, 1);
        for (int c = item->childCount() - 1; c >= 0; --c)
            stack.push_back(item->child(c));
    }
}

void QTalkMonitorCtrl::OnTableViewSelect(QModelIndex index)
{
    if (!index.isValid() || !m_pBCTreeWnd)
        return;
    QStandardItem* seq = m_pModel->item(index.row(), ColSequence);
    if (seq)
        m_pBCTreeWnd->LocateItem(seq->data(Qt::UserRole).toString().toStdString());
}

bool QTalkMonitorCtrl::HasTalkRight(const QString& devId) const
{
    if (!m_pDeviceInfo || devId.isEmpty())
        return false;
    const QByteArray id = devId.toUtf8();
    EncChannelInfo channel;
    return m_pDeviceInfo->GetChannelCount(id.constData(), 1) > 0 &&
           m_pDeviceInfo->GetChannelByIndex(id.constData(), 1, 0, 0, &channel) == 0 &&
           m_pDeviceInfo->IsRight(channel.strChannelId.c_str(), Zqo::RIGHT_TALK, Zqo::UNIT_ENCODER);
}

void QTalkMonitorCtrl::OnBnClickedCheckStartBroadcast()
{
    if (!m_pTalk)
        return;
    if (TalkSession::RunStatus(m_pTalk) == TALK_BROADCASTING)
        StopBroadcastAndReset();
    else
        StartBroadcast();
    m_pBar->SetBroadcastChecked(TalkSession::RunStatus(m_pTalk) == TALK_BROADCASTING);
}

void QTalkMonitorCtrl::RefreshBroadcastButton()
{
    if (m_pTalk)
        m_pBar->SetBroadcastChecked(TalkSession::RunStatus(m_pTalk) == TALK_BROADCASTING);
}

void QTalkMonitorCtrl::OnChangeBCBtnState()
{
    RefreshBroadcastButton();
}

void QTalkMonitorCtrl::StartBroadcast()
{
    if (!m_pTalk || !m_pDeviceInfo || !m_pRender)
        return;
    auto refuse = [this](const QString& text) { QCommon::ShowMessageBox(this, text, QCommon::MsgOk); };
    if (m_broadcast.Entries().isEmpty())
        return refuse(tr("Please Select one device!"));
    const int status = TalkSession::RunStatus(m_pTalk);
    if (status == TALK_TALKING)
        return refuse(tr("Device is soundtalking"));
    if (status == TALK_BROADCASTING)
        return refuse(tr("Client is broadcasting!"));
    int soundPort = 0;
    if (m_pRender->GetSoundPort(&soundPort) != 0)
        return;
    if (soundPort >= 1)
        return refuse(tr("Audio is open,can't broadcast!"));
    m_pTalk->GetDefaultMediaTran(&m_nAudioType, &m_nBitsPerSam, &m_nSamPerSec);
    if (m_prompts.RunFormatDialog(this, 1, &m_nSamPerSec, &m_nBitsPerSam, &m_nAudioType) != 1)
        return;
    m_pTalk->SetDefaultMediaTran(1, m_nAudioType, m_nBitsPerSam, m_nSamPerSec);
    m_pTalk->ClearBroadCastCam();
    std::vector<bool> right;
    for (const BroadcastDevInfo& e : m_broadcast.Entries()) {
        right.push_back(HasTalkRight(e.strDevId));
        if (right.back()) {
            const QByteArray id = e.strDevId.toUtf8();
            m_pTalk->AddBroadCastCam(id.constData(), e.nTalkType);
        }
    }
    if (m_pTalk->StartBroadCast(m_dataCallback, m_pRender->GetDataUser(), -1) != 0)
        return refuse(tr("Fail to broadcast!"));
    for (int i = 0; i < m_broadcast.Entries().size(); ++i) {
        const int state = right[size_t(i)] ? BroadcastDevInfo::Requesting : BroadcastDevInfo::NoRight;
        const int row = m_broadcast.RowOf(m_broadcast.Entries()[i].strDevId);
        if (row >= 0)
            m_broadcast.SetRowState(row, state);
    }
    RefreshBroadcastButton();
    for (int i = 0; i < m_broadcast.Entries().size(); ++i)
        m_broadcast.Entries()[i].nState = right[size_t(i)] ? BroadcastDevInfo::Requesting : BroadcastDevInfo::NoRight;
    int port = -1;
    if (m_ports.SetUpBroadcastPort(&port, m_nAudioType, m_nBitsPerSam, m_nSamPerSec) != 0)
        emit sgnShowNotifyDlg(tr("Fail to open the microphone!"));
    for (BroadcastDevInfo& e : m_broadcast.Entries())
        e.nPort = port;
}

void QTalkMonitorCtrl::OnBroadcastStartResult(const QString& devId, int session, int result)
{
    for (BroadcastDevInfo& e : m_broadcast.Entries()) {
        if (e.strDevId != devId)
            continue;
        e.nSessionId = result == 0 ? session : -1;
        e.nState = result == 0 ? BroadcastDevInfo::Opened : BroadcastDevInfo::FailToOpen;
    }
    const int row = m_broadcast.RowOf(devId);
    if (row >= 0) {
        m_broadcast.SetRowState(row, result == 0 ? BroadcastDevInfo::Opened : BroadcastDevInfo::FailToOpen);
        m_broadcast.SetRowSound(row, result == 0 ? 2 : 0);
    }
    emit sgnChangeBCBtnState();
}

void QTalkMonitorCtrl::OnTableViewClicked(QModelIndex index)
{
    if (!index.isValid() || index.column() != ColSound)
        return;
    QStandardItem* seq = m_pModel->item(index.row(), ColSequence);
    const int i = seq ? m_broadcast.IndexOf(seq->data(Qt::UserRole).toString()) : -1;
    if (TalkSession::RunStatus(m_pTalk) == TALK_BROADCASTING && i >= 0 && m_broadcast.Entries()[i].nSessionId != -1) {
        m_pTableBCInfo->setCurrentIndex(index);
        ChangeTableSoundStatus();
    } else {
        m_broadcast.SetRowSound(index.row(), 0);
    }
}

void QTalkMonitorCtrl::ChangeTableSoundStatus()
{
    const QModelIndex current = m_pTableBCInfo->currentIndex();
    if (!current.isValid() || !m_pRender)
        return;
    const int row = current.row();
    for (int r = 0; r < m_pModel->rowCount(); ++r)
        if (r != row && m_pModel->item(r, ColSound)->data(Qt::UserRole).toInt() == 1)
            m_broadcast.SetRowSound(r, 2);
    for (BroadcastDevInfo& e : m_broadcast.Entries())
        e.bSoundOn = false;
    const int i = m_broadcast.IndexOf(m_pModel->item(row, ColSequence)->data(Qt::UserRole).toString());
    if (i < 0)
        return;
    BroadcastDevInfo& e = m_broadcast.Entries()[i];
    const int value = m_pModel->item(row, ColSound)->data(Qt::UserRole).toInt();
    if (value == 2) {
        m_pRender->BindPortSession(e.nPort, e.nSessionId);
        e.bSoundOn = true;
        m_broadcast.SetRowSound(row, 1);
    } else {
        m_pRender->BindPortSession(e.nPort, -1);
        e.bSoundOn = false;
        if (value == 1)
            m_broadcast.SetRowSound(row, 2);
    }
}

void QTalkMonitorCtrl::StopBroadcastAndReset()
{
    if (!m_pTalk || !m_pRender)
        return;
    m_pTalk->StopBroadCast();
    int released = 0;
    for (BroadcastDevInfo& e : m_broadcast.Entries()) {
        e.nSessionId = -1;
        e.bSoundOn = false;
        e.nState = BroadcastDevInfo::NotOpened;
        // Every entry holds the one shared port; once freed its number may be handed out anew.
        if (e.nPort > 0 && e.nPort != released) {
            m_ports.ReleasePort(e.nPort);
            released = e.nPort;
        }
        e.nPort = -1;
    }
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        m_broadcast.SetRowState(row, BroadcastDevInfo::NotOpened);
        m_broadcast.SetRowSound(row, 0);
    }
}

} // namespace Wyn
