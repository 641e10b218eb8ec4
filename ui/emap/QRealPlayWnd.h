#pragma once
// The map's live pop-up: one channel (or the cameras linked to a device) in a
// four-window live grid under a title line, with a PTZ panel.
#include <QPointer>
#include <QRect>
#include <QString>
#include <string>
#include <utility>
#include <vector>

class QKeyEvent;

#include "components/Common/Subscription.h"
#include "ui/common/QBmpDialog.h"
#include "ui/emap/IEmapLivePopup.h"
#include "ui/emap/IRealPlayPopup.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;

namespace Pavo {
class IPavoEntity;
}

namespace Wyn {

class IClientInitComponent;
class IDeviceInfoComponent;
class IOprLogHandleComponent;
class IPtzComponent;
class IRealStreamComponent;
class IRenderComponent;
class IRecordAccessComponent;
class ITalkStreamComponent;
class IIvsDrawComponent;
class ISnapPic;
class QPtzListener;
class QRealMonitorWnd;
class QTalkStreamListener;

class QRealPlayWnd : public QBmpDialog, public IEmapLivePopup, public IRealPlayPopup {
    Q_OBJECT
public:
    QRealPlayWnd(qint64 id, int x, int y, QWidget* parent = nullptr);
    ~QRealPlayWnd() override;

    // -1, and nothing kept, when one of the eleven is missing. The login
    // component is kept only.
    int InitComponents(Pavo::IPavoEntity* entity, IDeviceInfoComponent* deviceInfo, IPtzComponent* ptz,
                       IRealStreamComponent* liveStream, IRenderComponent* render, IRecordAccessComponent* record,
                       IClientInitComponent* login, ITalkStreamComponent* talk, IIvsDrawComponent* ivsDraw,
                       ISnapPic* snap, IOprLogHandleComponent* oprLog);

    // IEmapLivePopup
    QWidget* Widget() override { return this; }
    void SetModuleName(const char* recordFolder) override;
    void SetMultiCast(bool on) override;
    void SetPtzBtnShow(bool show) override;
    void SetGotoPrePoint(int preset, const std::string& name) override;
    int OpenVideo(const EMapOpenVideo& entry) override;
    int OpenLinkVideo(const std::string& channelId, const std::vector<std::string>& cameras) override;
    void CloseAllVideo() override;
    void SetIvsInfo(const std::string& cameraId, int alarmType, int eventType, const std::string& message,
                    const char* data, int length) override;
    void UnInit() override;
    bool IsFullScreen() const override { return m_maximised; }
    int OnDeviceStatusChange(const std::string& id, int nodeType) override;
    int OnDeviceChange(const std::string& devId, int changeType) override;
    void OnGrantChange() override;
    int OnCmsOffline() override;
    void ReOpenVideo() override;
    // Also the hub's pop-up signal.
    QMetaObject::Connection ConnectCloseRealPlay(QObject* receiver, std::function<void(int)> slot,
                                                 Qt::ConnectionType type) override;
    QMetaObject::Connection ConnectSendMessToMap(QObject* receiver, std::function<void(int)> slot,
                                                 Qt::ConnectionType type) override;

    // IRealPlayPopup: the hub's pop-ups of the page's OpenVideoWindows.
    void OpenChannel(QString channelId) override;
    void CloseAllCells() override { CloseAllVideo(); }
    void ReleaseComponents() override { UnInit(); }

    QRealMonitorWnd* VideoGrid() const { return m_pRealWnd; }
    QString Title() const;
    void SetPtzEnabled(bool on);
    bool IsPtzEnabled() const;
    // "Ptz ..." texts go to the operation log of the channel.
    int WriteOperationLog(const std::string& channelId, const QString& text);
    // The step bubble under the slider with n; hidden (0 x 0) outside the slider's range.
    void ShowStepTip(int n);
    QLabel* StepTip() const { return m_stepTip; }
    // The slider's hover, presses and keys; the PTZ buttons' keys.
    bool eventFilter(QObject* watched, QEvent* e) override;

    struct PtzSitePoint {
        int x, y, zoom;
    };
    // 3D positioning of a rectangle drawn in a cell: offsets of its centre from
    // the cell's centre in 1/16384 of the cell, and the zoom of the cell over the
    // rectangle (negated when left > right).
    static PtzSitePoint SiteOfRange(const QRect& cell, int left, int top, int right, int bottom);
    // The slider value a press at x of a slider width pixels wide asks for.
    static int StepAt(int x, int width, int maximum);

signals:
    void SgnCloseRealPlay(int nRealPlayid);
    void SgnSendMessToMap(int key);

public slots:
    void OnClose();
    void OnBtnPtzPressed();
    void OnBtnPtzReleased();
    void OnPtzTimeout();
    void OnPtzStepStretch(int nStep);
    void On3DSitStateChanged(int state);
    void OnMouseSimChanged(int state);
    // The pop-up opens no record streams of its own: a closed stream needs no
    // answer here (the grid ends its own local recordings).
    void OnCloseStreamResult(int wnd, long session, long reserved);
    void OnFirstStreamOccur(int wnd, long session, long reserved);
    void OnGetStreamResult(QString cameraId, int wnd, long result, long session);
    void OnShowCapturePicResult(QString text, int kind);
    // Results of the talk and PTZ listeners: registered, and not acted on.
    void OnStartTalkResult(int result, QString cameraId, int session, long audioType, long bits, long rate,
                           long callbackState);
    void OnStopTalkResult(int result, QString cameraId, long callbackState);
    void OnPtzRightGrabed(QString cameraId, QString cameraName, QString userName, QString level);
    void OnPtzQueryPrePoint(Wyn::IPtzComponent* ptz);
    void OnPtzQueryCruise(Wyn::IPtzComponent* ptz);
    void OnPtzAutuLock(QString cameraId);
    void OnPtzLockResult(int type, QString cameraId, QString userName, int result);
    void OnClickRealPlayWnd(int nWndNum, int nPointX, int nPointY);
    void OnMoveRealwndIn(int nWndNum);
    void OnSetStepSlider(int nWndIndex, int nStep);
    void OnWndRangeSelect(int nWndNum, int nLeft, int nTop, int nRight, int nBottom);
    void OnWndVideoClick(int nWndNum, int nPointX, int nPointY);
    // A title button on the grid's focus window: 0 audio, 1 snapshot, 2 talk,
    // 3 local recording; others do nothing. 0.
    int OnBtnClickedRealPlay(int nType);
    // The grid alone over the whole screen, or back in the pop-up.
    void OnDBClickRealPlayWnd();
    // Keys of the grid: Up and Down go to the map, Escape switches full screen.
    void OnRealWndkeyPress(QKeyEvent* e);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void BuildForm();
    void SetTitleOf(const std::string& channelId);
    void PtzOperate(QObject* button, bool release);
    bool HasPtzRight(const QString& channel) const;
    // Up and Down go to the map page as 38 and 40; false for other keys.
    bool SendArrowToMap(int key);
    // Closes, releases and tells the owner once.
    void CloseOnce();

    qint64 m_id;
    int m_x, m_y;
    int m_normalW = 333, m_normalH = 336;
    bool m_maximised = false;
    bool m_closed = false;
    std::string m_channelId;
    // Channel of the window whose stream started last.
    QString m_currentChannel;
    // Linked cameras of the pop-up and their device types, in window order.
    std::vector<std::pair<std::string, int>> m_linkCameras;
    int m_deviceType = 0;
    int m_ptzStep = 4;
    int m_preset = 0;
    std::string m_presetName;
    int m_opKind = 0;
    int m_opParam = 0;
    bool m_irisToggle = true;

    Pavo::IPavoEntity* m_entity = nullptr;
    IDeviceInfoComponent* m_deviceInfo = nullptr;
    IPtzComponent* m_ptz = nullptr;
    IRealStreamComponent* m_liveStream = nullptr;
    IRenderComponent* m_render = nullptr;
    IRecordAccessComponent* m_record = nullptr;
    IClientInitComponent* m_login = nullptr;
    ITalkStreamComponent* m_talk = nullptr;
    IIvsDrawComponent* m_ivsDraw = nullptr;
    IOprLogHandleComponent* m_oprLog = nullptr;

    QRealMonitorWnd* m_pRealWnd = nullptr;
    QLabel* m_title = nullptr;
    QPushButton* m_btnClose = nullptr;
    QPushButton* m_pBtnUp = nullptr;
    QPushButton* m_pBtnDown = nullptr;
    QPushButton* m_pBtnLeft = nullptr;
    QPushButton* m_pBtnRight = nullptr;
    QPushButton* m_pBtnZoomIn = nullptr;
    QPushButton* m_pBtnZoomOut = nullptr;
    QPushButton* m_pBtnFocusIn = nullptr;
    QPushButton* m_pBtnFocusOut = nullptr;
    QPushButton* m_pBtnApertureIn = nullptr;
    QPushButton* m_pBtnApertureOut = nullptr;
    QCheckBox* m_pChx3DSit = nullptr;
    QCheckBox* m_pChxMouseSim = nullptr;
    QLabel* m_pLabelStep = nullptr;
    QSlider* m_pSliderStep = nullptr;
    QTimer* m_ptzTimer = nullptr;
    QLabel* m_stepTip = nullptr;
    // Registered with the components; their reports are not used.
    QPtzListener* m_ptzListener = nullptr;
    QTalkStreamListener* m_talkListener = nullptr;
    Subscription m_talkListening; // m_talkListener's, with m_talk
    Subscription m_ptzListening;  // m_ptzListener's, with m_ptz
    QPointer<QWidget> m_notice;
};

} // namespace Wyn
