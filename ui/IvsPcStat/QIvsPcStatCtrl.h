#pragma once
// The people-count statistics page: a tree of the people-count channels and
// the page's clock, fed by the SDK's intelligent-video module.
#include <QWidget>

#include "hub/IModuleComponent.h"
#include "sdk/Src/PavoCBMessage.h"

class QLabel;
class QTimer;

namespace Pavo {
class IPavoEntity;
class IPavoFuncBase;
} // namespace Pavo

namespace Wyn {

class IDeviceInfoComponent;
class ITreeDataMgrComponent;
class QDeviceTreeWnd;

class QIvsPcStatCtrl : public QWidget, public IModuleComponent {
    Q_OBJECT
public:
    // Department, device and channel items, encoder channels of camera types
    // 0 to 2, and people-count (IVS_PC) devices: node-type bits 0-2, 6-8 and 25.
    static const int kTreeMask1 = 0x1 | 0x2 | 0x4 | 0x40 | 0x80 | 0x100 | (1 << 25);

    explicit QIvsPcStatCtrl(QWidget* parent = nullptr);
    ~QIvsPcStatCtrl() override;

    // -1 when the entity gives no intelligent-video module or there is no channel tree.
    int SetComponents(IDeviceInfoComponent* deviceInfo, Pavo::IPavoEntity* entity, ITreeDataMgrComponent* transfer);
    void InitTree();
    QDeviceTreeWnd* ChannelTree() const { return m_pTree; }
    bool ClockRunning() const;

    static int PavoMsgCallBack(int, Pavo::PavoCBMessage* msg, void* user);

    int UnInitModule() override;
    int OnCmsDisconnected() override { return 0; }
    int OnLoginComplete() override { return 0; }
    int OnGrantChange() override { return 0; }
    int OnDeviceChange(const char*, int) override { return 0; }
    int OnDevStatusChange(const char*, int, int) override { return 0; }
    int OnGroupChange(int, QString) override { return 0; }

private:
    void ShowTime();

    QDeviceTreeWnd* m_pTree = nullptr;
    QLabel* m_pClock = nullptr;
    QTimer* m_pClockTimer = nullptr;
    Pavo::IPavoFuncBase* m_pIvs = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
};

} // namespace Wyn
