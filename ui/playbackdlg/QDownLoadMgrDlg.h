#pragma once
// The download manager: a view over the download component's task table
// (waiting, running and paused downloads) and finished table, with resume,
// pause and delete, the downloaded volume, the free disk space, and the
// folder of a finished file. It follows the engine's reports through the
// download listener bridge, and enters every downloaded file into the local
// recording catalogue.
#include <QModelIndex>
#include <QString>
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "components/Download/IDownloadComponent.h"
#include "ui/common/QBmpDialog.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QTimer;
class QVBoxLayout;

namespace Wyn {

class IDeviceInfoComponent;
class IDownloadOwner;
class IFolderLauncher;
class IRecordAccessComponent;
class QCheckBoxHeader;

class QDownLoadMgrDlg : public QBmpDialog {
    Q_OBJECT
public:
    enum Column {
        COL_SEQUENCE = 0,
        COL_BEGIN,
        COL_END,
        COL_SIZE,
        COL_STATE,
        COL_DEVICE,
        COL_CHANNEL,
        COL_SOURCE,
        COL_TYPE,
        COLUMN_COUNT
    };

    explicit QDownLoadMgrDlg(QWidget* parent = nullptr);
    ~QDownLoadMgrDlg() override;

    // -1, storing nothing, without the download or device component; the catalogue may be null.
    int SetComponents(IDownloadComponent* download, IDeviceInfoComponent* deviceInfo, IRecordAccessComponent* records);
    // The playback module; by default the parent, when it is one.
    void SetOwner(IDownloadOwner* owner) { m_pOwner = owner; }
    // Replaces the desktop file manager (tests).
    void SetFolderLauncher(IFolderLauncher* launcher);
    void ReloadDownloadList();

    // For the download windows, which hold the task lock while they call it.
    void AddDownloadingItem(PlayBackCtrl_DownLoad_Info* task);
    void AddDownloadInfo(PlayBackCtrl_DownLoad_Info* task) { AddDownloadingItem(task); }
    void AddDownloadedItem(PlayBackCtrl_DownLoad_Info* task);
    void RemoveDownloadingItem(long downloadId);
    void RemoveDownloadingRow(long downloadId) { RemoveDownloadingItem(downloadId); }
    void RemoveDownloadedItems(const std::list<int>& downloadIds);
    void RemoveDownloadedInfos(const std::list<int>& downloadIds) { RemoveDownloadedItems(downloadIds); }
    int DeleteLocalRecord(const std::string& serialId);
    int DeleteDownloadRecord(const std::string& serialId) { return DeleteLocalRecord(serialId); }
    void SetDiskFreeSpaceText(const QString& text);
    void SetDiskSpaceText(const QString& text) { SetDiskFreeSpaceText(text); }

    // True while a task of that series runs; with remember, the series is
    // held back until one of them ends (sgnClearCenterFile).
    bool HasSeriesDownload(int seriesId, bool remember);
    static QString GetRecordTypeName(int recordType);

    // form
    QTabWidget* tabWidget = nullptr;
    QTableView* m_downloadinglst = nullptr;
    QTableView* m_downloadedlst = nullptr;
    QLabel* labelvideodownload = nullptr;
    QLabel* m_labelDownloaded = nullptr;
    QLabel* m_labelDownloadedSz = nullptr;
    QLabel* m_labelTip = nullptr;
    QLabel* m_labelFreeDisk = nullptr;
    QLabel* m_labelFreeDiskSz = nullptr;
    QPushButton* m_btnClose = nullptr;
    QPushButton* m_btnDownload = nullptr;
    QPushButton* m_btnPause = nullptr;
    QPushButton* m_btnDel = nullptr;
    QStandardItemModel* DownloadingModel() const { return m_pDownloadingModel; }
    QStandardItemModel* DownloadedModel() const { return m_pDownloadedModel; }
    QCheckBoxHeader* DownloadingHeader() const { return m_pDownloadingHeader; }
    QCheckBoxHeader* DownloadedHeader() const { return m_pDownloadedHeader; }
    QTimer* RefreshTimer() const { return m_pTimer; }

signals:
    void sgnClearCenterFile(int seriesId);

public slots:
    void OnDownloadResult(int result, int nCmd, long downloadid, IDownloadListener* pListen);
    void OnDownloadProgressResult(int progress, uint64_t currentsize, long downloadid, IDownloadListener* pListen,
                                  int nStreamType = 0);
    void OnCancelDownload(int progress, uint64_t currentsize, long downloadid, IDownloadListener* pListen);
    void OnReDownLoadResult(int nOldDownLoadID, int nCurDownLoadid, IDownloadListener* pListener);
    void OnFileDownloadFinish(int result, QString filePath, uint64_t filelength, int64_t nStartTime, int64_t nEndTime,
                              long downloadid, IDownloadListener* pListen, int nStreamType);

    void OnTabChanged(int nIndex);
    void OnDownloadingBtnClicked();
    void OnDownloadedBtnClicked();
    void OnDownload();
    void OnPause();
    void OnDelete();
    void OnDBClickOpen(const QModelIndex& index);
    void OnClickDownloadingListChk(QStandardItem* item);
    void OnClickDownloadedListChk(QStandardItem* item);
    void OnDownloadingListSelAllRows(int section, bool checked);
    void OnDownloadedListSelAllRows(int section, bool checked);
    void OnTimeout();
    void OnClose();

private:
    void SetupForm();
    void SetupTable(QTableView* table, QStandardItemModel* model, QCheckBoxHeader* header);
    void AddRow(QStandardItemModel* model, PlayBackCtrl_DownLoad_Info* task, bool downloading);
    void UpdateDownloadingBtnState();
    void UpdateDownloadedBtnState();
    void ListCheckChanged(QStandardItem* item, QTableView* table, QStandardItemModel* model, QCheckBoxHeader* header);
    static void Renumber(QStandardItemModel* model);
    static void SetAllChecked(QStandardItemModel* model, bool checked);
    void StopDownloadAt(int row);
    void ReleaseDeferredSeries(long downloadId);
    int AddLocalRecord(const std::string& channelId, const std::string& filePath, const std::string& serialId,
                       uint64_t length, int64_t start, int64_t end);
    IDownloadOwner* Owner() const;
    // Only a regular file inside the download folder.
    bool IsDownloadFile(const QString& path) const;

    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    IDownloadComponent* m_pDownload = nullptr;
    IRecordAccessComponent* m_pRecordAccess = nullptr;
    IDownloadOwner* m_pOwner = nullptr;
    int m_nTimerId = 0;
    QStandardItemModel* m_pDownloadingModel = nullptr;
    QStandardItemModel* m_pDownloadedModel = nullptr;
    QTimer* m_pTimer = nullptr;
    QCheckBoxHeader* m_pDownloadingHeader = nullptr;
    QCheckBoxHeader* m_pDownloadedHeader = nullptr;
    std::list<int> m_lstDeferredSeries;
    std::unique_ptr<IFolderLauncher> m_pOwnLauncher;
    IFolderLauncher* m_pLauncher = nullptr;
};

} // namespace Wyn
