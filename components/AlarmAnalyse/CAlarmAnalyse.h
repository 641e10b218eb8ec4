#pragma once
// The alarm-analysis component, as far as the login's alarm-control step
// needs it: registration with the alarm function module and the start of
// the scheme download.
#include "control/WynData/IComponentSwitches.h"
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

    bool IsProcessing();

    static int PavoCallback(int reserved, Pavo::PavoCBMessage* msg, void* user);

private:
    void Unregister();

    qbx::DMutex m_lock;
    Pavo::IPavoFuncBase* m_alarmModule = nullptr;
    IDeviceInfoComponent* m_deviceInfo = nullptr;
    IInitCallback* m_initCallback = nullptr;
    bool m_processing = false;
};

} // namespace Wyn
