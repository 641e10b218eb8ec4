#pragma once
// Live view of people-count devices (IVS_PC): the live page of the
// people-count tab host.
#include "ui/RealMonitor/QIvsVariantKit.h"
#include "ui/RealMonitor/QRealMonitorCtrl.h"

namespace Wyn {

class QRealMonitorIVSPC : public QRealMonitorCtrl {
    Q_OBJECT
public:
    explicit QRealMonitorIVSPC(QWidget* parent = nullptr);

    void InitIvsLayout();
    void InitTrees() override;
    int SetTaskRunning(bool) override { return 0; }
    int OnDeviceChange(const char* devId, int changeType) override;

    static QIvsVariantKit::Masks TreeMasks();
};

} // namespace Wyn
