#pragma once
// TV-wall task editor: the wall and task lists, the layout drawing with its
// tool bar, the channel table of the selected window, the organisation tree
// the channels come from, and the one-window preview. The walls and tasks it
// knows, its sends and saves, the binding rules and the eye's geometry are
// TVWallTaskBook, TVWallTaskSender, TVWallChannelRules and TVWallEyeView.
#include <QMap>
#include <QModelIndex>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <list>
#include <string>
#include <vector>

#include "components/Common/Subscription.h"
#include "components/Task/ITVMatrixTaskComponent.h"
#include "ui/DeviceTree/NodeTypeMask.h"
#include "ui/tvwall/ITVWallTaskEditor.h"
#include "ui/tvwall/TVWallCellEditors.h"
#include "ui/tvwall/TVWallChannelRules.h"
#include "ui/tvwall/TVWallEditState.h"
#include "ui/tvwall/TVWallFloatingWidgets.h"
#include "ui/tvwall/TVWallTaskBook.h"
#include "ui/tvwall/TVWallTaskSender.h"
#include "ui/tvwall/TVWallThumbs.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStackedWidget;
class QMultiSetStreamTypeDlgTV;
class QStandardItemModel;

namespace Wyn {

class CTreeMsgTransfer;
class IClientInitComponent;
class IDeviceInfoComponent;
class IOprLogHandleComponent;
class IPtzComponent;
class IRealStreamComponent;
class IRenderComponent;
class ITreeDataMgrComponent;
class QDevTreeRClickAction;
class QDeviceInfoListener;
class QDeviceTreeWnd;
class QEyeControlDlg;
class QGraphicConfigWnd;
class QListShowArea;
class QMulitSetOsdEnableDlg;
class QMultiDealWithTV;
class QMultiDeleteTV;
class QMatrixTaskListener;
class QNotifyDlg;
class QOneKeyChangeDlg;
class QPtzListener;
class QRealMonitorWnd;
class QScreenThumbnail;
class QSetMatrixPlanDlg;
class QTVMatrixTableView;
class QTVMatrixTaskCtrl;
class QTVPushButton;
class QTVWallScreenSwitchDlg;
class QTVWallSetOpenWndNumDlg;
class QTaskMonitorBtnMgr;
class QTaskSaveDlg;
class TreeItem;
class WaitingWidget;

// The window count of the custom rows-by-columns button.
constexpr int kCustomOpenWndCount = 65;

class QSetMatrixTaskDlg : public QWidget, public ITVWallTaskEditor {
    Q_OBJECT

public:
    QSetMatrixTaskDlg(QWidget* parent, int mode);
    ~QSetMatrixTaskDlg() override;

    // 0; -1 for a null TV-wall component.
    int Init(ITVMatrixTaskComponent* tvWall, IDeviceInfoComponent* deviceInfo, IRealStreamComponent* live,
             IRenderComponent* render, IOprLogHandleComponent* oprLog, CTreeMsgTransfer* transfer,
             IClientInitComponent* login, IPtzComponent* ptz, QMatrixTaskListener* listener, int userNo);
    void UnInit();
    void ResetAll();
    int ClearTaskTable();
    void SetOnlineState(bool online);
    int RemoveChanlFromWnd(const char* channelId);
    int ModifyChanl(const char* deviceId);
    int ChangeConfigInfo(bool instantPlayback);

    // Binding (drop, double click, page call).
    int BoundChnlToWnd(const std::string& channelId);
    void AddChannelToWindow(const TVWallChannel_t& channel);
    void AddTreeItemToWindow(TreeItem* item);
    bool IsStreamTypeSupported(int row, int streamType);

    // Walls and tasks.
    void LoadTVWallList();
    void OnTVWallConfigLoaded(int wallId);
    void LoadTaskList();
    void OnTaskInfoLoaded();
    void SelectTVWall(int wallId);
    void SwitchTVWall(int wallId, bool broadcast);
    void SelectTask(int taskId, bool query);
    void SelectTaskFromThumb(int taskId, bool broadcast);
    void UpdateTVTaskInfo(int wallId, int taskId);
    void OnTaskUpdateNotify(int kind, int wallId, int taskId);
    void SetTaskRunState(bool running);
    bool HasRunningPlan(int wallId);
    bool CheckTaskName(const QString& name);
    int OnGroupChanged(int type, QString depCode);
    int CheckPreviewRight();
    void ReopenPreviewVideos();
    // A device changed: the screens of a decoder show its state; the preview of
    // an encoder's camera reopens on the main stream when its stream went away.
    int OnDeviceInfoChanged(const char* devId);

    // The temporary tree of mode 1: the host's channels, or kept until the
    // tree exists (the list and the pending list exchange their contents).
    void FillTempTree(std::vector<std::string>& channels);
    // The tree node type of a channel with its name and tree state; a null
    // type for a channel the tree does not take.
    NodeTypeMask GetChannelNodeType(const std::string& channelId, std::string* name, int* state);

    // Saving and sending.
    void DeleteTask(int taskId);
    void RenameTask(int taskId, QWidget* thumb, const QString& name);
    void SendCurWndToWall();
    void ClearCurWndOnWall();

signals:
    void sgnOperSequence(int sequence);
    void sgnLockBtnChange(bool on);

public slots:
    void OnBnClickShow();
    void OnBnClickHide();
    void OnBnClickedModeOnline();
    void OnBnClickSendToWall();
    void OnBnClickSaveTask();
    void OnBnClickedMoveUp();
    void OnBnClickedMoveDown();
    void OnBnClickedDelete();
    void OnTableViewOperatorClick(int operation, int row);
    void OnReloadCurWndConfig();
    void OnSetStreamAndTimes(int streamType, QString stayTime);
    void OnBnClickedClear();
    void OnClearSingleScreen(int screenId);
    void OnScreenClick(int deviceType, bool combined);
    void setMatrixOpenNum(int rows, int cols);
    void OnBtnOperatorClick();
    void OnBtnSetClick();
    void OnBtnOpenWndClick();
    void OnOpenWndChange();
    void OnBtnEyeClick();
    void OnEyePosChange(QRect eyeArea, QRect viewFrame);
    void OnEyeControlWheelEvent(int delta, QPoint pos, QRect eyeArea);
    void OnUpdateDivision(int) {}
    void OnSelectAllSchemeRows(int logindex, bool checked);
    void OnTableViewVideoClicked(const QModelIndex& index);
    void OnEditingFinishedTableView();
    void OnEidtOsdText();
    void OnCurrentIndexChangedTableView(const QString& text);
    void CboxPrepointIndexChanged(int index);
    void OnQueryPrePointEx(Wyn::IPtzComponent* ptz, QString cameraId);
    void OnMultiSetDelayTimeFinished();
    void OnMultiSetSteamTypeFinished();
    void OnMulitSetOsdEnableFinished();
    void OnMultiDeleteAllFinished();
    void OnSaveMatrixTask();
    void OnMultiStartOrStop(bool start);
    void OnBnClickedSwitch();
    void OnBtnAddFrameClick();
    void OnCheckDialogLockClick();
    void OnMenuOpenVideo();
    void OnMenuOpenVideoBySub();
    void OnMenuOpenVideoByThree();
    void OnMenuCloseVideo();
    void OnRealStreamResult(QString szCarmerId, int nWndId, int nResult);
    void OnPopRCTreeMenu(TreeItem* item, QWidget* tree);
    void OnBnClickedOpenVideo();
    int OnStatusChange(QString id, int kind, int status);
    int OnDeviceChange(int kind, QString depCode, QString devId, QString name, QString channels);
    void OnItemDbClicked(TreeItem* item, QWidget* tree);
    // A tree drag reaches the editor through the drawing's drop; these two do nothing.
    void OnItemDrag(TreeItem*, int, int, QWidget*) {}
    void OnBnClickTaskManage() {}
    void OnAcceptDropEvent(void* dragWnd, void* dragItem);
    void OnTVWallNotifyMsg(int kind, uint32_t wallId);
    void OnBtnTVWallListClick();
    void OnBtnTVTaskListClick();
    void OnThumbnailOperator(int id, int kind, int operation, QWidget* thumb, QString text);
    void OnBtnTaskStartClick();
    void OnTaskStartOrStop(bool start, int wallId, int screenId, int wndId);
    void OnBtnTVPlanClick();
    void OnReCreateTreeCallback(bool ok, QWidget* tree);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ITVWallTaskEditor, for the TV-wall module.
    void SetCheckDevice(bool on) override { m_state.SetCheckDevice(on); }
    void CloseBusyIndicator() override;
    int CurrentWallId() const override { return m_state.CurTVWallId(); }

    void SendScreenClear(int screenId);
    void PlaceColumnPopup(int column);
    void ApplyStayTimeToAll(const QString& seconds, bool toLayout);
    void SetTableStreamType(int type, bool apply);
    void InitTaskTable();
    void FillChannelRow(int row, const TVWallChannel_t& channel);
    int ReloadChannelTable();
    void UpdateOpenWndButtons(const QStringList& counts, int kind);
    void OnBnClickOpenSpliteWnd(int kind, int count, int screenId);
    void UpdatePtzPanel();
    void CreateNewWindow(int count, int screenId);
    void SplitScreenWindows(int count, int screenId);
    void OpenWndByCount(int count);
    void ClearWallThumbs();
    void ClearTaskThumbs();
    void RefreshWallThumbList();
    void RefreshTaskThumbList();
    void OnThumbnailSelected(int kind, int id);

    int m_nMode;
    ITVMatrixTaskComponent* m_pTVMatrixTask = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    IPtzComponent* m_pPtz = nullptr;
    QPtzListener* m_pPtzListener = nullptr;
    QDeviceInfoListener* m_pDeviceListener = nullptr;
    QDevTreeRClickAction* m_pTreeRClick = nullptr;
    QTaskMonitorBtnMgr* m_pBtnMgr = nullptr;
    QMatrixTaskListener* m_pMatrixListener = nullptr;
    TVWallEditState m_state;
    int m_nRunningTaskId = -1;
    int m_nStartedWallId = -1;
    bool m_bInstantPlayback = false;
    bool m_bFirstTree = true;
    std::string m_strHistoryFile; // the temporary tree's history file, "" when refused
    int m_clickedDeviceType = 0;
    bool m_clickedCombined = false;
    std::string m_strRClickChnlId;
    TVWallTaskBook m_book;
    TVWallTaskSender m_sender;
    TVWallChannelRules m_rules;
    TVWallThumbs m_thumbs;

    QWidget* m_wgtWndBk = nullptr;
    QWidget* m_wgtVideoTable = nullptr;
    QWidget* m_wgtVideoTableShowBtn = nullptr;
    QWidget* m_wgtPtzCtrl = nullptr;
    QStackedWidget* m_stackedWidget = nullptr;
    QGraphicConfigWnd* m_pWndGraphicConfig = nullptr;
    QTVPushButton* m_btnTVWallList = nullptr;
    QTVPushButton* m_btnTVTaskList = nullptr;
    QPushButton* m_btnSaveTask = nullptr;
    QPushButton* m_btnTvPlan = nullptr;
    QPushButton* m_btnModelLine = nullptr;
    QPushButton* m_btnMatrix = nullptr;
    QCheckBox* m_btnStart = nullptr;
    QMap<QPushButton*, int> m_openButtons;
    QPushButton* m_btnClean = nullptr;
    QPushButton* m_btnSwitch = nullptr;
    QCheckBox* m_chAddFrame = nullptr;
    QPushButton* m_btnSet = nullptr;
    QPushButton* m_btnOperator = nullptr;
    QPushButton* m_btnLock = nullptr;
    QPushButton* m_btnHide = nullptr;
    QPushButton* m_btnShow = nullptr;
    QTVMatrixTableView* m_tableViewVideo = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    QDeviceTreeWnd* m_pTreeWnd = nullptr;
    QDeviceTreeWnd* m_pTemTree = nullptr;
    QDeviceTreeWnd* m_pCurTree = nullptr;
    QLabel* m_VideoPreview = nullptr;
    QRealMonitorWnd* m_pRealMonitorWnd = nullptr;
    QNotifyDlg* m_pNotifyDlg = nullptr;
    WaitingWidget* m_pWaitingWidget = nullptr;
    QTVWallScreenSwitchDlg* m_pScreenSwitchDlg = nullptr;
    QListShowArea* m_pListShowArea = nullptr;
    QOneKeyChangeDlg* m_pOneKeyChangeDlg = nullptr;
    QPushButton* m_pBtnEye = nullptr;
    QEyeControlDlg* m_pEyeControlDlg = nullptr;
    QMultiDealWithTV* m_pMultiDelayDlg = nullptr;
    QMultiDeleteTV* m_pMultiDeleteDlg = nullptr;
    ::QMultiSetStreamTypeDlgTV* m_pMultiStreamDlg = nullptr;
    QMulitSetOsdEnableDlg* m_pMultiOsdDlg = nullptr;
    TVWallCellEditors m_cellEditors;
    TVWallFloatingWidgets m_floating;
    int m_nEditRow = -1;
    int m_nEditCol = -1;
    QTVWallSetOpenWndNumDlg* m_pOpenWndNumDlg = nullptr;
    QSetMatrixPlanDlg* m_pPlanDlg = nullptr;
    QMenu* m_pWndMenu = nullptr;
    QAction* m_pActOpenVideo = nullptr;
    QAction* m_pActOpenMain = nullptr;
    QAction* m_pActOpenSub = nullptr;
    QAction* m_pActOpenThree = nullptr;
    QAction* m_pActCloseVideo = nullptr;
    // The listeners' registrations, undone before the listeners go.
    Subscription m_deviceListening; // m_pDeviceListener's, with m_pDeviceInfo
    Subscription m_ptzListening;    // m_pPtzListener's, with m_pPtz

    friend struct TVWallEditorProbe;
};

} // namespace Wyn
