#pragma once
// A login component that logs nobody in: every call answers 0, and the client
// record is what the test puts into info.
#include "components/Login/IClientInitComponent.h"

namespace testkit {

class ClientInitStub : public Wyn::IClientInitComponent {
public:
    int Attach(const Wyn::HubComponents&) override { return 0; }
    void Detach() override {}
    int SetIDeviceInfoComponent(Wyn::IDeviceInfoComponent*) override { return 0; }
    int SetAlarmAnalyse(Wyn::IAlarmAnalyseComponent*) override { return 0; }
    int SetITreeDataMgrComponent(Wyn::IHubComponent*) override { return 0; }
    int SetIPtzComponent(Wyn::IHubComponent*) override { return 0; }
    int SetListener(Wyn::IClientInitListener*) override { return 0; }
    int SetLoginOnly(bool) override { return 0; }
    int Login(const char*, int, const char*, const char*) override { return 0; }
    int GetClientInfo(Wyn::ClientInfo* out) override
    {
        *out = info;
        return 0;
    }

    Wyn::ClientInfo info;
};

} // namespace testkit
