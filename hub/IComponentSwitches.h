#pragma once
// The single settings the hub hands to some components.
#include "hub/IHubComponent.h"

namespace Wyn {

class IAlarmListener;
class IDeviceInfoComponent;
class IInitCallback;

class IAlarmAnalyseComponent : public IHubComponent {
public:
    // Takes the alarm function module and registers with it; 0, or -1 for a
    // null entity or a missing alarm module.
    virtual int Init(Pavo::IPavoEntity* entity, IDeviceInfoComponent* deviceInfo) = 0;
    virtual int SetInitCallback(IInitCallback* callback) = 0;
    // Loads the alarm schemes; 0 on success.
    virtual int InitAlarmScheme() = 0;
    // 1 switches alarm processing on, 0 off.
    virtual int SetProcessing(int on) = 0;
    // Listeners are told in the order they were added; 0, or -1 for null.
    virtual int AddListen(IAlarmListener* listener) = 0;
    virtual int DeleteListen(IAlarmListener* listener) = 0;
};

class IANPRMonitorComponent : public IHubComponent {
public:
    virtual int SetRefreshPause(int pause) = 0;
};

class ITreeMsgTransfer : public IHubComponent {
public:
    virtual int SetShowDepWithoutDev(bool show) = 0;
};

} // namespace Wyn
