#include "ui/talk/TalkBroadcastList.h"

#include <QCoreApplication>
#include <QStandardItemModel>

#include "qbx/DPrintLog.h"

namespace Wyn {

int TalkBroadcastList::IndexOf(const QString& devId) const
{
    for (int i = 0; i < m_lstBroadcast.size(); ++i)
        if (m_lstBroadcast[i].strDevId == devId)
            return i;
    return -1;
}

int TalkBroadcastList::RowOf(const QString& devId) const
{
    if (!m_pModel)
        return -1;
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        if (QStandardItem* seq = m_pModel->item(row, ColSequence); seq && seq->data(Qt::UserRole).toString() == devId)
            return row;
    return -1;
}

void TalkBroadcastList::SetRowState(int row, int state)
{
    QStandardItem* c = m_pModel ? m_pModel->item(row, ColState) : nullptr;
    if (!c)
        return;
    c->setText(StateText(state));
    QStandardItem* seq = m_pModel->item(row, ColSequence);
    const QString devId = seq ? seq->data(Qt::UserRole).toString() : QString();
    QBX_INFO("talk", "broadcast device %s: %s", devId.toUtf8().constData(), c->text().toUtf8().constData());
}

void TalkBroadcastList::SetRowSound(int row, int value)
{
    if (QStandardItem* c = m_pModel ? m_pModel->item(row, ColSound) : nullptr)
        c->setData(value, Qt::UserRole);
}

QString TalkBroadcastList::StateText(int state)
{
    switch (state) {
    case BroadcastDevInfo::NotOpened: return QCoreApplication::translate("Wyn::QTalkMonitorCtrl", "Not Opened");
    case BroadcastDevInfo::Requesting: return QCoreApplication::translate("Wyn::QTalkMonitorCtrl", "Requesting");
    case BroadcastDevInfo::Opened: return QCoreApplication::translate("Wyn::QTalkMonitorCtrl", "Opened");
    case BroadcastDevInfo::FailToOpen: return QCoreApplication::translate("Wyn::QTalkMonitorCtrl", "Fail to open");
    case BroadcastDevInfo::TalkException: return QCoreApplication::translate("Wyn::QTalkMonitorCtrl", "Talk Exception");
    case BroadcastDevInfo::Offline: return QCoreApplication::translate("QObject", "Device is offline");
    case BroadcastDevInfo::NoRight: return QCoreApplication::translate("QObject", "No Right to Talk");
    default: return QString();
    }
}

} // namespace Wyn
