#pragma once
// The plate-recognition monitor module: the picture bay grid with its tool
// bar, the device tree of plate devices with a map panel, and the car list.
#include <map>
#include <string>

#include <QModelIndex>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include "hub/IModuleComponent.h"
#include "qbx/DMutex.h"
#include "qbx/DNetUtil.h"
#include "ui/plate/IPlateMonitor.h"

class QComboBox;
class QHeaderView;
class QKeyEvent;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QWebView;

namespace Pavo {
class IPavoEntity;
}

namespace Wyn {

class CANPRCodeText;
class CTreeMsgTransfer;
class IANPRMonitorComponent;
class IClientInitComponent;
class IDeviceInfoComponent;
class IPicAccessComponent;
class IPtzComponent;
class IRealStreamComponent;
class IRenderComponent;
class ITreeDataMgrComponent;
class QANPRDevTreeMenu;
class QANPRDevTreeMenuCmd;
class QDeviceTreeWnd;
class QPicPlayWnd;
class QSliderX;
class TreeItem;
struct CAR_INFO_EX_T;

class QANPRMonitorCtrl : public QWidget, public IModuleComponent, public IPlateMonitor {
    Q_OBJECT
public:
    QANPRMonitorCtrl(QWidget* parent, int mode);
    ~QANPRMonitorCtrl() override;

    int Init(IANPRMonitorComponent* anpr, Pavo::IPavoEntity* entity, IDeviceInfoComponent* deviceInfo,
             IPtzComponent* ptz, IRealStreamComponent* live, IRenderComponent* render, int unused,
             IClientInitComponent* login, CTreeMsgTransfer* treeTransfer, IPicAccessComponent* picAccess);
    // The tree data the device tree is built from; before Init.
    void SetTreeDataManager(ITreeDataMgrComponent* manager) { m_treeData = manager; }
    void SetPicDir(QString folder);
    int SetEmapCtrl(QObject* map);
    void SetWndSplit(int count);
    bool IsFlushStopped() const { return m_flushStopped; }
    void SetFlushState(int state);
    void CloseAllMonitor();
    void SetEmapShow(bool on);
    void SetPicWndFullScreen(bool on);
    void LoadEmapLocation();
    static int SplitIndexToCount(int index);
    static int SplitCountToIndex(int count);
    static int GetReachableEmapIp(const char* text, char* out, int port);

    // Tree, bays and device reactions.
    void InitDevTree();
    void OpenBaysOfItem(QWidget* treeWnd, TreeItem* item);
    void CloseBaysOfItem(QWidget* treeWnd, TreeItem* item);
    void OpenMonitorOfItem(TreeItem* item);
    bool CollectOnlineChannels(TreeItem* item, int max, std::map<std::string, std::string>& channels);
    void CloseMonitorOfItem(TreeItem* item);
    void OpenAnprMonitor(const char* channelId);
    QString GetChannelName(QString channelId);
    int ShowIVSDevSetting(QWidget* treeWnd, TreeItem* item);
    int ShowIVSChnlSetting(QWidget* treeWnd, TreeItem* item);
    void ShowTreeDevice(bool show);
    void SwitchToEmap(const char* channelId);

    // The car-list text of a column for a car block.
    QString GetCarInfoText(int column, const CAR_INFO_EX_T& block);

    QPicPlayWnd* Grid() const { return m_grid; }
    QDeviceTreeWnd* Tree() const { return m_tree; }
    QTableView* CarList() const { return m_table; }
    QStandardItemModel* CarModel() const { return m_model; }
    QANPRDevTreeMenu* TreeMenu() const { return m_menu; }

    // IModuleComponent
    int UnInitModule() override;
    int OnCmsDisconnected() override;
    int OnLoginComplete() override { return 0; }
    int OnGrantChange() override;
    int OnDeviceChange(const char* devId, int changeType) override;
    int OnDevStatusChange(const char* id, int nodeType, int status) override;
    int OnGroupChange(int type, QString depCode) override;

    // IPlateMonitor
    void CloseVideo() override { CloseAllMonitor(); }
    void SetWindowCount(int n) override { SetWndSplit(n); }
    void SetPicFolder(QString path) override { SetPicDir(path); }
    int SetMapWidget(QWidget* map) override { return SetEmapCtrl(map); }
    void RefreshPicStatus() override;
    bool IsRefreshPaused() override { return m_flushStopped; }
    void SetHidden(int hidden) override;
    QMetaObject::Connection ConnectSendANPRUserNotify(QObject* receiver, std::function<void(QStringList)> slot,
                                                      Qt::ConnectionType type) override;
    QMetaObject::Connection ConnectANPRSwitchShowCtrl(QObject* receiver, std::function<void(int, QWidget*)> slot,
                                                      Qt::ConnectionType type) override;

signals:
    void sgnSwitchtoEmap(QString chlId);
    void sgnChangeFlushState();
    void sgnFindCarInfo(QString carNum, int nPlateColor);
    void sgnSendANPRUserNotify(QStringList strChannelIDList);
    void sgnANPRSwitchShowCtrl(int nShowID, QWidget* pWidget);

public slots:
    void OnOpenOpenAnprMonitor(QStringList szCameraId) override;

protected slots:
    void OnUpdateList(int iPicIndex);
    void OnBnClickedMinSplit();
    void OnBnClickedMaxSplit();
    void OnNMSldChange(int index);
    void OnBnANPRFullScreen();
    void OnDClickedTableItem(QModelIndex index);
    void OnBnPicFlush();
    void OnKeyPressed(QKeyEvent* event);
    void OnTreeDragItem(void* pTreeWnd, void* item);
    void OnTreeDClicked(Wyn::TreeItem* item, QWidget* wnd);
    void OnTreeLClicked(Wyn::TreeItem*, QWidget*) {}
    void OnTreeRClicked(Wyn::TreeItem* item, QWidget* treeWnd);
    void OnLoadFinished(bool ok);
    void OnWndClicked(int WndID, int xPos, int yPos);
    void OnBtnEmapShowClicked();
    void OnBtnEmapHideClicked();
    void OnNotifyChangeFlushState();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetupForm();
    void InitPicInfoTable();
    void ApplyStyle();
    void ShowSplitTip(int value);

    QWidget* m_toolBar = nullptr;
    QWidget* m_rightColumn = nullptr;
    QWidget* m_emapHide = nullptr;
    QWidget* m_webBack = nullptr;
    QPushButton* m_btnMinSplit = nullptr;
    QPushButton* m_btnMaxSplit = nullptr;
    QPushButton* m_btnFullScreen = nullptr;
    QPushButton* m_btnPicRefresh = nullptr;
    QPushButton* m_btnEmapShow = nullptr;
    QPushButton* m_btnEmapHide = nullptr;
    QSliderX* m_slider = nullptr;
    QComboBox* m_scale = nullptr;
    QWebView* m_web = nullptr;
    QPicPlayWnd* m_grid = nullptr;
    QDeviceTreeWnd* m_tree = nullptr;
    QTableView* m_table = nullptr;

    QLabel* m_splitTip = nullptr;
    QANPRDevTreeMenu* m_menu = nullptr;
    QANPRDevTreeMenuCmd* m_menuCmd = nullptr;
    QHeaderView* m_header = nullptr;
    QStandardItemModel* m_model = nullptr;
    bool m_fullScreen = false;
    bool m_flushStopped = false;
    CANPRCodeText* m_codes = nullptr;
    QRect m_gridGeometry{0, 0, 0, 0};
    int m_mapGate = 1;
    qbx::DMutex m_mapGateLock;
    Pavo::IPavoEntity* m_entity = nullptr;
    IDeviceInfoComponent* m_deviceInfo = nullptr;
    IANPRMonitorComponent* m_anpr = nullptr;
    QObject* m_emap = nullptr;
    CTreeMsgTransfer* m_treeTransfer = nullptr;
    ITreeDataMgrComponent* m_treeData = nullptr;
    bool m_emapEnabled = false;
    int m_lastRow = -1;
    int m_mode = 0;
};

} // namespace Wyn
