// Relays of the hub to the page, the alarm timer and small helpers.
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "hub/IModuleComponent.h"
#include "hub/ModuleRegistry.h"
#include "control/WynData/WynData.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoGeneral.h"
#include "ui/common/INotice.h"
#include "ui/RealMonitor/ILiveView.h"
#include "ui/localconfig/ILocalConfig.h"
#include "ui/VideoWnd/ISnapPic.h"
#include "ui/plate/IMiniPlatePopup.h"
#include "ui/tvwall/ITvWallCtrl.h"

using namespace Wyn;

void WynData::OnAlarmOpenSound()
{
    qbx::DMutexGuard guard(m_alarmLock);
    m_alarmChanged = true;
    m_alarmSound = true;
    m_alarmSilence = false;
}

void WynData::OnAlarmCount(int Count)
{
    qbx::DMutexGuard guard(m_alarmLock);
    if (Count < 0)
        Count = 0;
    // Handling lowers the count: only a rise is a new alarm to sound for.
    if (Count > m_alarmCount) {
        m_alarmSound = true;
        m_alarmSilence = false;
    } else if (Count == 0 && m_alarmCount > 0) {
        // Every alarm is handled: nothing is left to sound for.
        m_alarmSound = false;
        m_alarmSilence = true;
    }
    m_alarmCount = Count;
    m_alarmChanged = true;
}

void WynData::OnAlarmTimer()
{
    int count = 0;
    bool sound = false;
    bool silence = false;
    {
        qbx::DMutexGuard guard(m_alarmLock);
        if (!m_alarmChanged)
            return;
        count = m_alarmCount;
        sound = m_alarmSound;
        silence = m_alarmSilence;
        m_alarmChanged = false;
        m_alarmSound = false;
        m_alarmSilence = false;
    }
    // The page takes a fall to 0 without a sound before it as the sound's end.
    if (silence)
        emit sgnCloseSound();
    if (sound)
        emit sgnEnableAlarmSound();
    emit sgnAlarmCount(count);
}

void WynData::OnShowAlarmManage()
{
    emit sgnSwitchMenu(PAGE_EVENT_ALARM_CENTRE);
}

void WynData::OnShowEmap(QString chlId)
{
    m_mapChannelId = chlId;
    emit sgnSwitchMenu(PAGE_EVENT_MAP);
}

void WynData::OnSwitchShowCtrl(int moduleId, QWidget*)
{
    if (moduleId == SHOWN_MODULE_LIVE_VIEW)
        emit sgnSwitchMenu(PAGE_EVENT_LIVE_VIEW);
    else if (moduleId == SHOWN_MODULE_PLATE)
        emit sgnSwitchMenu(PAGE_EVENT_PLATE);
}

void WynData::OnUserDelete(int)
{
    emit sgnNotifyLogout();
}

int WynData::OnTaskNotify(int taskId, int type, void*, const char* projName)
{
    // A task file received with a failure code (taskId) could not be read.
    if (type == TASK_NOTIFY_ADDED || (type == TASK_NOTIFY_FILE_RECEIVED && taskId != 0))
        emit sgnOnTaskNotify(taskId, type, QString::fromUtf8(projName ? projName : ""));
    return 0;
}

void WynData::OnVideoTaskNotify(int, int type, QString)
{
    if (type == TASK_NOTIFY_FILE_RECEIVED) {
        ShowNotice(tr("The tasks and plans stored on the platform cannot be read: none are shown, and they are not "
                      "overwritten."));
        return;
    }
    // While the task manager module is open it keeps the task list itself.
    if (Module(MOD_TASK_MANAGER))
        return;
    if (auto* task = m_hub.get<ITaskComponent>(HUB_TASK))
        task->SaveTaskToServer();
}

bool WynData::OnSetSyncNetTime(bool bOpen)
{
    auto* general = m_hub.entity ? dynamic_cast<Pavo::IPavoGeneral*>(m_hub.entity->GetFuncMdl(1)) : nullptr;
    if (!general)
        return false;
    general->SetSyncTime(bOpen ? 1 : 0);
    return true;
}

void WynData::OnSetInitConfigInfo(int nKey)
{
    if (!Module(MOD_LOCAL_RES))
        return;
    int (ISnapPic::*setter)(QString) = nKey == CFG_FTP_PATH       ? &ISnapPic::SetFtpPath
                                       : nKey == CFG_FTP_USER     ? &ISnapPic::SetFtpUser
                                       : nKey == CFG_FTP_PASSWORD ? &ISnapPic::SetFtpPassword
                                                                  : nullptr;
    auto* config = ModuleAs<ILocalConfig>(MOD_LOCAL_CONFIG);
    if (!setter || !config)
        return;
    const QString text = config->GetStrConfigInfo(nKey);
    if (text.isEmpty())
        return;
    if (auto* snap = ModuleAs<ISnapPic>(MOD_SNAP_PIC))
        (snap->*setter)(text);
}

void WynData::OnDeviceDeleteBatch(QString szDevNames)
{
    for (int kind : {MOD_LIVE_VIEW, MOD_IVSB, MOD_ISD, MOD_PEOPLE_COUNT}) {
        if (auto* live = ModuleAs<ILiveView>(kind))
            live->ShowDeleteDevice(szDevNames);
    }
}

void WynData::OnEmapVisible(bool visible)
{
    for (auto* popups : {&m_miniPlates, &m_entrances}) {
        for (auto& entry : *popups) {
            if (auto* w = qobject_cast<QWidget*>(entry.second.data()))
                w->setVisible(visible);
        }
    }
}

void WynData::OnAnprChangeStatus(char* szId, int nodeType, int iStatus)
{
    for (auto& entry : m_miniPlates) {
        if (auto* m = dynamic_cast<IModuleComponent*>(entry.second.data()))
            m->OnDevStatusChange(szId, nodeType, iStatus);
    }
}

void WynData::OnAnprBayChangeStatus()
{
    for (auto& entry : m_miniPlates) {
        if (auto* mini = dynamic_cast<IMiniPlatePopup*>(entry.second.data()))
            mini->RefreshStatus();
    }
}

void WynData::OnAnprChangeDevice(char* szId, int operationType)
{
    for (auto& entry : m_miniPlates) {
        if (auto* m = dynamic_cast<IModuleComponent*>(entry.second.data()))
            m->OnDeviceChange(szId, operationType);
    }
}

void WynData::OnAnprChangeGrant()
{
    for (auto& entry : m_miniPlates) {
        if (auto* m = dynamic_cast<IModuleComponent*>(entry.second.data()))
            m->OnGrantChange();
    }
}

void WynData::OnAnprDisconnectCms()
{
    for (auto& entry : m_miniPlates) {
        if (auto* m = dynamic_cast<IModuleComponent*>(entry.second.data()))
            m->OnCmsDisconnected();
    }
}

void WynData::OnAnprSetPicDir(QString& strPath)
{
    if (strPath.isEmpty())
        return;
    for (auto& entry : m_miniPlates) {
        if (auto* mini = dynamic_cast<IMiniPlatePopup*>(entry.second.data()))
            mini->SetPicFolder(strPath);
    }
}

void WynData::ShowNotice(const QString& text)
{
    if (!Module(MOD_NOTICE)) {
        HubModuleCreator creator = FindHubModule(MOD_NOTICE);
        QObject* created = creator ? creator(Control(), m_hub, ModuleArgs()) : nullptr;
        if (created && AcceptModule(MOD_NOTICE, created))
            m_modules[MOD_NOTICE] = created;
    }
    QBX_INFO("WynData::ShowNotice", "%s", text.toUtf8().constData());
    auto* notice = ModuleAs<INotice>(MOD_NOTICE);
    if (!notice)
        return;
    notice->ShowNotify(text);
    if (auto* w = qobject_cast<QWidget*>(Module(MOD_NOTICE)))
        w->show();
}

void WynData::CallTvWall(QString strChannelID)
{
    if (auto* wall = ModuleAs<ITvWallCtrl>(MOD_TVWALL))
        wall->BoundChnlToWnd(strChannelID);
}

QPoint WynData::GetPopupPos(int n, const QRect& rect) const
{
    // The screen that shows the map, else the primary one.
    QRect avail(QPoint(0, 0), QPoint(-1, -1));
    auto* map = qobject_cast<QWidget*>(Module(MOD_MAP));
    QScreen* screen = map && map->window()->windowHandle() ? map->window()->windowHandle()->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        avail = screen->availableGeometry();
    return GetPopupPos(n, rect, avail);
}

QPoint WynData::GetPopupPos(int n, const QRect& rect, const QRect& avail)
{
    const int L = avail.left(), T = avail.top(), R = avail.right(), B = avail.bottom();
    const int w = qMax(1, rect.right() - rect.left() + 1);
    const int h = qMax(1, rect.bottom() - rect.top() + 1);
    const int rows = (B - T + 1) / h;
    int cols = (R - L + 1) / w;
    if ((R - L + 1) % w > 2 * w / 3)
        ++cols;
    if (cols <= 0)
        cols = 1;
    if (n < 1)
        n = 1;
    const int column = (n - 1) % cols;
    int row = (n - 1) / cols;
    int x = L + column * w;
    int y = B - (row + 1) * h;
    // Wrapping needs at least one whole row; without one the pop-up stays where it is.
    for (int k = 1; rows > 0 && y + h < h / 2; ++k) {
        n -= cols * rows;
        row = (n - 1) / cols;
        y = B - (row + 1) * h + 20 * k;
        x += 10 * k;
    }
    // Wholly in the area (its top left corner in it when it is larger).
    x = qMax(L, qMin(x, R + 1 - w));
    y = qMax(T, qMin(y, B + 1 - h));
    return QPoint(x, y);
}
