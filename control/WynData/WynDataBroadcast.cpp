// Broadcasts of the hub to its modules and the local-setting table.
#include <QWidget>

#include "components/Download/IDownloadComponent.h"
#include "hub/IComponentSwitches.h"
#include "hub/IModuleComponent.h"
#include "ui/RealMonitor/IRealMonitorCtrl.h"
#include "control/WynData/WynData.h"
#include "ui/AlarmLink/IAlarmLinkCtrl.h"
#include "ui/AlarmManage/IAlarmManageCtrl.h"
#include "ui/DeviceTree/IDeviceTree.h"
#include "ui/emap/IEmapCtrl.h"
#include "ui/emap/IPlaybackPopup.h"
#include "ui/RealMonitor/ILiveView.h"
#include "ui/RealMonitor/INkbCommunicate.h"
#include "ui/localconfig/ILocalConfig.h"
#include "ui/VideoWnd/ISnapPic.h"
#include "ui/plate/IPlateMonitor.h"
#include "ui/playback/ITimePlayback.h"
#include "ui/talk/ITalkCtrl.h"
#include "ui/task/ITaskCtrlManager.h"
#include "ui/tvwall/ITvWallCtrl.h"

using namespace Wyn;

void WynData::OnCmsDisconnected()
{
    if (!m_loginComplete)
        return;
    m_reconnectPending = true;
    ShowNotice(tr("CMS is offline"));
    emit sgnSwitchMenu(PAGE_EVENT_CMS_LOST);
    for (int kind : {MOD_LIVE_VIEW, MOD_TIME_PLAYBACK, MOD_PLATE, MOD_IVSB, MOD_ISD, MOD_PEOPLE_COUNT}) {
        if (IModuleComponent* m = ModuleComponent(kind))
            m->OnCmsDisconnected();
    }
    OnAnprDisconnectCms();
    // The alarm-linkage window hides and closes its video until the login completes again.
    for (int kind : {MOD_MAP, MOD_TALK, MOD_ALARM_LINK}) {
        if (IModuleComponent* m = ModuleComponent(kind))
            m->OnCmsDisconnected();
    }
}

void WynData::OnDevStatusChange(QString szId, int nodeType, int iStatus)
{
    QByteArray id = szId.toUtf8();
    for (int kind : {MOD_LIVE_VIEW, MOD_TIME_PLAYBACK, MOD_TALK, MOD_ISD, MOD_IVSB, MOD_PEOPLE_COUNT, MOD_PLATE}) {
        if (IModuleComponent* m = ModuleComponent(kind))
            m->OnDevStatusChange(id.constData(), nodeType, iStatus);
    }
    OnAnprChangeStatus(id.data(), nodeType, iStatus);
    for (auto& popup : m_playbacks) {
        if (auto* playback = dynamic_cast<IPlaybackPopup*>(popup.data()))
            playback->OnDevStatus(szId, nodeType);
    }
}

void WynData::OnSgStatusChangeFromPCS(QString szId, int nodeType, int iStatus)
{
    QByteArray id = szId.toUtf8();
    if (IModuleComponent* m = ModuleComponent(MOD_PLATE))
        m->OnDevStatusChange(id.constData(), nodeType, iStatus);
    OnAnprChangeStatus(id.data(), nodeType, iStatus);
}

void WynData::OnSgBayBatDevStatusNotify()
{
    if (auto* plate = ModuleAs<IPlateMonitor>(MOD_PLATE))
        plate->RefreshPicStatus();
    OnAnprBayChangeStatus();
}

void WynData::OnGroupChange(int iType, QString szDepCode)
{
    QReadLocker lock(&m_moduleLock);
    for (IModuleComponent* m : m_moduleList)
        m->OnGroupChange(iType, QString(szDepCode));
}

void WynData::OnDeviceChange(int iType, QString, QString szDevId, QString, QString)
{
    QByteArray id = szDevId.toUtf8();
    for (int kind : {MOD_LIVE_VIEW, MOD_TIME_PLAYBACK, MOD_TALK, MOD_ISD, MOD_IVSB, MOD_PEOPLE_COUNT, MOD_PLATE}) {
        if (IModuleComponent* m = ModuleComponent(kind))
            m->OnDeviceChange(id.constData(), iType);
    }
    OnAnprChangeDevice(id.data(), iType);
    for (auto& popup : m_playbacks) {
        if (auto* playback = dynamic_cast<IPlaybackPopup*>(popup.data()))
            playback->OnDeviceChange(szDevId, iType);
    }
    if (IModuleComponent* m = ModuleComponent(MOD_TVWALL))
        m->OnDeviceChange(id.constData(), iType);
}

void WynData::OnGrantChange()
{
    for (int kind :
         {MOD_LIVE_VIEW, MOD_TIME_PLAYBACK, MOD_TALK, MOD_ISD, MOD_IVSB, MOD_PEOPLE_COUNT, MOD_PLATE, MOD_TVWALL}) {
        if (IModuleComponent* m = ModuleComponent(kind))
            m->OnGrantChange();
    }
    OnAnprChangeGrant();
    for (auto& popup : m_playbacks) {
        if (auto* playback = dynamic_cast<IPlaybackPopup*>(popup.data()))
            playback->RefreshRights();
    }
    ShowNotice(tr("User right has been changed"));
}

const WynData::SettingEntry* WynData::FindSetting(int key)
{
    using V = const SettingValue&;
    static const SettingEntry kTable[] = {
        {CFG_SPLIT_NUM, SETTING_NUMBER,
         [](WynData& h, V v) {
             auto* live = h.ModuleAs<IRealMonitorCtrl>(MOD_LIVE_VIEW);
             if (live)
                 live->SetSplitNum(v.number);
             if (auto* playback = h.ModuleAs<ITimePlayback>(MOD_TIME_PLAYBACK))
                 playback->SetSplitFromConfig(v.number);
             for (IRealMonitorCtrl* view : h.LiveViews()) {
                 if (view != live)
                     view->SetSplitNum(v.number);
             }
             if (auto* plate = h.ModuleAs<IPlateMonitor>(MOD_PLATE))
                 plate->SetWindowCount(v.number);
         }},
        {CFG_AUTO_ADAPT, SETTING_NUMBER,
         [](WynData& h, V v) {
             for (IRealMonitorCtrl* view : h.LiveViews())
                 view->SetAutoAdapt(v.on());
             if (auto* talk = h.ModuleAs<ITalkCtrl>(MOD_TALK))
                 talk->SetAutoAdapt(v.on());
         }},
        {CFG_STREAM_TYPE, SETTING_NUMBER,
         [](WynData& h, V v) {
             for (IRealMonitorCtrl* view : h.LiveViews())
                 view->SetStreamType(v.number);
             if (auto* talk = h.ModuleAs<ITalkCtrl>(MOD_TALK))
                 talk->SetStreamType(v.number);
         }},
        {CFG_MULTICAST, SETTING_NUMBER,
         [](WynData& h, V v) {
             for (IRealMonitorCtrl* view : h.LiveViews())
                 view->SetMultiCast(v.on());
             if (auto* wall = h.ModuleAs<ITvWallCtrl>(MOD_TVWALL))
                 wall->ChangeConfigInfo(v.on());
             if (auto* map = h.ModuleAs<IEmapCtrl>(MOD_MAP))
                 map->ChangeConfigInfo(v.on());
             if (auto* talk = h.ModuleAs<ITalkCtrl>(MOD_TALK))
                 talk->SetMultiCast(v.on());
             if (auto* centre = h.ModuleAs<IAlarmManageCtrl>(MOD_ALARM_CENTRE))
                 centre->SetMultiCast(v.on());
         }},
        {CFG_CONNECT_TYPE, SETTING_NUMBER,
         [](WynData& h, V v) {
             for (IRealMonitorCtrl* view : h.LiveViews())
                 view->SetConnectType(v.number);
         }},
        {CFG_NET_TIME_ADJUST, SETTING_NUMBER, [](WynData& h, V v) { h.OnSetSyncNetTime(v.on()); }},
        {CFG_VIDEO_CUSHION_TIME, SETTING_NUMBER,
         [](WynData& h, V v) {
             for (IRealMonitorCtrl* view : h.LiveViews())
                 view->SetDelayTime(v.number);
         }},
        {CFG_INSTANT_PLAYBACK, SETTING_NUMBER,
         [](WynData& h, V v) {
             for (int kind : {MOD_LIVE_VIEW, MOD_ISD, MOD_IVSB, MOD_PEOPLE_COUNT}) {
                 if (auto* live = h.ModuleAs<ILiveView>(kind))
                     live->SetInstantPlayback(v.on());
             }
             if (auto* link = h.ModuleAs<IAlarmLinkCtrl>(MOD_ALARM_LINK))
                 link->SetInstantPlaybackEnable(v.on());
             if (auto* tasks = h.ModuleAs<ITaskCtrlManager>(MOD_TASK_MANAGER))
                 tasks->ChangeConfigInfo(v.on());
         }},
        {CFG_PLAYBACK_TIME, SETTING_NUMBER,
         [](WynData& h, V v) {
             for (int kind : {MOD_LIVE_VIEW, MOD_ISD, MOD_IVSB, MOD_PEOPLE_COUNT}) {
                 if (auto* live = h.ModuleAs<ILiveView>(kind))
                     live->SetPlaybackTime(v.number);
             }
         }},
        {CFG_PTZ_BTN_SHOW, SETTING_NUMBER,
         [](WynData& h, V v) {
             if (auto* live = h.ModuleAs<IRealMonitorCtrl>(MOD_LIVE_VIEW))
                 live->SetPtzBtnShow(v.on());
         }},
        {CFG_PLAY_MODE, SETTING_NUMBER,
         [](WynData& h, V v) {
             for (IRealMonitorCtrl* view : h.LiveViews())
                 view->SetPlayMode(v.number);
         }},
        {CFG_SHOW_DEP_WITHOUT_DEV, SETTING_NUMBER,
         [](WynData& h, V v) {
             if (auto* transfer = h.m_hub.get<ITreeMsgTransfer>(HUB_TREE_TRANSFER))
                 transfer->SetShowDepWithoutDev(v.on());
             if (auto* tree = h.ModuleAs<IDeviceTree>(MOD_DEVICE_TREE))
                 tree->SetShowEmptyDepartments(v.on());
         }},
        {CFG_PLAYBACK_PREVIEW, SETTING_NUMBER,
         [](WynData& h, V v) {
             if (auto* playback = h.ModuleAs<ITimePlayback>(MOD_TIME_PLAYBACK))
                 playback->SetPreviewEnabled(v.on());
         }},
        {CFG_DBLCLICK_MAIN_STREAM, SETTING_NUMBER,
         [](WynData& h, V v) {
             for (int kind : {MOD_LIVE_VIEW, MOD_IVSB, MOD_PEOPLE_COUNT, MOD_ISD}) {
                 if (auto* live = h.ModuleAs<ILiveView>(kind))
                     live->SetDblClickMainStream(v.on());
             }
         }},
        {CFG_KEYBOARD_ENABLE, SETTING_NUMBER,
         [](WynData& h, V v) {
             auto* keyboard = h.ModuleAs<INkbCommunicate>(MOD_KEYBOARD);
             if (!keyboard)
                 return;
             h.m_keyboardEnabled = v.on();
             keyboard->SetEnable(v.on());
             keyboard->SetComPort(h.ModuleAs<ILocalConfig>(MOD_LOCAL_CONFIG)->GetIntConfigInfo(CFG_KEYBOARD_PORT));
         }},
        {CFG_KEYBOARD_PORT, SETTING_NUMBER,
         [](WynData& h, V v) {
             if (auto* keyboard = h.ModuleAs<INkbCommunicate>(MOD_KEYBOARD)) {
                 h.m_keyboardPort = v.number;
                 keyboard->SetComPort(v.number);
             }
         }},
        {CFG_SHOW_FPS, SETTING_NUMBER,
         [](WynData& h, V v) {
             for (IRealMonitorCtrl* view : h.LiveViews())
                 view->SetShowFps(v.on());
         }},
        {CFG_SHOW_ERROR_INFO, SETTING_NUMBER,
         [](WynData& h, V v) {
             for (IRealMonitorCtrl* view : h.LiveViews())
                 view->SetShowErrorInfo(v.on());
         }},
        {CFG_CAPTURE_SILENCE, SETTING_NUMBER,
         [](WynData& h, V v) {
             if (auto* snap = h.ModuleAs<ISnapPic>(MOD_SNAP_PIC))
                 snap->SetShowSnapDialog(v.number == 0);
         }},
        {CFG_CAPTURE_COUNT, SETTING_NUMBER, &WynData::ApplyCaptureParam},
        {CFG_CAPTURE_SPAN, SETTING_NUMBER, &WynData::ApplyCaptureParam},
        {CFG_PIC_FOLDER, SETTING_TEXT,
         [](WynData& h, V v) {
             if (auto* snap = h.ModuleAs<ISnapPic>(MOD_SNAP_PIC))
                 snap->SetPicPath(v.text);
             if (auto* plate = h.ModuleAs<IPlateMonitor>(MOD_PLATE))
                 plate->SetPicFolder(v.text);
             QString folder = v.text;
             h.OnAnprSetPicDir(folder);
         }},
        {CFG_PIC_FORMAT, SETTING_NUMBER,
         [](WynData& h, V v) {
             if (auto* snap = h.ModuleAs<ISnapPic>(MOD_SNAP_PIC))
                 snap->SetPicFormat(v.number);
         }},
        {CFG_FTP_PATH, SETTING_TEXT,
         [](WynData& h, V v) {
             if (auto* snap = h.ModuleAs<ISnapPic>(MOD_SNAP_PIC))
                 snap->SetFtpPath(v.text);
         }},
        {CFG_FTP_USER, SETTING_TEXT,
         [](WynData& h, V v) {
             if (auto* snap = h.ModuleAs<ISnapPic>(MOD_SNAP_PIC))
                 snap->SetFtpUser(v.text);
         }},
        {CFG_FTP_PASSWORD, SETTING_TEXT,
         [](WynData& h, V v) {
             if (auto* snap = h.ModuleAs<ISnapPic>(MOD_SNAP_PIC))
                 snap->SetFtpPassword(v.text);
         }},
        {CFG_MAX_RECORD_TIME, SETTING_NUMBER,
         [](WynData& h, V v) {
             for (IRealMonitorCtrl* view : h.LiveViews())
                 view->SetRecordMaxTime(v.number);
         }},
        {CFG_CARD_RECORD_TIME, SETTING_NUMBER, [](WynData& h, V v) { h.m_linkSpan = v.number; }},
        {CFG_RECORD_FOLDER, SETTING_TEXT,
         [](WynData& h, V v) {
             for (IRealMonitorCtrl* view : h.LiveViews())
                 view->SetRecordPath(v.text);
             if (auto* playback = h.ModuleAs<ITimePlayback>(MOD_TIME_PLAYBACK))
                 playback->SetRecordDir(v.text);
         }},
        {CFG_RECORD_MAX_SIZE, SETTING_NUMBER,
         [](WynData& h, V v) {
             if (auto* download = h.m_hub.get<IDownloadComponent>(HUB_DOWNLOAD))
                 download->SetRecMaxSize(v.number);
         }},
        {CFG_ALARM_SHOW_NUM, SETTING_NUMBER,
         [](WynData& h, V v) {
             if (auto* centre = h.ModuleAs<IAlarmManageCtrl>(MOD_ALARM_CENTRE))
                 centre->SetAlarmShowNum(v.number);
         }},
        {CFG_AUTO_ADJUST_TALK, SETTING_NUMBER,
         [](WynData& h, V v) {
             if (auto* talk = h.ModuleAs<ITalkCtrl>(MOD_TALK))
                 talk->SetAutoAdjustTalk(v.on());
         }},
        {CFG_SHOW_LAST_FRAME, SETTING_NUMBER,
         [](WynData& h, V v) {
             for (int kind : {MOD_LIVE_VIEW, MOD_ISD, MOD_IVSB}) {
                 if (auto* live = h.ModuleAs<ILiveView>(kind))
                     live->SetShowLastFrame(v.on());
             }
         }},
    };
    for (const SettingEntry& e : kTable) {
        if (e.key == key)
            return &e;
    }
    return nullptr;
}

void WynData::ApplyCaptureParam(WynData& h, const SettingValue&)
{
    auto* config = h.ModuleAs<ILocalConfig>(MOD_LOCAL_CONFIG);
    if (auto* snap = h.ModuleAs<ISnapPic>(MOD_SNAP_PIC))
        snap->SetMultiCaptureParam(config->GetIntConfigInfo(CFG_CAPTURE_SPAN),
                                   config->GetIntConfigInfo(CFG_CAPTURE_COUNT));
}

void WynData::OnConfigChange(int nKey)
{
    auto* config = ModuleAs<ILocalConfig>(MOD_LOCAL_CONFIG);
    const SettingEntry* entry = config ? FindSetting(nKey) : nullptr;
    if (!entry)
        return;
    SettingValue value;
    if (entry->kind == SETTING_TEXT) {
        value.text = config->GetStrConfigInfo(nKey);
        if (value.text.isEmpty())
            return;
    } else {
        value.number = config->GetIntConfigInfo(nKey);
    }
    entry->apply(*this, value);
}
