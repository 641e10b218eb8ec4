#pragma once
// Live view of behaviour-analysis devices (IVS_B, SMART_IPC, SMART_NVR).
#include "ui/RealMonitor/QIvsVariantKit.h"
#include "ui/RealMonitor/QRealMonitorCtrl.h"

namespace Wyn {

class QRealMonitorIVSB : public QRealMonitorCtrl {
    Q_OBJECT
public:
    explicit QRealMonitorIVSB(QWidget* parent = nullptr);

    // Hides the bar's task, TV-wall and share controls; after InitVideoWnd.
    void InitIvsLayout();
    void InitTrees() override;
    int SetTaskRunning(bool) override { return 0; }
    int OnDeviceChange(const char* devId, int changeType) override;

    static QIvsVariantKit::Masks TreeMasks();
};

} // namespace Wyn
