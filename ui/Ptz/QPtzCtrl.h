#pragma once
// PTZ page of the live view: steers the camera of the last clicked video window.
#include <map>
#include <string>

#include <QWidget>

#include "components/Common/Subscription.h"
#include "components/Ptz/IPtzComponent.h"
#include "ui/Ptz/PtzTypes.h"

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSlider;
class QStackedWidget;
class QTimer;
class QVBoxLayout;

namespace Wyn {

class IOprLogHandleComponent;
class QAssistantCmdDlg;
class QBasePlayWnd;
class QCruiseSetDlg;
class QCruiseTabwndDlg;
class QLineScanTrackDlg;
class QNotifyDlg;
class QPreSetPosDlg;
class QPresetposTabwndDlg;
class QPtzAssisFuncDlg;
class QPtzListener;
class QPtzMenuDlg;
class QSkinCombox;

// The panel's widget tree; the pages and controllers work on it.
struct Ui_QPtzCtrl {
    QVBoxLayout* verticalLayout_17 = nullptr;
    QWidget* wgtTop = nullptr;
    QVBoxLayout* verticalLayout_7 = nullptr;
    QWidget* widget_25 = nullptr;
    QWidget* widget_26 = nullptr;
    QWidget* wgtCircleBg = nullptr;
    QPushButton* m_btnUp = nullptr;
    QPushButton* m_btnDown = nullptr;
    QPushButton* m_btnLeft = nullptr;
    QPushButton* m_btnRight = nullptr;
    QPushButton* m_btnNorthWest = nullptr;
    QPushButton* m_btnNorthEast = nullptr;
    QPushButton* m_btnSouthWest = nullptr;
    QPushButton* m_btnSouthEast = nullptr;
    QCheckBox* m_btnCenter = nullptr;
    QCheckBox* m_btnLock = nullptr;
    QCheckBox* m_btnMouse = nullptr;
    QWidget* widget_5 = nullptr;
    QWidget* widget_3 = nullptr;
    QWidget* widget_4 = nullptr;
    QWidget* widget_6 = nullptr;
    QPushButton* m_btnScale1 = nullptr;
    QPushButton* m_btnScale2 = nullptr;
    QPushButton* m_btnFocusUp = nullptr;
    QPushButton* m_btnFocusDown = nullptr;
    QPushButton* m_btnApertureUp = nullptr;
    QPushButton* m_btnApertureDown = nullptr;
    QWidget* widget_30 = nullptr;
    QPushButton* btnMoreFunEx = nullptr;
    QPushButton* btnMoreFun = nullptr;
    QWidget* wgtMoreFun = nullptr;
    QVBoxLayout* verticalLayout_8 = nullptr;
    QWidget* line = nullptr;
    QLabel* label_5 = nullptr;
    QSlider* m_btnPTZSlider = nullptr;
    QWidget* widget_24 = nullptr;
    QVBoxLayout* verticalLayout_16 = nullptr;
    QSkinCombox* cmbPtzOptions = nullptr;
    QStackedWidget* stkPtzOpt = nullptr;
    QWidget* pgPrePoint = nullptr;
    QWidget* pgCruise = nullptr;
    QWidget* pgLight = nullptr;
    QWidget* pgRainbrush = nullptr;
    QWidget* pgPtzmenu = nullptr;
    QWidget* pgAutorotate = nullptr;
    QWidget* pgAssistone = nullptr;
    QWidget* pgAssisttwo = nullptr;
    QWidget* pgInfrared = nullptr;
    QWidget* pgLinescan = nullptr;
    QWidget* pgCruisetrace = nullptr;
    QPresetposTabwndDlg* m_pPrepointTabwndDlg = nullptr;
    QCruiseTabwndDlg* m_pCruiseTabwndDlg = nullptr;
    QPushButton* m_btnLight = nullptr;
    QPushButton* m_btnRainBrush = nullptr;
    QPushButton* m_btnPtzMenu = nullptr;
    QPushButton* m_btnAutoRotate = nullptr;
    QPushButton* m_btnAssistOne = nullptr;
    QPushButton* m_btnAssistTwo = nullptr;
    QPushButton* m_btnInfrared = nullptr;
    QPushButton* m_btnSetLeftBorder = nullptr;
    QPushButton* m_btnSetRightBorder = nullptr;
    QPushButton* m_btnAssisStopStart = nullptr;
    QSkinCombox* m_cbTrackNum = nullptr;
    QPushButton* m_btnAssistSetTrack = nullptr;
    QPushButton* m_btnAssisStopRun = nullptr;

    void setupUi(QWidget* panel);
    void retranslateUi(QWidget* panel);
    // The form's own sheet: boxes that take clicks over their whole size.
    static QString BaseStyleSheet();
    // The look of boxes and buttons where no skin gives them images.
    static QString PlainStyleSheet();
};

class QPtzCtrl : public QWidget {
    Q_OBJECT
public:
    explicit QPtzCtrl(QWidget* parent = nullptr);
    ~QPtzCtrl() override;

    Ui_QPtzCtrl* Form() const { return m_pUi; }

    // Services of the pages and dialogs.
    int SetPtzComponent(IPtzComponent* ptz, IOprLogHandleComponent* oprLog);
    IPtzComponent* GetPtzComponent() const { return m_pIPtz; }
    std::string GetCameraId() const { return m_strCameraId; }
    int WriteOprLog(const char* cameraId, const char* text);
    void ShowNotifyMsg(const QString& text, bool success = false);
    QNotifyDlg* NotifyDlg() const { return m_pNotifyDlg; }
    QPreSetPosDlg* GetPreSetPosDlg();
    QPtzMenuDlg* GetPtzMenuDlg();
    QAssistantCmdDlg* GetAssistantCmdDlg();
    QCruiseSetDlg* CreateCruiseSetDlg();
    QLineScanTrackDlg* GetLineScanTrackDlg();
    QLineScanTrackDlg* LineScanTrackDlg() const { return m_pLineScanTrackDlg; }
    QPresetposTabwndDlg* PresetPage() const { return m_pPrepointTabwndDlg; }
    QCruiseTabwndDlg* CruisePage() const { return m_pCruiseTabwndDlg; }
    QPtzAssisFuncDlg* AssisFuncDlg() const { return m_pAssisFuncDlg; }
    QLabel* StepTip() const { return m_pStepTip; }
    int GetPanelHeight() const;
    int CurrentWnd() const { return m_nCurWnd; }
    int Manufacturer() const { return m_nManufacturer; }
    bool Is3DOn() const { return m_b3DOn; }
    bool IsMouseSimulateOn() const { return m_bMouseSimulate; }
    bool HoldTimerActive() const;
    // The remembered state of a camera; null when it has none.
    const PtzCamState* CamState(const std::string& cameraId) const;

    // Hold buttons (action 1 starts, 2 stops).
    bool ptzCtrl(QObject* button, int action);
    void ShowStepTip(int value);
    int KeyboardPtzOpr(int code, int step, int param);
    int KeyboardButtonCmd(int code, int step, int param);
    int DispatchMoreFunCmd(int code, int step, int param);

    // 3D positioning.
    void PtzSiteByClick(int wnd, int x, int y, QBasePlayWnd* playWnd);
    int PtzSiteByRange(int wnd, int x1, int y1, int x2, int y2, QBasePlayWnd* playWnd);
    void Resync3DSite(bool hidden);

    // Binding, rights and running functions.
    int OnClick(int wnd, int x, int y, QBasePlayWnd* playWnd);
    void DisablePtzCtrl(bool bDisable);
    void SetModuleHidden(bool hidden);
    int RestorePtzStep(const QString& cameraId);
    int DetachPtzComponent();
    bool CheckPtzRunning(int type);
    void SetPtzRunState(int type, int value);
    void SetLockState(int state);

    // Device operations of the live view's device menu.
    int GetDeviceInfo(const char* deviceId, const char* targetId);
    int GetDeviceStatusInfo(const char* deviceId, const char* targetId);
    int DeviceReboot(const char* deviceId, const char* targetId);
    int StartManualRecording(const char* deviceId, const char* targetId);
    int StopManualRecording(const char* deviceId, const char* targetId);
    int DeviceRecovery(const char* deviceId, const char* targetId);
    int StopRecovery(const char* deviceId, const char* targetId);
    int DeviceAlarmReset(const char* deviceId, const char* targetId);

signals:
    void sgnPtzStatus(Wyn::Ptz_Cmd_e nCmd, int nWndNo);
    void sgnPtzStatusEx(Wyn::Ptz_Cmd_e nCmd, int nWndNo, QString& strCameraId);
    void sgnShowNotifyDlg(QString str);
    // The records are valid while the signal is delivered: connect directly.
    void sgnDeviceInfo(Wyn::DeviceInfoMsg_s* pDeviceInfoMsg, int retVal);
    void sgnDeviceStatusInfo(Wyn::DeviceStatusInfoMsg_s* pDeviceStatusInfoMsg, int retVal);
    void sgnDealDeviceOperationResult(Wyn::DeviceSignal_s, int);
    void sgnMoreFunPanelExpand(bool bExpand);

public slots:
    void OnBnClkPtzLock();
    void OnBnClkPtzCenter();
    void OnPtzOpChanged(int index);
    void OnBnClkMouseSimu();
    void OnBnClkPtzRdoAssis() {}
    void OnBnClkPtzRdoPrepoint() {}
    void OnBnClkPtzRdoCruise() {}
    void OnNMReleasedcapturePtzSld(int nStep);
    int OnRightGrabed(QString strCameraId, QString strCameraName, QString strUserName, QString strLevel);
    void OnQueryPrePoint(Wyn::IPtzComponent* pIPtz);
    void OnQueryCruise(Wyn::IPtzComponent* pIPtz);
    void OnPtzAutoUnlock(QString strCameraId);
    int OnPtzLockResult(int nType, QString strCameraId, QString strUserName, int nResult);
    int OnRealStreamResult(QString szCarmerId, int nWndId, int nResult);
    int OnLockedByUser(int nRestult, QString strUserName);
    int OnPrepointOperResult(QString szCameraId, QString szPreName, int nId, int nOper, int nResult,
                             QString strUserName);
    int OnCruiseOperResult(QString szCameraId, int nLength, int nResult);
    void OnShowDeviceInfo(Wyn::DeviceInfoMsg_s deviceInfo, int retVal);
    void OnShowDeviceStatusInfo(Wyn::DeviceStatusInfoMsg_s deviceStatusInfo, int retVal);
    void OnDealDeviceOperationResult(DeviceSignal_s type, int retVal);
    void OnQryPrepointRequest();
    void OnQryCruiseRequest();
    void OnTimeout();
    void OnSetPtzSliderStep(int nWndNo, int nStep);
    void OnStepSliderAction(int action);
    void OnBtnMoreFunClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The step of a camera that has none of its own.
    static constexpr int kDefaultStep = 4;

    struct HoldButton {
        int kind;
        int command;
        const char* startText;
        const char* stopText;
    };
    bool FindHoldButton(QObject* button, HoldButton* out) const;
    void ExpandMoreFun();
    void ApplyTooltips();
    QString LockTooltip() const;
    void SetSliderValue(int value);

    IPtzComponent* m_pIPtz = nullptr;
    QPtzListener* m_pPtzListener = nullptr;
    QTimer* m_pHoldTimer = nullptr;
    int m_nTimeID = 0;
    IOprLogHandleComponent* m_pOprLog = nullptr;
    QPreSetPosDlg* m_pPreSetPosDlg = nullptr;
    QPtzMenuDlg* m_pPtzMenuDlg = nullptr;
    QAssistantCmdDlg* m_pAssistantCmdDlg = nullptr;
    QLineScanTrackDlg* m_pLineScanTrackDlg = nullptr;
    QCruiseSetDlg* m_pCruiseSetDlg = nullptr;
    QPresetposTabwndDlg* m_pPrepointTabwndDlg = nullptr;
    QCruiseTabwndDlg* m_pCruiseTabwndDlg = nullptr;
    QPtzAssisFuncDlg* m_pAssisFuncDlg = nullptr;
    QNotifyDlg* m_pNotifyDlg = nullptr;
    Ui_QPtzCtrl* m_pUi = nullptr;
    QLabel* m_pStepTip = nullptr;
    std::string m_strCameraId;
    int m_nManufacturer = 1;
    bool m_b3DOn = false;
    bool m_bMouseSimulate = false;
    int m_nCurWnd = -1;
    std::map<std::string, PtzCamState> m_mapCamState;
    Subscription m_listening; // m_pPtzListener's, while there is a component
    int m_nHoldKind = 0;
    int m_nHoldCmd = 0;
    int m_nIrisPulse = 2;
};

} // namespace Wyn
