#pragma once
// Live view of intelligent speed domes (ISD): a "follow" check box, and a
// rectangle drawn in a tracking window is sent as the target to follow.
#include "ui/RealMonitor/QIvsVariantKit.h"
#include "ui/RealMonitor/QRealMonitorCtrl.h"

namespace Wyn {

class QRealMonitorIVSTOOL;

class QRealMonitorISD : public QRealMonitorCtrl {
    Q_OBJECT
public:
    explicit QRealMonitorISD(QWidget* parent = nullptr);

    // Creates the tool bar in track mode and hides the bar's task, TV-wall
    // and share controls.
    void InitIvsLayout();
    // The module's connections, with the grid's clicks and rectangles taken here.
    void InitConnections() override;
    // The module's, and the grid's entity for the tracking requests.
    int SetPavoEntity(Pavo::IPavoEntity* entity);
    void InitTrees() override;
    int SetTaskRunning(bool) override { return 0; }
    int OnDeviceChange(const char* devId, int changeType) override;
    QRealMonitorIVSTOOL* ToolBar() const { return m_pIvsTool; }

    static QIvsVariantKit::Masks TreeMasks();

public slots:
    bool OnBtnISDClicked(Qt::CheckState state);
    void OnWndClick(int nWndNum, int nPointX, int nPointY);
    void OnWndRangeSelect(int nWndNum, int nLeft, int nTop, int nRight, int nBottom);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void PlaceToolBar();

    QRealMonitorIVSTOOL* m_pIvsTool = nullptr;
};

} // namespace Wyn
