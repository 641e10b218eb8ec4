#include "control/WynData/ModuleInterfaces.h"

#include "hub/IModuleComponent.h"
#include "ui/RealMonitor/IRealMonitorCtrl.h"
#include "hub/ModuleRegistry.h"
#include "ui/AlarmLink/IAlarmLinkCtrl.h"
#include "ui/AlarmManage/IAlarmManageCtrl.h"
#include "ui/AlarmScheme/IAlarmSchemeCtrl.h"
#include "ui/DeviceTree/IDeviceTree.h"
#include "ui/common/INotice.h"
#include "ui/emap/IEmapCtrl.h"
#include "ui/emap/IPlaybackPopup.h"
#include "ui/emap/IRealPlayPopup.h"
#include "ui/RealMonitor/IAlarmSendCtrl.h"
#include "ui/RealMonitor/ILiveView.h"
#include "ui/RealMonitor/INkbCommunicate.h"
#include "ui/localconfig/ILocalConfig.h"
#include "ui/localres/ILocalResCtrl.h"
#include "ui/localres/ISnapPic.h"
#include "ui/plate/IEntrancePopup.h"
#include "ui/plate/IMiniPlatePopup.h"
#include "ui/plate/IPlateMonitor.h"
#include "ui/playback/ILocalPlayback.h"
#include "ui/playback/ITimePlayback.h"
#include "ui/talk/ITalkCtrl.h"
#include "ui/tvwall/ITvWallCtrl.h"

#include <initializer_list>

namespace Wyn {
namespace {

// The name of the first of the interfaces Is... that m lacks.
template <class... Is>
const char* firstMissing(QObject* m, std::initializer_list<const char*> names)
{
    const bool present[] = {dynamic_cast<Is*>(m) != nullptr...};
    const char* const* name = names.begin();
    for (bool p : present) {
        if (!p)
            return *name;
        ++name;
    }
    return nullptr;
}

} // namespace

const char* MissingModuleInterface(int kind, QObject* m)
{
    switch (kind) {
    case MOD_LIVE_VIEW:
    case MOD_IVSB:
    case MOD_ISD:
    case MOD_PEOPLE_COUNT:
    case MOD_IVSF:
        return firstMissing<IModuleComponent, IRealMonitorCtrl, ILiveView>(
            m, {"IModuleComponent", "IRealMonitorCtrl", "ILiveView"});
    case MOD_TIME_PLAYBACK:
        return firstMissing<IModuleComponent, ITimePlayback>(m, {"IModuleComponent", "ITimePlayback"});
    case MOD_LOCAL_PLAYBACK: return firstMissing<ILocalPlayback>(m, {"ILocalPlayback"});
    case MOD_PLATE: return firstMissing<IModuleComponent, IPlateMonitor>(m, {"IModuleComponent", "IPlateMonitor"});
    case MOD_MAP: return firstMissing<IModuleComponent, IEmapCtrl>(m, {"IModuleComponent", "IEmapCtrl"});
    case MOD_TVWALL: return firstMissing<IModuleComponent, ITvWallCtrl>(m, {"IModuleComponent", "ITvWallCtrl"});
    case MOD_TALK: return firstMissing<IModuleComponent, ITalkCtrl>(m, {"IModuleComponent", "ITalkCtrl"});
    case MOD_LOCAL_RES: return firstMissing<IModuleComponent, ILocalResCtrl>(m, {"IModuleComponent", "ILocalResCtrl"});
    case MOD_LOCAL_CONFIG: return firstMissing<IModuleComponent, ILocalConfig>(m, {"IModuleComponent", "ILocalConfig"});
    case MOD_SNAP_PIC: return firstMissing<ISnapPic>(m, {"ISnapPic"});
    case MOD_ALARM_SEND: return firstMissing<IAlarmSendCtrl>(m, {"IAlarmSendCtrl"});
    case MOD_NOTICE: return firstMissing<INotice>(m, {"INotice"});
    case MOD_KEYBOARD: return firstMissing<INkbCommunicate>(m, {"INkbCommunicate"});
    case MOD_REAL_PLAY_POPUP: return firstMissing<IRealPlayPopup>(m, {"IRealPlayPopup"});
    case MOD_PLAYBACK_POPUP: return firstMissing<IPlaybackPopup>(m, {"IPlaybackPopup"});
    case MOD_MINI_PLATE_POPUP:
        return firstMissing<IModuleComponent, IMiniPlatePopup>(m, {"IModuleComponent", "IMiniPlatePopup"});
    case MOD_ENTRANCE_POPUP: return firstMissing<IEntrancePopup>(m, {"IEntrancePopup"});
    case MOD_DEVICE_TREE: return firstMissing<IModuleComponent, IDeviceTree>(m, {"IModuleComponent", "IDeviceTree"});
    case MOD_TASK_MANAGER: return firstMissing<IModuleComponent>(m, {"IModuleComponent"});
    case MOD_ALARM_SCHEME:
        return firstMissing<IModuleComponent, IAlarmSchemeCtrl>(m, {"IModuleComponent", "IAlarmSchemeCtrl"});
    case MOD_ALARM_CENTRE:
        return firstMissing<IModuleComponent, IAlarmManageCtrl>(m, {"IModuleComponent", "IAlarmManageCtrl"});
    case MOD_ALARM_LINK:
        return firstMissing<IModuleComponent, IAlarmLinkCtrl>(m, {"IModuleComponent", "IAlarmLinkCtrl"});
    default: return "a module kind";
    }
}

} // namespace Wyn
