#pragma once
// Module widgets and pop-ups the hub creates, and their registration point.
//
// A library that provides a module registers its creator once, before the
// first login, from an explicit registration function of its own:
//
//     static QObject* NewTalk(QWidget* parent, const Wyn::HubComponents& hub, const Wyn::ModuleArgs&)
//     { auto* m = new Wyn::QTalkMonitorCtrl(parent); m->Init(hub...); return m; }
//     void RegisterTalkModule() { Wyn::RegisterHubModule(Wyn::MOD_TALK, &NewTalk); }
//
// The creator builds the object with the given parent and hands it the
// components it needs from hub. Module widgets implement Wyn::IModuleComponent
// (the live views also Wyn::IRealMonitorCtrl); the hub wires their signals by
// name and reaches their other operations through their meta-object, by the
// names listed with each kind below (Q_INVOKABLE or slots; a missing one is
// logged and skipped). A kind without a creator is reported as "not
// available" (progress text and log line); nothing is created.
#include <QObject>
#include <QWidget>

#include "control/WynData/IHubComponent.h"

namespace Wyn {

enum HubModuleKind {
    MOD_LIVE_VIEW,       // CloseVideo(), CloseAllVideo(), IsFavouriteChanged() -> bool, SaveFavourite(),
                         // ShowDeleteDevice(QString), SetInstantPlayback(bool), SetInstantPlaybackTime(int),
                         // SetDblClickMainStream(bool), SetKeepLastFrame(bool), SetAlarmSendCtrl(QObject*)
    MOD_TIME_PLAYBACK,   // CloseVideo(), SetSplit(int), SetPreview(bool), SetRecordFolder(QString)
    MOD_LOCAL_PLAYBACK,  // Release()
    MOD_PLATE,           // CloseVideo(), SetWindowCount(int), SetPicFolder(QString), SetMapWidget(QWidget*),
                         // RefreshPicStatus(), IsRefreshPaused() -> bool, SetHidden(int)
    MOD_MAP,             // SetMultiCast(bool), SetDevToMapCenter(QString)
    MOD_TVWALL,          // BoundChnlToWnd(QString) -> int, ChangeConfigInfo(bool)
    MOD_TALK,            // SetAutoAdapt(bool), SetStreamType(int), SetMultiCast(bool), SetAutoAdjustTalk(bool)
    MOD_IVSB,            // as the live view
    MOD_ISD,             // as the live view
    MOD_PEOPLE_COUNT,    // as the live view
    MOD_LOCAL_RES,       // SetThumbFolder(QString)
    MOD_LOCAL_CONFIG,    // LoadConfig(QString) -> int, GetIntConfigInfo(int) -> int, GetStrConfigInfo(int) -> QString,
                         // HideOptionalParts(), SetAboutInfo(QString, QString)
    MOD_SNAP_PIC,        // Release(), SetSoundOn(bool), SetMultiCaptureParam(int, int), SetPicPath(QString),
                         // SetPicFormat(int), SetFtpPath(QString), SetFtpUser(QString), SetFtpPassword(QString)
    MOD_ALARM_SEND,      // Release(), SetLiveView(QWidget*)
    MOD_NOTICE,          // ShowNotify(QString)
    MOD_KEYBOARD,        // SetEnable(bool), SetComPort(int)
    MOD_REAL_PLAY_POPUP, // OpenChannel(QString), CloseAllCells(), ReleaseComponents()
    MOD_PLAYBACK_POPUP,  // SetWindowCount(int), StartPlayback(QVariantList), StopPlayback(),
                         // OnDevStatus(QString, int), OnDeviceChange(QString, int), RefreshRights()
    MOD_MINI_PLATE_POPUP, // SetCamera(QString), SetPicFolder(QString), UnInitModule(), RefreshStatus()
    MOD_ENTRANCE_POPUP,  // SetCamera(QString), RemoveCallback(), RefreshStatus()
    MOD_KIND_COUNT
};

// Position and id of a pop-up.
struct ModuleArgs {
    qint64 id = 0;
    int x = 0;
    int y = 0;
};

typedef QObject* (*HubModuleCreator)(QWidget* parent, const HubComponents& hub, const ModuleArgs& args);

int RegisterHubModule(int kind, HubModuleCreator creator);
HubModuleCreator FindHubModule(int kind);
const char* HubModuleName(int kind);

} // namespace Wyn
