#include "ui/localres/QResMgrRClickAction.h"

#include <QCursor>
#include <QFileInfo>

#include "ui/common/QCommonMessage.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/localres/QFileOperator.h"
#include "ui/localres/QResMgrMenu.h"
#include "ui/localres/QResMgrMenuCmd.h"
#include "ui/localres/QResViewWidget.h"

namespace Wyn {

QResMgrRClickAction::QResMgrRClickAction(QObject* parent) : QWndRClickAction(parent)
{
    m_pMenu = new QResMgrMenu(ParentWidget());
    m_pCmd = new QResMgrMenuCmd(this);
    qRegisterMetaType<ResFile_List>("ResFile_List");
    qRegisterMetaType<ResFile_List>("Wyn::ResFile_List");
    connect(this, &QResMgrRClickAction::sgnOperSucceed, this, &QResMgrRClickAction::OnOperSucceed);
}

QResMgrRClickAction::~QResMgrRClickAction()
{
    // The operator's thread ends before the busy marks go.
    delete m_pCmd;
    m_pCmd = nullptr;
}

QWidget* QResMgrRClickAction::ParentWidget() const
{
    return qobject_cast<QWidget*>(parent());
}

int QResMgrRClickAction::SetComponents(IPicAccessComponent* pictures, IRecordAccessComponent* records)
{
    if (!m_pCmd)
        return -1;
    m_pCmd->SetListener(this);
    return m_pCmd->SetComponents(pictures, records);
}

void QResMgrRClickAction::ForgetComponents()
{
    if (m_pCmd && m_pCmd->Operator())
        m_pCmd->Operator()->ForgetComponents();
}

int QResMgrRClickAction::DoAction(int, int, int)
{
    if (!m_pMenu || !m_pView)
        return -1;
    const bool several = m_pView->SelectedCount() > 1;
    bool anyPicture = false;
    for (int i = m_pView->NextSelected(-1); i >= 0 && !anyPicture; i = m_pView->NextSelected(i))
        anyPicture = m_pView->GetItemInfo(i)->nResType == LOCALRES_PICTURE;
    m_pMenu->ResetMenu(anyPicture, several);
    QAction* chosen = m_pMenu->exec(QCursor::pos());
    OnMenuAction(chosen ? chosen->data().toInt() : 0);
    return 0;
}

bool QResMgrRClickAction::IsBusy(const ResFileItem_Info_t& item)
{
    std::lock_guard<std::mutex> lock(m_busyMutex);
    auto it = m_busy.find(item.nId);
    return it != m_busy.end() && it.value() == item.nResType;
}

void QResMgrRClickAction::OnMenuAction(int command)
{
    if (command <= 0 || !m_pView)
        return;
    ResFile_List items;
    for (int i = m_pView->NextSelected(-1); i >= 0; i = m_pView->NextSelected(i))
        items << *m_pView->GetItemInfo(i);
    if (items.isEmpty())
        return;
    if (command == RESMENU_COPY || command == RESMENU_CUT || command == RESMENU_DELETE) {
        qint64 total = 0;
        for (const ResFileItem_Info_t& item : items)
            total += QFileInfo(item.FullPath()).size();
        if (total / 1024 / 1024 >= 20 &&
            QCommon::ShowMessageBox(ParentWidget(), tr("This file is Over Large! Continu or Cancel"),
                                    QCommon::MsgOkCancel) != QCommon::AnswerOk)
            return;
    }
    if (command == RESMENU_DELETE &&
        QCommon::ShowMessageBox(ParentWidget(), tr("Are you sure to delete selected items?"), QCommon::MsgOkCancel) !=
            QCommon::AnswerOk)
        return;
    ResFile_List busy;
    {
        std::lock_guard<std::mutex> lock(m_busyMutex);
        for (const ResFileItem_Info_t& item : items) {
            auto it = m_busy.find(item.nId);
            if (it != m_busy.end() && it.value() == item.nResType)
                busy << item;
            else
                m_busy[item.nId] = item.nResType;
        }
    }
    if (!busy.isEmpty()) {
        items = ResFileListSubtract(items, busy);
        ShowBusyNotice(busy);
    }
    if (items.isEmpty())
        return;
    switch (command) {
    case RESMENU_COPY:
    case RESMENU_CUT:
    case RESMENU_OPEN_CONTENT: m_pCmd->DoCommand(command, items); break;
    case RESMENU_DELETE: {
        QVector<QString> records;
        for (const ResFileItem_Info_t& item : items)
            if (item.nResType == LOCALRES_RECORD)
                records << item.FullPath();
        if (!records.isEmpty())
            emit sgnDeleteRecordFile(records);
        m_pCmd->DoCommand(command, items);
        break;
    }
    default: break;
    }
}

void QResMgrRClickAction::OnFileOperFinished(int type, int result, ResFile_List all, ResFile_List failed,
                                             QString destination)
{
    if (!m_pView)
        return;
    {
        std::lock_guard<std::mutex> lock(m_busyMutex);
        for (const ResFileItem_Info_t& item : all) {
            auto it = m_busy.find(item.nId);
            if (it != m_busy.end() && it.value() == item.nResType)
                m_busy.erase(it);
        }
    }
    switch (type) {
    case RESMENU_CUT:
        if (result == 0)
            emit sgnOperSucceed(RESMENU_CUT, ResFileListSubtract(all, failed), destination);
        break;
    case RESMENU_DELETE:
        if (result == 0)
            emit sgnOperSucceed(RESMENU_DELETE, ResFileListSubtract(all, failed), QString());
        break;
    case RESMENU_OPEN_CONTENT:
        if (result == 0)
            emit sgnOperSucceed(RESMENU_OPEN_CONTENT, ResFile_List(), QString());
        break;
    default: break;
    }
}

void QResMgrRClickAction::OnOperSucceed(int nType, ResFile_List lstSucceed, QString strDestPath)
{
    if (!m_pView)
        return;
    if (nType == RESMENU_CUT) {
        for (ResFileItem_Info_t item : lstSucceed) {
            item.SetFullPath(QFileOperator::DestPath(strDestPath, item.Name(), true));
            m_pView->UpdateMovedItem(&item);
        }
    } else if (nType == RESMENU_DELETE) {
        emit m_pView->sgnSubCurrentPage(lstSucceed.size());
        for (const ResFileItem_Info_t& item : lstSucceed)
            m_pView->RemoveItem(item.nResType, item.nId);
    } else if (nType == RESMENU_OPEN_CONTENT) {
        ShowNotice(tr("the file is not existed!"));
    }
}

void QResMgrRClickAction::ShowNotice(const QString& text)
{
    if (!m_pView)
        return;
    if (!m_pNotify) {
        m_pNotify = new QNotifyDlg(m_pView);
        m_pNotify->hide();
    }
    m_pNotify->ShowNotify(text);
    m_pNotify->show();
}

void QResMgrRClickAction::ShowBusyNotice(const ResFile_List& busy)
{
    QString names;
    for (const ResFileItem_Info_t& item : busy)
        names += QLatin1Char(' ') + item.Name();
    ShowNotice(tr("those file %1 is operatoring, please wait!").arg(names));
}

} // namespace Wyn
