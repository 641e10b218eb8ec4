#pragma once
// Module widgets and pop-ups the hub creates, and their registration point.
//
// A library that provides a module registers one descriptor per kind, before
// the first login, from an explicit registration function of its own:
//
//     static QTalkMonitorCtrl* NewTalk(QWidget* parent, const Wyn::HubComponents& hub, const Wyn::ModuleArgs&)
//     { auto* m = new Wyn::QTalkMonitorCtrl(parent); m->Init(hub...); return m; }
//     void RegisterTalkModule()
//     {
//         Wyn::HubModuleDescriptor d = Wyn::DescribeHubModule<&NewTalk, Wyn::IModuleComponent, Wyn::ITalkCtrl>(
//             Wyn::MOD_TALK, "QTalkMonitorCtrl");
//         d.callType = 8;
//         d.paged = d.listed = true;
//         Wyn::RegisterHubModule(d);
//     }
//
// The creator builds the object with the given parent and hands it the
// components it needs from hub. The descriptor names the interfaces the hub
// reaches the object by (headers in the owning subsystem's folder under ui/);
// a creator whose class lacks one fails to compile, and a created object that
// lacks one is logged and deleted. An interface's Connect<Signal>(receiver,
// slot, type) connects that signal of the module to slot, run in receiver's
// thread and undone with receiver:
//     return connect(this, &QTalkMonitorCtrl::sgnX, receiver, std::move(slot), type);
// A kind without a creator is reported as "not available" (progress text and
// log line); nothing is created.
#include <QObject>
#include <QWidget>
#include <cxxabi.h>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "hub/IHubComponent.h"

namespace Wyn {

// The kinds the hub knows by name; a library may describe more, numbered from
// MOD_KIND_COUNT on.
enum HubModuleKind {
    MOD_LIVE_VIEW,
    MOD_TIME_PLAYBACK,
    MOD_LOCAL_PLAYBACK,
    MOD_PLATE,
    MOD_MAP,
    MOD_TVWALL,
    MOD_TALK,
    MOD_IVSB,
    MOD_ISD,
    MOD_PEOPLE_COUNT,
    MOD_LOCAL_RES,
    MOD_LOCAL_CONFIG,
    MOD_SNAP_PIC,
    MOD_ALARM_SEND,
    MOD_NOTICE,
    MOD_KEYBOARD,
    MOD_REAL_PLAY_POPUP,
    MOD_PLAYBACK_POPUP,
    MOD_MINI_PLATE_POPUP,
    MOD_ENTRANCE_POPUP,
    MOD_DEVICE_TREE,
    MOD_TASK_MANAGER,
    MOD_ALARM_SCHEME,
    MOD_ALARM_CENTRE,
    MOD_ALARM_LINK,
    MOD_IVSF,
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

// What the hub knows of a module kind.
struct HubModuleDescriptor {
    int kind = -1;
    // The module's class, in log lines.
    const char* name = "unknown";
    HubModuleCreator create = nullptr;
    // The first interface the kind answers that a created object lacks, or null.
    const char* (*missingInterface)(QObject* module) = nullptr;
    // The UiMainCall type that shows the module; -1: none.
    int callType = -1;
    // Shown in a progress window while a UiMainCall creates it (a text of the
    // hub's, context "WynData"); null: created without one.
    const char* progressText = nullptr;
    // A page of the control: laid out over the control, hidden before another page shows.
    bool paged = false;
    // Reached by the broadcasts to the module list.
    bool listed = false;
    // Logged when the created widget has no window; null: nothing.
    const char* noWindowText = nullptr;
};

namespace detail {

// "Wyn::ITalkCtrl" -> "ITalkCtrl".
template <class I>
const char* InterfaceName()
{
    static const std::string name = [] {
        int status = 0;
        char* full = abi::__cxa_demangle(typeid(I).name(), nullptr, nullptr, &status);
        std::string text = status == 0 && full ? full : typeid(I).name();
        std::free(full);
        const std::string::size_type colons = text.rfind("::");
        return colons == std::string::npos ? text : text.substr(colons + 2);
    }();
    return name.c_str();
}

template <class... Is>
const char* FirstMissing(QObject* module)
{
    const char* missing = nullptr;
    (void)((dynamic_cast<Is*>(module) ? true : (missing = InterfaceName<Is>(), false)) && ...);
    return missing;
}

template <auto Create>
QObject* Created(QWidget* parent, const HubComponents& hub, const ModuleArgs& args)
{
    return Create(parent, hub, args);
}

} // namespace detail

// A descriptor of kind whose objects Create makes and the hub reaches through
// the interfaces Is; the other fields keep their defaults.
template <auto Create, class... Is>
HubModuleDescriptor DescribeHubModule(int kind, const char* name)
{
    using Module = std::remove_pointer_t<decltype(Create(nullptr, std::declval<const HubComponents&>(),
                                                         std::declval<const ModuleArgs&>()))>;
    static_assert(std::is_base_of<QObject, Module>::value, "a module is a QObject");
    static_assert(std::conjunction<std::is_base_of<Is, Module>...>::value,
                  "the module's class lacks an interface its kind answers");
    HubModuleDescriptor d;
    d.kind = kind;
    d.name = name;
    d.create = &detail::Created<Create>;
    d.missingInterface = &detail::FirstMissing<Is...>;
    return d;
}

// Registers or replaces the descriptor of d.kind; -1 for a negative kind.
int RegisterHubModule(const HubModuleDescriptor& d);
// Replaces the creator of kind's descriptor (null: the kind is no longer
// available); a kind not described yet gets a descriptor holding only the
// creator. -1 for a negative kind.
int RegisterHubModule(int kind, HubModuleCreator creator);
HubModuleCreator FindHubModule(int kind);
const char* HubModuleName(int kind);
// The descriptor of kind; kind -1 when none is registered.
HubModuleDescriptor DescribedHubModule(int kind);
// The kind shown by a UiMainCall type, or -1.
int HubModuleOfCall(int callType);
// Every registered descriptor, by kind.
std::vector<HubModuleDescriptor> DescribedHubModules();

} // namespace Wyn
