#pragma once
// The by-file tab of the record download dialog: the record files of one
// play window's last record query, ticked and downloaded through the
// download component; the size of the ticked files and the free space of
// the download folder, once a second.
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "components/Download/DownloadRecords.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class QTimer;

namespace Wyn {

class BaseWndInfo;
class IDeviceInfoComponent;
class IDownloadComponent;
class IDownloadOwner;
class IOprLogHandleComponent;
class QCheckBoxHeader;
class RecordfileInfo;

// Free bytes of the file system that holds a folder: for the caller and in all.
typedef std::function<bool(const QString& folder, uint64_t* available, uint64_t* total)> FreeSpaceReader;
// statvfs of the folder, or of its nearest existing parent.
bool ReadFolderFreeSpace(const QString& folder, uint64_t* available, uint64_t* total);

class QDownloadByFileWnd : public QWidget {
    Q_OBJECT
public:
    enum Column { COL_SEQUENCE = 0, COL_BEGIN, COL_END, COL_LENGTH, COL_STATE, COL_SOURCE, COL_TYPE, COLUMN_COUNT };

    explicit QDownloadByFileWnd(QWidget* parent = nullptr);
    ~QDownloadByFileWnd() override;

    int Init(IDownloadComponent* download, IDeviceInfoComponent* deviceInfo, IOprLogHandleComponent* oprLog);
    int SetComponents(IDownloadComponent* download, IDeviceInfoComponent* deviceInfo, IOprLogHandleComponent* oprLog)
    {
        return Init(download, deviceInfo, oprLog);
    }
    int SetPlayBackCtrl(QObject* owner);
    int SetOwner(QObject* owner) { return SetPlayBackCtrl(owner); }
    int SetRecordInfo(const BaseWndInfo* info);
    void SetWndInfo(const BaseWndInfo* info) { SetRecordInfo(info); }
    // A report of a by-file job of the channel; by-time jobs (key -1) and
    // other channels' jobs name no row here.
    void UpdateDownloadState(const QString& channelId, int key, int progress, int state);
    void OnDownloadedRemoved(int downloadId);
    void ResetDownload(long downloadId) { OnDownloadedRemoved(int(downloadId)); }
    int ClearChannelRecords(const QString& channelId);
    int ClearChannelFiles(const QString& channelId) { return ClearChannelRecords(channelId); }
    void SetFreeSpaceReader(FreeSpaceReader reader) { m_readFreeSpace = std::move(reader); }

    static QString GetStateText(int state);
    static QString GetRecordTypeText(int recordType);

    QPushButton* downloadBtn = nullptr;
    QPushButton* unDownloadBtn = nullptr;
    QLabel* diskLabel = nullptr;
    QLabel* fileLabel = nullptr;
    QLabel* diskSzLabel = nullptr;
    QLabel* fileSzLabel = nullptr;
    QTableView* tableView = nullptr;
    QCheckBox* m_ckbtnAVI = nullptr;
    QStandardItemModel* Model() const { return m_pModel; }
    QCheckBoxHeader* Header() const { return m_pHeader; }
    QTimer* RefreshTimer() const { return m_pTimer; }

signals:
    void sgnDiskSpaceSizeChanged(uint64_t nSpaceSize);

public slots:
    void OnDownloadBtnClicked();
    void OnUnDownloadBtnClicked();
    void OnTimeout();
    void OnDbClickTableView(const QModelIndex& index);
    void OnDownloadbyFileSelAllRows(int section, bool checked);
    void onItemChange(QStandardItem* item);
    void OnSaveTypeToAVIBtnClicked();

private:
    // Keeps a copy of the window record unless it holds the same record query.
    void SaveWndInfo(const BaseWndInfo* info);
    // Makes the folder's last level when its parent exists; whether it exists then.
    bool CheckDownloadPath(const QString& folder);
    enum StartResult { START_GOES_ON, START_ENDS };
    RecordfileInfo* RecordOfRow(int row) const;
    // Whether the job downloads this row's record file.
    static bool IsJobOfRecord(const PlayBackCtrl_DownLoad_Info& job, const RecordfileInfo& record);
    // The download file name of a record; false when the channel or device is unknown.
    bool FileNameOf(const RecordfileInfo& record, bool avi, std::string* name, std::string* channelName,
                    std::string* deviceName, int* manufacturer) const;
    bool IsDownloaded(const RecordfileInfo& record, DownloadTaskTable& finished, std::list<int>* ids,
                      bool* lookupFailed) const;
    StartResult StartOne(int row, const RecordfileInfo& record, DownloadTaskTable& tasks);
    int WriteOprLog(const std::string& channelId, const QString& text);
    IDownloadOwner* Owner() const;

    QStandardItemModel* m_pModel = nullptr;
    IDownloadComponent* m_pDownload = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    std::unique_ptr<BaseWndInfo> m_pWndInfo;
    QPointer<QObject> m_pOwnerObject;
    QTimer* m_pTimer = nullptr;
    int m_nTimerId = 0;
    QCheckBoxHeader* m_pHeader = nullptr;
    bool m_bSpaceEnough = true;
    IOprLogHandleComponent* m_pOprLog = nullptr;
    int m_nSaveAsAvi = 0;
    FreeSpaceReader m_readFreeSpace;
};

} // namespace Wyn
