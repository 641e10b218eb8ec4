#pragma once
// Base of the live-view modules: the grid and the components every live
// view hands to it. Variants without a form get their grid from here.
#include <QWidget>

namespace Wyn {

class CTreeMsgTransfer;
class IClientInitComponent;
class IDeviceInfoComponent;
class IRealStreamComponent;
class IRenderComponent;
class ITreeDataMgrComponent;
class QRealMonitorWnd;
class QWndRClickAction;

class QRealMonitorBaseCtrl : public QWidget {
    Q_OBJECT
public:
    explicit QRealMonitorBaseCtrl(QWidget* parent = nullptr);
    ~QRealMonitorBaseCtrl() override;

    // Creates (or, in the module, adopts) the grid and wires it.
    virtual void InitVideoWnd(ITreeDataMgrComponent* transfer, int useRClickAction, QWndRClickAction* rclickAction,
                              int parentFlag);
    virtual int SetDeviceInfoComponent(IDeviceInfoComponent* deviceInfo);
    virtual void InitConnections() = 0;

    QRealMonitorWnd* Grid() const { return m_pPlayerWnd; }

protected:
    QRealMonitorWnd* m_pPlayerWnd = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    IClientInitComponent* m_pClientInit = nullptr;
    ITreeDataMgrComponent* m_pTreeMsgTransfer = nullptr;
    IRenderComponent* m_pRender = nullptr;
    IRealStreamComponent* m_pRealStream = nullptr;
};

} // namespace Wyn
