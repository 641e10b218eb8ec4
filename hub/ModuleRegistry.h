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
// components it needs from hub. The object implements the interfaces listed
// with its kind below (headers in the owning subsystem's folder under ui/);
// the hub reaches it and wires its signals only through them, so a missing
// operation fails to compile. An interface's Connect<Signal>(receiver, slot,
// type) connects that signal of the module to slot, run in receiver's thread
// and undone with receiver:
//     return connect(this, &QTalkMonitorCtrl::sgnX, receiver, std::move(slot), type);
// A created object that lacks one of them is
// logged and deleted. A kind without a creator is reported as "not
// available" (progress text and log line); nothing is created.
#include <QObject>
#include <QWidget>

#include "hub/IHubComponent.h"

namespace Wyn {

enum HubModuleKind {
    MOD_LIVE_VIEW,        // IModuleComponent, IRealMonitorCtrl, ILiveView
    MOD_TIME_PLAYBACK,    // IModuleComponent, ITimePlayback
    MOD_LOCAL_PLAYBACK,   // ILocalPlayback
    MOD_PLATE,            // IModuleComponent, IPlateMonitor
    MOD_MAP,              // IModuleComponent, IEmapCtrl
    MOD_TVWALL,           // IModuleComponent, ITvWallCtrl
    MOD_TALK,             // IModuleComponent, ITalkCtrl
    MOD_IVSB,             // as the live view
    MOD_ISD,              // as the live view
    MOD_PEOPLE_COUNT,     // as the live view
    MOD_LOCAL_RES,        // IModuleComponent, ILocalResCtrl
    MOD_LOCAL_CONFIG,     // IModuleComponent, ILocalConfig
    MOD_SNAP_PIC,         // ISnapPic
    MOD_ALARM_SEND,       // IAlarmSendCtrl
    MOD_NOTICE,           // INotice
    MOD_KEYBOARD,         // INkbCommunicate
    MOD_REAL_PLAY_POPUP,  // IRealPlayPopup
    MOD_PLAYBACK_POPUP,   // IPlaybackPopup
    MOD_MINI_PLATE_POPUP, // IModuleComponent, IMiniPlatePopup
    MOD_ENTRANCE_POPUP,   // IEntrancePopup
    MOD_DEVICE_TREE,      // IModuleComponent, IDeviceTree
    MOD_TASK_MANAGER,     // IModuleComponent
    MOD_ALARM_SCHEME,     // IModuleComponent, IAlarmSchemeCtrl
    MOD_ALARM_CENTRE,     // IModuleComponent, IAlarmManageCtrl
    MOD_ALARM_LINK,       // IModuleComponent, IAlarmLinkCtrl
    MOD_IVSF,             // as the live view
    MOD_KIND_COUNT
};

// Module ids a module names when it asks the hub to be shown (the live
// view's sgnRealSwitchShowCtrl, the plate monitor's ANPR switch).
enum ShownModule { SHOWN_MODULE_LIVE_VIEW = 1, SHOWN_MODULE_PLATE = 16 };

// Position and id of a pop-up.
struct ModuleArgs {
    qint64 id = 0;
    int x = 0;
    int y = 0;
    // The live-view module the new module works with (the task manager runs
    // its tasks in the live view's grid); null for the others.
    QObject* liveView = nullptr;
    // The snapshot manager module, for the live pop-ups; null for the others.
    QObject* snapPic = nullptr;
};

typedef QObject* (*HubModuleCreator)(QWidget* parent, const HubComponents& hub, const ModuleArgs& args);

int RegisterHubModule(int kind, HubModuleCreator creator);
HubModuleCreator FindHubModule(int kind);
const char* HubModuleName(int kind);

} // namespace Wyn
