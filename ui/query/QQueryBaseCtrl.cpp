#include "ui/query/QQueryBaseCtrl.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <list>
#include <memory>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/OprLog/IOprLogHandleComponent.h"
#include "components/Query/QueryRecords.h"
#include "hub/ComponentResult.h"
#include "qbx/DPrintLog.h"
#include "ui/DeviceTree/QDevTreeRClickAction.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeItem.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/query/QQueryBaseImp.h"
#include "ui/query/QQueryCalendarWnd.h"
#include "ui/query/QQueryCondBaseWnd.h"
#include "ui/query/QueryCond.h"

namespace Wyn {

QQueryBaseCtrl::QQueryBaseCtrl(QWidget* parent) : QWidget(parent)
{
    LoadSkin();
}

void QQueryBaseCtrl::LoadSkin()
{
    if (objectName().isEmpty())
        return;
    QString sheet;
    if (QCommon::ReadFileToString("skin/theme/QQueryCtrl/" + objectName() + ".qss", sheet))
        setStyleSheet(sheet);
}

NodeTypeMask QQueryBaseCtrl::BaseKinds()
{
    return NodeTypeMask::Bits(
        {0, 1, 2, 6, 7, 8, 14, 15, 16, 18, 19, 23, 24, 25, 26, 27, 28, 30, 31, 37, 38, 45, 46, 49, 50, 51});
}

NodeTypeMask QQueryBaseCtrl::TreeKinds() const
{
    return BaseKinds();
}

void QQueryBaseCtrl::UnInit()
{
    m_pEntity = nullptr;
    m_pQueryImp = nullptr;
    m_pSubscriber = nullptr;
    if (m_pTreeWnd)
        m_pTreeWnd->UnregisterTreeListener();
}

void QQueryBaseCtrl::Reset()
{
    UnInit();
    if (QDeviceTreeWnd* tree = GetTreeWnd())
        tree->ClearTree();
}

int QQueryBaseCtrl::InitDeviceTree()
{
    if (!m_pTreeWnd)
        return -1;
    m_pTreeWnd->SetTreeOption(TreeTag());
    m_pTreeWnd->InitDeviceTreeCtrl(TreeKinds(), true, false, 2, 0, TreeOptionFive() != 0, std::string(), 32767);
    return 0;
}

void QQueryBaseCtrl::SetCtrlEnabled(bool enabled)
{
    for (QAbstractButton* button : {m_pHideBtn, m_pShowBtn, m_pSearchBtn})
        if (button)
            button->setEnabled(enabled);
    if (m_pCalendar)
        m_pCalendar->SetButtonsEnabled(enabled);
    if (!enabled && m_pTreeWnd)
        m_pTreeWnd->ClearTree();
}

int QQueryBaseCtrl::InitQueryCtrl(IDeviceInfoComponent* deviceInfo, IOprLogHandleComponent* oprLog)
{
    if (!deviceInfo || !oprLog)
        return -1;
    m_pOprLog = oprLog;
    m_pDeviceInfo = deviceInfo;
    m_pQueryImp = CreateQueryImp();
    m_pTreeWnd = GetTreeWnd();
    if (m_pTreeWnd) {
        m_pTreeWnd->SetTreeMsgTransfer(m_pTreeMsgTransfer);
        connect(m_pTreeWnd, SIGNAL(sgnItemCheck(Wyn::TreeItem*, bool, QWidget*)), this,
                SLOT(OnTreeItemCheckClicked(Wyn::TreeItem*, bool, QWidget*)));
        m_pTreeAction = new QDevTreeRClickAction(this, nullptr);
        m_pTreeAction->SetTreeWnd(m_pTreeWnd, nullptr, nullptr);
        connect(m_pTreeWnd, SIGNAL(sgnItemRClicked(Wyn::TreeItem*, QWidget*)), m_pTreeAction,
                SLOT(OnDevTreeItemRc(Wyn::TreeItem*, QWidget*)));
    }
    m_pCondWnd = GetCondWnd();
    m_pCalendar = GetCalendarWnd();
    if (m_pCalendar)
        connect(m_pCalendar, SIGNAL(SgnCelendarYearMonthChange(int, int)), this, SLOT(OnMonthYearChanged(int, int)));
    m_pSearchBtn = GetSearchButton();
    if (m_pSearchBtn) {
        m_pSearchBtn->setText(QCoreApplication::translate("QQueryBaseCtrl", "Search"));
        connect(m_pSearchBtn, SIGNAL(clicked()), this, SLOT(OnBnClickedBtnSearch()));
    }
    m_pShowBtn = GetShowButton();
    if (m_pShowBtn)
        connect(m_pShowBtn, SIGNAL(clicked()), this, SLOT(OnBnClieckedBtnCelendarShow()));
    m_pHideBtn = GetHideButton();
    if (m_pHideBtn)
        connect(m_pHideBtn, SIGNAL(clicked()), this, SLOT(OnBnClieckedBtnCelendarHide()));
    m_pNotifyDlg = new QNotifyDlg(this);
    ShowCalendar(true);
    return 0;
}

int QQueryBaseCtrl::SetTreeItemCheck(std::string id, int state)
{
    if (!m_pTreeWnd || id.empty())
        return -1;
    m_pTreeWnd->SetItemCheckedById(id, state != 0);
    return 0;
}

int QQueryBaseCtrl::WriteOprLog(const char* cameraId, const char* desc)
{
    if (!m_pOprLog)
        return COMP_BAD_ARGUMENT;
    return m_pOprLog->UploadOprLog(8, QNoDstDateTime::currentDateTime().toMSecsSinceEpoch(), cameraId, desc, -1);
}

void QQueryBaseCtrl::ReadQueryTime()
{
    if (m_pCalendar)
        m_pCalendar->GetQueryTime(&m_nBeginTime, &m_nEndTime);
}

void QQueryBaseCtrl::OnTreeItemCheckClicked(TreeItem*, bool, QWidget*) {}

bool QQueryBaseCtrl::DropOfflineChannels(std::vector<std::string>& ids, int recordSource)
{
    if (recordSource != 2)
        return true;
    std::vector<std::string> kept;
    for (const std::string& id : ids) {
        if (!m_pDeviceInfo)
            return false;
        std::string devId;
        if (m_pDeviceInfo->GetDevIdOfChnl(id, &devId) != 0) {
            kept.push_back(id);
            continue;
        }
        int status = 0;
        if (m_pDeviceInfo->GetDeviceStatus(devId.c_str(), &status) != 0 || !(status & 1)) {
            ShowQueryNotice(devId, id, -7305);
            SetTreeItemCheck(id, 0);
            continue;
        }
        kept.push_back(id);
    }
    ids.swap(kept);
    return !ids.empty();
}

void QQueryBaseCtrl::DoSearch()
{
    if (!m_pQueryImp || !m_pCondWnd || !m_pCalendar)
        return;
    std::unique_ptr<QueryCondBase> cond(CreateQueryCondition());
    if (!cond)
        return;
    if (cond->nKind == QUERY_COND_LOCALRES && static_cast<QueryLocalResCond*>(cond.get())->nSearchType == 3)
        return;
    std::vector<std::string> ids;
    if (m_pTreeWnd) {
        std::list<TreeItem*> checked;
        m_pTreeWnd->GetCheckedItems(checked);
        for (TreeItem* item : checked) {
            if (item && item->IsChannel())
                ids.push_back(item->GetId().toStdString());
            else if (item)
                QBX_TRACE("Query", "checked item %s is not a channel, left out", item->GetId().toUtf8().constData());
        }
    }
    if (ids.empty()) {
        QCommon::ShowMessageBox(
            this, QCoreApplication::translate("QQueryBaseCtrl", "Please select one channel at least!"), QCommon::MsgOk);
        return;
    }
    if ((cond->nKind == QUERY_COND_ALARM || cond->nKind == 5) && ids.size() > 10) {
        QCommon::ShowMessageBox(
            this, QCoreApplication::translate("QQueryBaseCtrl", "Please select 10 channels at most!"), QCommon::MsgOk);
        return;
    }
    if (cond->nKind == QUERY_COND_RECORD && ids.size() > 36) {
        QCommon::ShowMessageBox(
            this, QCoreApplication::translate("QQueryBaseCtrl", "Please select 36 channels at most!"), QCommon::MsgOk);
        return;
    }
    if (cond->nKind == QUERY_COND_RECORD) {
        const int source = static_cast<QueryRecordCond*>(cond.get())->nRecordSource;
        const QString text = source == 2   ? QCoreApplication::translate("QObject", "Query Record in Device")
                             : source == 3 ? QCoreApplication::translate("QObject", "Query Record in Center")
                                           : QCoreApplication::translate("QObject", "Query Record in All");
        const QByteArray utf8 = text.toUtf8();
        for (const std::string& id : ids)
            WriteOprLog(id.c_str(), utf8.constData());
        if (!DropOfflineChannels(ids, source))
            return;
    }
    ReadQueryTime();
    int year = 0, month = 0, day = 0;
    m_pCalendar->GetSelectedDate(&year, &month, &day);
    if (m_nBeginTime == 0 || m_nEndTime == 0 || m_nEndTime <= m_nBeginTime || year == 0) {
        QCommon::ShowMessageBox(this, QCoreApplication::translate("QQueryBaseCtrl", "Please check the time!"),
                                QCommon::MsgOk);
        return;
    }
    cond->channelIds = ids;
    cond->nBeginTime = m_nBeginTime;
    cond->nEndTime = m_nEndTime;
    cond->pSubscriber = dynamic_cast<IQuerySubsscriber*>(m_pSubscriber);
    emit sgnBtnSearchClickedWithoutRes();
    const int result = m_pQueryImp->Query(cond.get());
    if (result == -7308 || result == -7314)
        emit sgnQueryBusy();
    else
        emit sgnBnSearchClicked(int(ids.size()));
}

void QQueryBaseCtrl::ShowQueryNotice(const std::string& devId, const std::string& channelId, int code)
{
    if (!m_pDeviceInfo)
        return;
    EncChannelInfo channel;
    if (m_pDeviceInfo->GetEncChannelInfo(channelId.c_str(), &channel) != 0)
        return;
    QString channelName = QString::fromStdString(channel.strName);
    if (channelName.size() >= 12)
        channelName = channelName.left(12) + "...";
    DeviceInfo device;
    if (m_pDeviceInfo->GetDeviceInfo(devId.c_str(), &device) != 0)
        return;
    QString deviceName = QString::fromStdString(device.strName);
    if (deviceName.size() >= 15)
        deviceName = deviceName.left(15) + "...";
    const QString status = code == -7305 ? QCoreApplication::translate("QObject", "offline") : QString();
    const QString text = QString("%1%2%3%4%5%6")
                             .arg(QCoreApplication::translate("QObject", "DevName"), deviceName, "\n",
                                  QCoreApplication::translate("QObject", "ChannelName"), channelName, status);
    if (m_pNotifyDlg && !text.isEmpty()) {
        m_pNotifyDlg->ShowNotify(text);
        m_pNotifyDlg->show();
    }
}

} // namespace Wyn
