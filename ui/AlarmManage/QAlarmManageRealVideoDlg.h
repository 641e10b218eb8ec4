#pragma once
// The live-video pane of the alarm detail window: one live cell showing a
// camera linked to the alarm, with close/audio title buttons and the
// overlay right-click menu.
#include <QWidget>
#include <string>

namespace Wyn {

class IDeviceInfoComponent;
class IIvsDrawComponent;
class IPtzComponent;
class IRealStreamComponent;
class IRecordAccessComponent;
class IRenderComponent;
class ISnapPic;
class ITalkStreamComponent;
class QAlarmLinkRMRClickAction;
class QAlarmManageRealVideoBtn;
class QRealMonitorWnd;

class QAlarmManageRealVideoDlg : public QWidget {
    Q_OBJECT
public:
    explicit QAlarmManageRealVideoDlg(QWidget* parent = nullptr);

    // Nothing when a component other than the snapshot manager is missing.
    void Init(IRealStreamComponent* live, IRenderComponent* render, ITalkStreamComponent* talk,
              IDeviceInfoComponent* deviceInfo, IRecordAccessComponent* record, IPtzComponent* ptz, ISnapPic* snap,
              IIvsDrawComponent* ivsDraw);
    int OpenRealVideo(const std::string& cameraId, int streamType);
    int CloseRealVideo();
    void StopVideo();
    int SendChangeGrantMsg();
    void UnInit();
    // A removed device: its video closes and the cell reads "device is delete!".
    void DeviceDeleted(const QString& deviceId);
    // A device's status changed (node type 1): offline closes its video, any other status reopens it.
    void DeviceStatusChange(const QString& deviceId, int nodeType);

    QRealMonitorWnd* PlayerWnd() const { return m_pPlayerWnd; }
    QAlarmManageRealVideoBtn* TitleBar() const { return m_pBtnMgr; }
    bool IsInitialised() const { return m_pDeviceInfo != nullptr; }

private:
    QRealMonitorWnd* m_pPlayerWnd;
    QAlarmManageRealVideoBtn* m_pBtnMgr;
    QAlarmLinkRMRClickAction* m_pRClickAction;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
};

} // namespace Wyn
