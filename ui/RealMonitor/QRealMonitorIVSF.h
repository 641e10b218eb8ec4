#pragma once
// Live view of face-detection devices (IVS_FR): a face button in the bar's
// free space and face alarms shown in the face pop-up.
#include "ui/RealMonitor/QIvsVariantKit.h"
#include "ui/RealMonitor/QRealMonitorCtrl.h"

namespace Wyn {

class CIvsFDlg;
class QRealMonitorIVSTOOL;

class QRealMonitorIVSF : public QRealMonitorCtrl {
    Q_OBJECT
public:
    explicit QRealMonitorIVSF(QWidget* parent = nullptr);
    ~QRealMonitorIVSF() override;

    // Creates the tool bar in face mode and hides the bar's task, TV-wall and share controls.
    void InitIvsLayout();
    void InitTrees() override;
    int SetTaskRunning(bool) override { return 0; }
    int OnDeviceChange(const char* devId, int changeType) override;
    QRealMonitorIVSTOOL* ToolBar() const { return m_pIvsTool; }
    CIvsFDlg* FacePopup() const { return m_pFaceDlg; }

    static QIvsVariantKit::Masks TreeMasks();

public slots:
    void OnClickFaceDection();
    // Face alarms go to the pop-up, the others to the module; both buffers are released here.
    int OnAlarmIvsNotify(QString strCameraId, int nAlarmType, int nEvenType, QString strChannelName,
                         QString strDeviceName, long long nTime, QString strMessage, char* pAlarmData,
                         int nAlarmDataLen, char* pPicData, int nPicDataLen) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void PlaceToolBar();

    QRealMonitorIVSTOOL* m_pIvsTool = nullptr;
    CIvsFDlg* m_pFaceDlg = nullptr;
};

} // namespace Wyn
