#pragma once
// The time playback module: the play-window grid (36 windows) with the control
// bar under it, the record query panel on the right and the progress rows
// across the bottom. A search fills windows with record lists; the rows draw
// their ranges, a double click plays from that time, the sync button plays
// every window on one clock. The module also owns the download dialogs, the
// tag manager and the record filter window and sends playback to TV walls.
#include <QColor>
#include <QPointer>
#include <string>

#include "components/Common/Subscription.h"
#include "components/Login/IClientInitComponent.h"
#include "components/Playback/IPlaybackComponent.h"
#include "hub/IModuleComponent.h"
#include "ui/VideoWnd/ITimePlayBackWndOwner.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/playback/ITimePlayback.h"
#include "ui/playback/QPlayBackBaseDlg.h"
#include "ui/playbackdlg/IPlayBackDlgOwner.h"
#include "ui/playbackdlg/IRecordTagListListener.h"
#include "ui/query/QQuerySubsscriber.h"

class QAction;
class QTimer;
class QKeyEvent;

namespace Pavo {
class IPavoEntity;
struct ShareVideoInfo;
} // namespace Pavo

namespace Wyn {

class CTreeMsgTransfer;
class IDeviceInfoComponent;
class IDownloadComponent;
class IDownloadListener;
class IIvsDrawComponent;
class IPicAccessComponent;
class IQueryComponent;
class IRecordAccessComponent;
class ISnapPic;
class ITVMatrixTaskComponent;
class ITreeDataMgrComponent;
class QCustomSplitDlg;
class QCutPosMenu;
class QDownLoadMgrDlg;
class QDownloadByDlg;
class QDownloadListener;
class QNotifyDlg;
class QPBRClickAction;
class QPlayBackListener;
class QPlaybackProgressModule;
struct LockRangeInfo;
class QQueryRecordCtrl;
class QRecFilterWnd;
class QSmartWnd;
class QTagMgrDlg;
class QTimePlayBackWnd;
class QUDSChnlSelTreeWnd;
class TimePlaybackDownloadOwner;
class TimePlaybackMarks;
class TimePlaybackPlayState;
class TimePlaybackRecords;
class TimePlaybackScreen;

// The components the module works with, in the hub's order.
struct TimePlaybackComponents {
    Pavo::IPavoEntity* entity = nullptr;
    IPlaybackComponent* playback = nullptr;
    IRenderComponent* render = nullptr;
    IQueryComponent* query = nullptr;
    CTreeMsgTransfer* treeWorker = nullptr;
    ITreeDataMgrComponent* treeData = nullptr;
    IDownloadComponent* download = nullptr;
    IDeviceInfoComponent* deviceInfo = nullptr;
    IIvsDrawComponent* ivsDraw = nullptr;
    IClientInitComponent* clientInit = nullptr;
    IPicAccessComponent* picAccess = nullptr;
    IRecordAccessComponent* recordAccess = nullptr;
    IOprLogHandleComponent* oprLog = nullptr;
    ITVMatrixTaskComponent* tvWall = nullptr;
};

class QTimePlayBackCtrl : public QPlayBackBaseDlg,
                          public IModuleComponent,
                          public ITimePlayback,
                          public IPlayBackDlgOwner,
                          public IRecordTagListListener,
                          public ITimePlayBackWndOwner {
    Q_OBJECT
public:
    enum { kWnds = 36 };

    explicit QTimePlayBackCtrl(QWidget* parent = nullptr);
    ~QTimePlayBackCtrl() override;

    // Hands the components on to the grid, the panel and the dialogs: -1 when
    // any of them is missing (everything present is still handed on), else 0.
    int SetComponents(const TimePlaybackComponents& c);

    // ITimePlayback
    void SetPreviewEnabled(bool on) override { m_bPreview = on; }
    void SetRecordDir(QString path) override;
    void SetSnapPic(ISnapPic* snap) override { m_pSnap = snap; }

    // IModuleComponent
    int UnInitModule() override;
    int OnCmsDisconnected() override;
    int OnLoginComplete() override;
    int OnGrantChange() override;
    // Rights changed: windows and downloads without their right stop.
    int OnRightChange();
    int OnDeviceChange(const char* devId, int changeType) override;
    int OnDevStatusChange(const char* id, int nodeType, int status) override;
    int OnGroupChange(int type, QString depCode) override;

    // What the download dialogs and the download manager ask (through TimePlaybackDownloadOwner).
    QString GetDownloadPath() { return m_strRecordDir; }
    IDownloadListener* GetDownloadListener();
    QDownLoadMgrDlg* GetDownLoadMgrDlg() { return m_pDownloadMgr; }
    // Queues a notice in the module's notice window and shows it.
    void ShowNotifyDlg(const QString& text);
    QString GetPlaybackErrorText(int code);

    // IPlayBackDlgOwner
    int GetCurrentTagInfo(Pavo::RecordTagInfo* tag) override;
    int AddRecordTag(Pavo::RecordTagInfo tag) override;
    void ApplyRecFilter() override;

    // IRecordTagListListener
    int PlayRecordTag(Pavo::RecordTagInfo tag, int reserved = 0) override;
    void OnRecordTagDeleted(Pavo::RecordTagInfo tag) override;
    void OnRecordTagModified(Pavo::RecordTagInfo tag) override;

    // Local settings: -1 for an empty path or a file that does not parse.
    int ReadConfig(const QString& path);
    static QColor ParseColor(const QString& text);
    static int NormalizeSplit(int n);
    static int SpeedFromSliderPos(int pos);

    void SetSplitForCount(int n) override;
    void StopAllWnds() override;
    void StopWnd(int w) override;
    bool HasRecordAt(int w, int64_t t);
    bool HasRecordInRange(int w, int64_t begin, int64_t end);
    int PlayWndFromTime(int w, int64_t t);
    void StartWndPlay(int w, bool sync, int64_t begin, int64_t end, bool reverse);
    void PauseWnd(int w);
    void ResumeWnd(int w);
    // A snapshot of the focus window through the snapshot manager.
    void SnapFocusWnd() override;
    int64_t GetWndPlayTime(const BaseWndInfo& info);
    void ShowPlaybackError(int w, int code);
    void ShowQueryError(const QString& channelId, int code);
    int HandleDeviceRemoved(const QString& id);
    void SetModuleEnabled(bool on);

    // Asks for the reason in the lock dialog, then locks: the request's
    // sequence, 0 when cancelled, -1 or -2 on failure.
    int OnLockCurrentRecord(int w, QNoDstDateTime& begin, QNoDstDateTime& end);
    void OpenTagDlg(int w) override;
    void OpenTagMgrDlg() override;
    void ShowDownloadByDlg(int w) override;

    // Grid into full screen with the bar and the rows floating at the bottom
    // edge, or back into the module.
    void ToggleFullScreen();

signals:
    void sgnQueryInfoNotify();
    void sgnWndDivisionChanged(int n);
    void sgnShowNotifyDlg(QString text);
    void sgnLockCurRecord(int w, QNoDstDateTime& begin, QNoDstDateTime& end);
    void sgnOpenUserNotifyDlg(QWidget* from, Pavo::ShareVideoInfo* info, int count);

public slots:
    void OnPlayBtnClicked();
    void OnStopBtnClicked();
    void OnSyncBtnClicked();
    void OnOneFrameAheadBtnClicked();
    void OnOneFrameBackBtnClicked() {}
    void OnBackBtnClicked() override;
    void OnSilenceBtnClicked(bool on);
    void OnSpeedChanged(int pos);
    void OnVolumeChanged(int level);
    void OnSplitChanged(int n);
    void OnFullScreenBtnClicked();
    void OnCustomSplitClicked();
    void OnCustomSplitChanged(int id);
    // Keyboard focus back to the video when a dialog of the module closes.
    void OnSubDlgClose();
    void OnVideoWndIn(int w);
    void OnOpenShareVideoDlg(Pavo::ShareVideoInfo* info, int count);
    void OnShowNotifyDlg(bool) {}
    void OnScaleCurSelChanged(int value);
    void OnClickRecordList();
    void OnBarShowDownloadByDlg();

    void OnQueryInfoNotify(Wyn::QueryRecFileSetPtr set);
    void OnQueryInfo();
    void OnSearchBtnClicked(int n);
    void OnShowQueryData();
    void OnClearPlayBackInfo(int w);
    void OnQueryRecordTagNotify(Wyn::QueryRecTagSetPtr set);
    void OnQueryRecordLockNotify(Wyn::QueryRecLockSetPtr set);

    void OnStreamRunState(int result, int cmd, uint32_t playbackId, uint32_t session, IPlaybackListener* listener);
    void OnCenterNextFilePlay(uint32_t oldId, uint32_t newId, uint64_t begin, IPlaybackListener* listener);
    void OnRecordTagNotify(int result, int operation, int tagId, QString subject, QString content, int sequence,
                           IPlaybackListener* listener);
    void OnGeneralJsonTransNotify(int result, int sequence, IPlaybackListener* listener);

    void OnDbClickedProgressBar(int w, int64_t t);
    void OnRightClickedProgressBar(int w, int64_t t);
    void OnRecFilterBtnClicked(int w);
    void OnChannelBtnClicked(int w);
    void OnShowRealTimePlayBack(uint time, int row, int x, int y);
    void OnHideRealTimePlayBack();
    void OnCutPosMenuClick(QAction* action);
    // An operation-log entry for the channel: the log's result, -7001
    // without the log component or with a null text.
    int HandleUploadLog(const char* channelId, const char* description = "");
    // Forgets the lock range's two ends.
    void InitCutLockTime();

    void OnTimeOut();
    void OnLockRecTimeOut();
    void OnWndClick(int w, int x, int y) override;
    void OnWndChange(int a, int b);
    void OnPlayFinish(int w);
    void OnCloseVideo();
    void OnCloseAllVideo() { StopAllWnds(); }
    void OnPlaybackMatrix(int w);
    void OnPlaybackMatrixResult(int port, int result);
    void OnMatrixChnlSelected(std::string channelId, int w);
    void OnClearCenterPlaySeriesFiles(int series);
    void OnTagPause();
    void OnTagContinuePlay();
    void OnkeyPress(QKeyEvent* event);
    void reject() override {}

protected:
    int CreateChildren(int barHeight, int second) override;
    int DoLayout() override;
    int ConnectListeners() override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateCtrlBar();
    // The query panel's tree shows the focus window's channel.
    void LocateFocusChannel();
    // Row operations of the progress module for window w.
    void SetProgressCurTime(const QNoDstDateTime& t);
    void SetBarPlayTime(int w, const QNoDstDateTime& t);
    void ClearBarRecords(int w);
    void AddBarTagMark(int w, int tagId, const Pavo::RecordTagInfo* tag);
    void RemoveBarTagMark(int w, int tagId);
    void ClearBarTagMarks(int w);
    void AddBarLockRange(int w, const LockRangeInfo& lock);
    void ClearBarLockRanges(int w);
    void SetBarCutRange(int w, const QNoDstDateTime& begin, const QNoDstDateTime& end);
    void UpdateWndButtons(const BaseWndInfo* info);
    void InitProgressModule();
    // The rows' right-click menu, made once.
    void InitChildren();
    void CreateCutPosMenu();
    // The filter window over every window's flags, its all box shown.
    void ShowGlobalRecFilter();
    void SetBarChannelText(int w, const QString& channelId);
    void AddRecordRangeFiltered(int w, int type, int64_t begin, int64_t end);
    void RedrawBar(int w);
    void ResetBar(int w);
    void CheckPlayingState();
    // The play positions of the rows, and the synchronous clock, one second on.
    void HandleTimeThumbUpdate();
    void SetBackBtnChecked(bool checked);
    void ResetCutPos();
    void ApplyFirstDataState(int w);
    // Tag and lock results of a search, spread over the windows from w0 on.
    void ApplyTagQueryResult(const QueryRecTagSet_t& result, int w0);
    void ApplyLockQueryResult(const QueryRecLockSet_t& result, int w0);
    // Tag and lock results that came before the record result, applied after it.
    void ApplyPendingQueryResults();
    // The download dialog takes window w's record.
    void SetDownloadWndInfo(int w);
    // The tag entries of window w sent under a request's sequence take the server's id.
    void ReplaceTagId(int w, int sequence, int tagId);
    // A lock entry drawn over the record files of window w that it covers.
    void DrawRecordLock(const RecordLockInfo& lock, int w);
    // Every window stopped and its row reset (the central server went away).
    void CloseAllWndsForUnInit();
    // Windows whose channel lost the playback right stop with "No right to playback".
    void CloseWndsWithoutRight();
    // Windows whose channel left the organisation are handled as removed.
    void CheckWndChannels();
    void StopDeviceDownloads(const QString& id);

    TimePlaybackComponents m_c;
    QTimePlayBackWnd* m_pGrid = nullptr;
    QQueryRecordCtrl* m_pQueryPanel = nullptr;
    QPlaybackProgressModule* m_pProgress = nullptr;
    QDownLoadMgrDlg* m_pDownloadMgr = nullptr;
    QDownloadByDlg* m_pDownloadDlg = nullptr;
    TimePlaybackDownloadOwner* m_pDownloadOwner = nullptr; // the dialogs' and the manager's owner
    QRecFilterWnd* m_pFilterWnd = nullptr;
    QTagMgrDlg* m_pTagMgr = nullptr;
    QNotifyDlg* m_pNotifyDlg = nullptr;
    QCustomSplitDlg* m_pCustomSplit = nullptr;
    QCutPosMenu* m_pCutMenu = nullptr;
    QPBRClickAction* m_pRClick = nullptr;
    QSmartWnd* m_pPreview = nullptr;
    QWidget* m_pFloatPanel = nullptr;
    QPlayBackListener* m_pPlaybackBridge = nullptr;
    QDownloadListener* m_pDownloadBridge = nullptr;
    Subscription m_playbackListening; // m_pPlaybackBridge's, with m_c.playback
    Subscription m_downloadListening; // m_pDownloadBridge's, with m_c.download
    QPointer<QUDSChnlSelTreeWnd> m_pPicker;
    ISnapPic* m_pSnap = nullptr;
    QTimer* m_pPlayTimer = nullptr;
    QTimer* m_pLockTimer = nullptr;

    bool m_bPreview = false;

    QString m_strRecordDir;
    QColor m_progressColor{Qt::black}; // rows without a "ProgressColor"
    int m_nTagMgrWnd = -1;
    // What is not a widget's job: the record query, the marks, play and sync, the screen.
    TimePlaybackRecords* m_pRecords;
    TimePlaybackMarks* m_pMarks;
    TimePlaybackPlayState* m_pPlay;
    TimePlaybackScreen* m_pScreen;
};

} // namespace Wyn
