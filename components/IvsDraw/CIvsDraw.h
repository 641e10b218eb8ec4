#pragma once
// The overlay component: one painter per bound player port.
#include <map>
#include <memory>

#include "components/IvsDraw/CIvsPaint.h"
#include "components/IvsDraw/IIvsDrawComponent.h"
#include "hub/IHubComponent.h"
#include "qbx/DMutex.h"

namespace Wyn {

class CIvsDraw : public IIvsDrawComponent, public IHubComponent {
public:
    CIvsDraw();
    ~CIvsDraw() override;

    int Attach(const HubComponents&) override { return 0; }
    void Detach() override {}

    fRenderIvsCallback GetIvsDataCallback() override { return &OnIvsData; }
    fRenderDrawCallback GetDrawCallback() override { return &OnIvsDraw; }
    IvsPortContext* GetPortContext(int port) override;
    int AddPort(int port, QWidget* window, PlayerAX* player, int deviceType) override;
    int RemovePort(int port) override;
    int InputRuleConfig(int port, const char* text, int skipCountByte) override;
    int InputAlarmRule(int port, int alarmType, const void* data, int length) override;
    int SetIvsShowFlag(int port, int kind, int flag) override;
    int GetPeopleCount(int port, int* in, int* out) override;
    int GetObjectAtPoint(int port, int x, int y) override;
    int SetPortText(int port, const wchar_t* text) override;
    int SetPeopleCountLabels(const char* inLabel, const char* outLabel) override;

    // Player data callback; user is the port's IvsPortContext.
    static void OnIvsData(char* buffer, long type, long length, long realLength, void* reserved, void* user);
    // Player drawing callback; user is the component.
    static void OnIvsDraw(long port, QPainter* dc, void* user);
    // People-count events of the device-configuration parser; user is the IvsPeopleCount.
    static int OnPeopleCountEvent(int code, void* record, int a, int b, int c, void* user);

private:
    CIvsPaint* Find(int port) const;

    qbx::DMutex m_mutex;
    std::map<int32_t, std::unique_ptr<CIvsPaint>> m_paints;
};

} // namespace Wyn
