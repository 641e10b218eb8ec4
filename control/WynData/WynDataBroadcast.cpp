// Broadcasts of the hub to its modules and the local-setting table.
#include <QVector>
#include <QWidget>

#include "control/WynData/IComponentSwitches.h"
#include "control/WynData/IModuleComponent.h"
#include "control/WynData/IRealMonitorCtrl.h"
#include "control/WynData/ModuleCall.h"
#include "control/WynData/WynData.h"

using namespace Wyn;

void WynData::OnCmsDisconnected()
{
    if (!m_loginComplete)
        return;
    m_reconnectPending = true;
    ShowNotice(tr("CMS is offline"));
    for (int kind : {MOD_LIVE_VIEW, MOD_TIME_PLAYBACK, MOD_PLATE, MOD_IVSB, MOD_ISD, MOD_PEOPLE_COUNT}) {
        if (IModuleComponent* m = ModuleComponent(kind))
            m->OnCmsDisconnected();
    }
    OnAnprDisconnectCms();
    for (int kind : {MOD_MAP, MOD_TALK}) {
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
    for (auto& popup : m_playbacks)
        ModuleCall(popup, "OnDevStatus", Q_ARG(QString, szId), Q_ARG(int, nodeType));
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
    ModuleCall(Module(MOD_PLATE), "RefreshPicStatus");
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
    for (auto& popup : m_playbacks)
        ModuleCall(popup, "OnDeviceChange", Q_ARG(QString, szDevId), Q_ARG(int, iType));
    if (IModuleComponent* m = ModuleComponent(MOD_TVWALL))
        m->OnDeviceChange(id.constData(), iType);
}

void WynData::OnGrantChange()
{
    for (int kind : {MOD_LIVE_VIEW, MOD_TIME_PLAYBACK, MOD_TALK, MOD_ISD, MOD_IVSB, MOD_PEOPLE_COUNT, MOD_PLATE,
                     MOD_TVWALL}) {
        if (IModuleComponent* m = ModuleComponent(kind))
            m->OnGrantChange();
    }
    OnAnprChangeGrant();
    for (auto& popup : m_playbacks)
        ModuleCall(popup, "RefreshRights");
    ShowNotice(tr("User right has been changed"));
}

void WynData::OnConfigChange(int nKey)
{
    QObject* config = Module(MOD_LOCAL_CONFIG);
    if (!config || nKey < 1 || nKey > 47)
        return;
    const bool textKey = nKey == 28 || nKey == 30 || nKey == 31 || nKey == 32 || nKey == 35;
    int value = -1;
    QString text;
    if (textKey) {
        ModuleCall(config, "GetStrConfigInfo", Q_RETURN_ARG(QString, text), Q_ARG(int, nKey));
        if (text.isEmpty())
            return;
    } else {
        ModuleCall(config, "GetIntConfigInfo", Q_RETURN_ARG(int, value), Q_ARG(int, nKey));
    }
    const bool on = value != 0;
    const QList<IRealMonitorCtrl*> views = LiveViews();
    QObject* snap = Module(MOD_SNAP_PIC);
    QObject* talk = Module(MOD_TALK);
    QObject* playback = Module(MOD_TIME_PLAYBACK);

    switch (nKey) {
    case 1: {
        auto* live = dynamic_cast<IRealMonitorCtrl*>(Module(MOD_LIVE_VIEW));
        if (live)
            live->SetSplitNum(value);
        ModuleCall(playback, "SetSplit", Q_ARG(int, value));
        for (IRealMonitorCtrl* v : views) {
            if (v != live)
                v->SetSplitNum(value);
        }
        ModuleCall(Module(MOD_PLATE), "SetWindowCount", Q_ARG(int, value));
        break;
    }
    case 2:
        for (IRealMonitorCtrl* v : views)
            v->SetAutoAdapt(on);
        ModuleCall(talk, "SetAutoAdapt", Q_ARG(bool, on));
        break;
    case 3:
        for (IRealMonitorCtrl* v : views)
            v->SetStreamType(value);
        ModuleCall(talk, "SetStreamType", Q_ARG(int, value));
        break;
    case 4:
        for (IRealMonitorCtrl* v : views)
            v->SetMultiCast(on);
        ModuleCall(Module(MOD_TVWALL), "ChangeConfigInfo", Q_ARG(bool, on));
        ModuleCall(Module(MOD_MAP), "SetMultiCast", Q_ARG(bool, on));
        ModuleCall(talk, "SetMultiCast", Q_ARG(bool, on));
        break;
    case 5:
        for (IRealMonitorCtrl* v : views)
            v->SetConnectType(value);
        break;
    case 6: OnSetSyncNetTime(on); break;
    case 7:
        for (IRealMonitorCtrl* v : views)
            v->SetVideoCutiontime(value);
        break;
    case 8:
    case 9:
    case 15:
    case 47: {
        const char* op = nKey == 8 ? "SetInstantPlayback" : nKey == 9 ? "SetInstantPlaybackTime"
                         : nKey == 15 ? "SetDblClickMainStream" : "SetKeepLastFrame";
        QVector<int> order{MOD_LIVE_VIEW, MOD_ISD, MOD_IVSB, MOD_PEOPLE_COUNT};
        if (nKey == 15)
            order = {MOD_LIVE_VIEW, MOD_IVSB, MOD_PEOPLE_COUNT, MOD_ISD};
        else if (nKey == 47)
            order = {MOD_LIVE_VIEW, MOD_ISD, MOD_IVSB};
        for (int kind : order) {
            if (nKey == 9)
                ModuleCall(Module(kind), op, Q_ARG(int, value));
            else
                ModuleCall(Module(kind), op, Q_ARG(bool, on));
        }
        break;
    }
    case 10:
        if (auto* live = dynamic_cast<IRealMonitorCtrl*>(Module(MOD_LIVE_VIEW)))
            live->SetPtzBtnShow(on);
        break;
    case 11:
        for (IRealMonitorCtrl* v : views)
            v->SetPlayMode(value);
        break;
    case 12:
        if (auto* transfer = m_hub.get<ITreeMsgTransfer>(HUB_TREE_TRANSFER))
            transfer->SetShowDepWithoutDev(on);
        break;
    case 13: ModuleCall(playback, "SetPreview", Q_ARG(bool, on)); break;
    case 19:
        if (QObject* keyboard = Module(MOD_KEYBOARD)) {
            m_keyboardEnabled = on;
            ModuleCall(keyboard, "SetEnable", Q_ARG(bool, on));
            int port = m_keyboardPort;
            ModuleCall(config, "GetIntConfigInfo", Q_RETURN_ARG(int, port), Q_ARG(int, 20));
            ModuleCall(keyboard, "SetComPort", Q_ARG(int, port));
        }
        break;
    case 20:
        if (QObject* keyboard = Module(MOD_KEYBOARD)) {
            m_keyboardPort = value;
            ModuleCall(keyboard, "SetComPort", Q_ARG(int, value));
        }
        break;
    case 23:
        for (IRealMonitorCtrl* v : views)
            v->SetShowFps(on);
        break;
    case 24:
        for (IRealMonitorCtrl* v : views)
            v->SetShowErrorInfo(on);
        break;
    case 25: ModuleCall(snap, "SetSoundOn", Q_ARG(bool, value == 0)); break;
    case 26:
    case 27: {
        int timeSpan = -1, continueNum = -1;
        ModuleCall(config, "GetIntConfigInfo", Q_RETURN_ARG(int, timeSpan), Q_ARG(int, 27));
        ModuleCall(config, "GetIntConfigInfo", Q_RETURN_ARG(int, continueNum), Q_ARG(int, 26));
        ModuleCall(snap, "SetMultiCaptureParam", Q_ARG(int, timeSpan), Q_ARG(int, continueNum));
        break;
    }
    case 28:
        ModuleCall(snap, "SetPicPath", Q_ARG(QString, text));
        ModuleCall(Module(MOD_PLATE), "SetPicFolder", Q_ARG(QString, text));
        OnAnprSetPicDir(text);
        break;
    case 29: ModuleCall(snap, "SetPicFormat", Q_ARG(int, value)); break;
    case 30: ModuleCall(snap, "SetFtpPath", Q_ARG(QString, text)); break;
    case 31: ModuleCall(snap, "SetFtpUser", Q_ARG(QString, text)); break;
    case 32: ModuleCall(snap, "SetFtpPassword", Q_ARG(QString, text)); break;
    case 33:
        for (IRealMonitorCtrl* v : views)
            v->SetMaxRecordTime(value);
        break;
    case 34: m_linkSpan = value; break;
    case 35:
        for (IRealMonitorCtrl* v : views)
            v->SetRecordPath(text);
        ModuleCall(playback, "SetRecordFolder", Q_ARG(QString, text));
        break;
    case 37:
        if (auto* download = m_hub.get<IDownloadComponent>(HUB_DOWNLOAD))
            download->SetRecMaxSize(value);
        break;
    case 40: ModuleCall(talk, "SetAutoAdjustTalk", Q_ARG(bool, on)); break;
    default: break;
    }
}
