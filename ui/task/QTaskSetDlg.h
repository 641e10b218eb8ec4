#pragma once
// The task editor: name, description, window layout, the grid of window
// cells that takes channels dragged from the device tree, the channel table
// of the shown window, and a preview window. It edits its own copy of the
// task and hands it to the task component on Save.
#include <QColor>
#include <QItemSelection>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "components/Task/ITaskComponent.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QMultiSetStreamTypeDlg;

namespace Wyn {

class CTreeMsgTransfer;
class QButtonHeader;
class QMultiDealWith;
class QMultiDelete;
class QCustomSplitDlg;
class QWndSchemeDlg;
class QMoveItemToOtherWnd;
class QNotifyDlg;
class IDeviceInfoComponent;
class IOprLogHandleComponent;
class IRealStreamComponent;
class IRenderComponent;
class ITreeDataMgrComponent;
class QDeviceTreeWnd;
class QRealMonitorWnd;
class QSmartWnd;
class RealWndInfo;
class QTaskMonitorBtnMgr;
class QTaskSetMenu;
class TreeItem;

class QTaskSetDlg : public QWidget {
    Q_OBJECT
public:
    enum { kMaxWindows = 64, kChannelLimit = 36 };
    enum Column { COL_NAME, COL_ID, COL_STAY, COL_PRESET, COL_STREAM, COL_NODE, COL_OPERATION, COL_WINDOW };

    explicit QTaskSetDlg(QWidget* parent);
    ~QTaskSetDlg() override;

    virtual int Init(ITaskComponent* task, IPtzComponent* ptz, IRealStreamComponent* live, IRenderComponent* render,
                     IClientInitComponent* clientInit, IDeviceInfoComponent* deviceInfo, IOprLogHandleComponent* oprLog,
                     CTreeMsgTransfer* treeWorker);
    // The hub's tree data manager, for the device tree (before Init).
    void SetTreeDataManager(ITreeDataMgrComponent* manager);
    void UnInit();
    void ResetTask();
    void ResetWindows();
    int LoadTask(int taskId);
    void AfterShow() {}
    void ClearTreeSearch();
    void SetEditEnable(bool on);
    void OnLoginReady();
    int OnDevStatusChange(const char* devId, int kind);
    int OnDeviceChange(const char* devId, int operation);
    int OnGrantChange();
    int OnGroupChange(int kind, const QString& depCode);
    int SetInstantPlayback(bool on);
    void SaveTask();

    // Channels: window is 1-based.
    bool AddTreeItemToWnd(QWidget* tree, TreeItem* item, int row, int window);
    void AddChannelToWnd(const Task_Chnl_Info& channel, int row, int window);
    void RemoveChannels(const char* devId);
    void ClearShownWnd();
    void ShowWndChannels(int window);
    void SetWndCount(int count);

    int WndCount() const { return m_nWndCount; }
    int ShownWnd() const { return m_nShownWnd; }
    const Task_Wnd_Info& Window(int index) const { return m_windows[size_t(index)]; }
    QSmartWnd* Grid() const { return m_bTaskCtrlWnd; }
    QDeviceTreeWnd* Tree() const { return m_pDevTreeCtrl; }
    QTableView* Table() const { return m_listWndInfo; }
    QStandardItemModel* TableModel() const { return m_pModel; }
    int DefaultStayTime() const { return m_nDefaultStayTime; }
    int DefaultStreamType() const { return m_nDefaultStreamType; }
    bool IsModified() const { return m_bModified; }
    QButtonHeader* Header() const { return m_pHeader; }
    QMultiDealWith* StayTimePopup() const { return m_pMultiDealWith; }
    QMultiSetStreamTypeDlg* StreamPopup() const { return m_pMultiStream; }
    QMultiDelete* DeletePopup() const { return m_pMultiDelete; }
    // Shows the batch panel of header section 2, 4 or 6 under it, hiding the others.
    void ShowMultiPopup(int section);
    // The assist stream needs a unit of more than 1 stream, the third one of 3.
    bool IsStreamSupported(const std::string& channelId, int streamIndex) const;

    QMoveItemToOtherWnd* MoveDialog() const { return m_pMoveDlg; }
    QWndSchemeDlg* SchemeDialog() const { return m_pWndSchemeDlg; }
    QCustomSplitDlg* CustomSplitDialog() const { return m_pCustomSplitDlg; }
    QTaskSetMenu* GridMenu() const { return m_pGridMenu; }
    QTaskMonitorBtnMgr* PreviewButtons() const { return m_pBtnMgr; }
    QRealMonitorWnd* Preview() const { return m_pRealMonitorWnd; }
    QMenu* TreeMenu() const { return m_pTreeMenu; }
    // Sets the tree menu's actions for a right-clicked item; false when the menu is not offered.
    bool PrepareTreeMenu(TreeItem* item, QWidget* tree);

signals:
    void sgnChangeShowWnd();
    // (window count, shown window) for the move dialog's list.
    void sgnCurrentwndNum(int count, int current);

public slots:
    void OnBtnClicked();
    void OnCurrentIndexChangedAlarmType(int index);
    void OnClick(int wnd, int x, int y);
    void OnRClick(int wnd, int x, int y);
    void OnDbClickAddItem(Wyn::TreeItem* item, QWidget* tree);
    virtual void OnItemDrag(Wyn::TreeItem* item, int x, int y, QWidget* tree);
    void OnBnClickedDelete();
    void OnBnClickedMoveUp();
    void OnBnClickedMoveDown();
    void OnLineEditSpinTimesFinished();
    void OneCmbStreamTypChanged(int index);
    void OnTabBtnClicked(int window, bool drag);
    void OnWndClick(int wnd, int x, int y);
    void OnTaskMenuOpenVideo();
    void OnTaskMenuOpenVideoBySub();
    void OnTaskMenuOpenVideoByThree();
    void OnTaskMenuCloseVideo();
    void OnPopRCTreeMenu(Wyn::TreeItem* item, QWidget* tree);
    void OnSelectAllSchemeRows(int section, bool pressed);
    void OnShowSetWndSchemeDlg();
    // A custom layout by its id (100 and up) from the custom-split dialog.
    void OnCustomSplitChanged(int id);
    void OnChangeWndSchemeState(int state);
    void OnDragCallback(void* tree, void* item, int row);
    void OnTableSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnBnClickedOpenVideo(int row);
    void OnShowMoveItemToOtherWnd(int row);
    void OnChangeWndNum(int window);
    void OnMultiSetDelayTimeFinished();
    void OnMultiSetSteamTypeFinished();
    void OnMultiDeleteAllFinished();
    void OnTableItemEdit(const QModelIndex& index);
    void OnTableItemChanged(const QModelIndex& index);
    void EditFinished();
    void ComBoxIndexChanged(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildForm();
    void BuildTable();
    void RefreshWndText(int index);
    void FillTableRow(int row, int window, const Task_Chnl_Info& channel);
    // A preset is shown only when the ball camera's preset list holds it.
    bool HasPreset(const std::string& channelId, int cameraType, int preset) const;
    // 0 insert, 1 replace, 2 remove the table row.
    void EditTableRow(int op, int row, int window, const Task_Chnl_Info& channel);
    void EditWndChannel(int op, int pos, int window, const Task_Chnl_Info& channel);
    void MoveRows(int step);
    int UnitStreams(const std::string& channelId) const;
    // Item 0 to 10 of the window-count box to its count; any other item gives 1.
    static int SplitNumOfIndex(int index);
    static int IndexOfSplitNum(int count);
    void EmptyWindowsFrom(int count);
    bool ShowRefusal(const QString& text);
    void ShowRefusalLater(const QString& text);
    bool IsEncoderChannel(const std::string& channelId) const;
    // The row as a channel: column 0's current name, rotation 0.
    Task_Chnl_Info GetRowChannelInfo(int row) const;
    void ReplaceRowChannel(int row);
    void CloseCellEditor();
    void PlaceMultiPopup(QWidget* popup, int section);
    void AddOperateWidget(int row);
    void SaveWndScheme(const std::string& taskName);
    void OpenMenuChannelStream(int streamType);
    // The preview counts as playing when its focused window is neither idle nor failed.
    bool PreviewPlaying() const;
    // Window 0 plays the channel (on that stream type, 0 any).
    bool PreviewPlays(const std::string& channelId, int streamType) const;
    // False when the channel's device record is not found (nothing opened).
    bool OpenPreview(const std::string& channelId, int streamType);
    // After a device change: the unit lost the stream shown, or an instant-playback
    // window's channel name or device number changed.
    bool PreviewNeedsReopen(const RealWndInfo& info) const;
    void ReopenPreview(const RealWndInfo& info);

    QLineEdit* m_editTaskName = nullptr;
    QLineEdit* m_editDescription = nullptr;
    QComboBox* m_cmbWindowNum = nullptr;
    QComboBox* cmbStreamType = nullptr;
    QLineEdit* lineEditSpinTimes = nullptr;
    QCheckBox* m_openWndScheme = nullptr;
    QSmartWnd* m_bTaskCtrlWnd = nullptr;
    QTableView* m_listWndInfo = nullptr;
    QDeviceTreeWnd* m_pDevTreeCtrl = nullptr;
    QRealMonitorWnd* m_pRealMonitorWnd = nullptr;
    QPushButton* m_btnOK = nullptr;
    QPushButton* m_btnCancel = nullptr;
    QTaskSetMenu* m_pGridMenu = nullptr;
    QTaskMonitorBtnMgr* m_pBtnMgr = nullptr;
    QMenu* m_pTreeMenu = nullptr;
    QMenu* m_pOpenMenu = nullptr;
    QAction* m_actOpenSub = nullptr;
    QAction* m_actOpenThree = nullptr;
    QAction* m_actClose = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    QButtonHeader* m_pHeader = nullptr;
    QMultiDealWith* m_pMultiDealWith = nullptr;
    QMultiSetStreamTypeDlg* m_pMultiStream = nullptr;
    QMultiDelete* m_pMultiDelete = nullptr;
    QPersistentModelIndex m_editedCell;
    QPointer<QWidget> m_pCellEditor;
    QNotifyDlg* m_pNotify = nullptr;
    QMoveItemToOtherWnd* m_pMoveDlg = nullptr;
    QWndSchemeDlg* m_pWndSchemeDlg = nullptr;
    QCustomSplitDlg* m_pCustomSplitDlg = nullptr;
    QPushButton* m_btnWndScheme = nullptr;
    QCheckBox* m_checkBox = nullptr;

    ITaskComponent* m_pTask = nullptr;
    IPtzComponent* m_pPtz = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    Task_Info m_task;
    std::vector<Task_Wnd_Info> m_windows;
    int m_nShownWnd = 1;
    int m_nWndCount = 0;
    int m_nEditTaskId = -1;
    bool m_bEditing = false;
    bool m_bModified = false;
    int m_nLoadedWndCount = 0;
    QString m_strLoadedName;
    QString m_strLoadedDesp;
    SmartWnd_SplitInfo_t m_prevSplit;
    QColor m_boundColour = QColor(115, 139, 187);
    QColor m_emptyColour = QColor(92, 101, 118);
    bool m_bInstantPlayback = false;
    int m_nDefaultStreamType = 1;
    int m_nDefaultStayTime = 10;
    std::string m_strPreviewChannel;
    std::string m_strMenuChannel;
    bool m_bInitDone = false;
};

} // namespace Wyn
