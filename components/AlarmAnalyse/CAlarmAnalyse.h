#pragma once
// The alarm-analysis component, as far as the login's alarm-control step
// needs it: registration with the alarm function module and the start of
// the scheme download.
#include <vector>

#include "components/AlarmAnalyse/IAlarmListener.h"
#include "hub/IComponentSwitches.h"
#include "components/Login/IInitCallback.h"
#include "qbx/DMutex.h"
#include "sdk/Src/PavoCBMessage.h"

namespace Pavo {
class IPavoFuncBase;
}

namespace Wyn {

class CAlarmAnalyse : public IAlarmAnalyseComponent {
public:
    CAlarmAnalyse() = default;
    ~CAlarmAnalyse() override;
    CAlarmAnalyse(const CAlarmAnalyse&) = delete;
    CAlarmAnalyse& operator=(const CAlarmAnalyse&) = delete;

    int Attach(const HubComponents& hub) override;
    void Detach() override;
    int SetProcessing(int on) override;
    int Init(Pavo::IPavoEntity* entity, IDeviceInfoComponent* deviceInfo) override;
    int SetInitCallback(IInitCallback* callback) override;
    int InitAlarmScheme() override;
    int AddListen(IAlarmListener* listener) override;
    int DeleteListen(IAlarmListener* listener) override;

    bool IsProcessing();

    static int PavoCallback(int reserved, Pavo::PavoCBMessage* msg, void* user);

private:
    void Unregister();
    // Intelligent-video reports (types 301 to 999) to every listener while processing is on.
    void DealWithReportAlarm(const Pavo::PavoCBMessage* msg);

    qbx::DMutex m_lock;
    Pavo::IPavoFuncBase* m_alarmModule = nullptr;
    IDeviceInfoComponent* m_deviceInfo = nullptr;
    IInitCallback* m_initCallback = nullptr;
    bool m_processing = false;
    std::vector<IAlarmListener*> m_listeners;
};

} // namespace Wyn
