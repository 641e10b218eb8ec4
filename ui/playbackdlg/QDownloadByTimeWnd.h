#pragma once
// The by-time tab of the record download dialog: up to ten time ranges of
// one play window's channel, each downloaded as one job, with a size
// estimate from the window's record files against the free disk space.
#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <map>
#include <memory>

#include "ui/VideoWnd/DownloadTimeRow.h"
#include "ui/common/QNoDstDateTime.h"

class QCheckBox;
class QDateTimeEdit;
class QPushButton;

namespace Wyn {

class BaseWndInfo;
class IDeviceInfoComponent;
class IDownloadComponent;
class IDownloadOwner;
class IOprLogHandleComponent;

class QDownloadByTimeWnd : public QWidget {
    Q_OBJECT
public:
    // The status column takes the width of its longest status under the current sheet; the rest of each row
    // moves right of it and the window's least width grows with the rows. The dialog holding it calls it once
    // its own sheet applies.
    void FitRows();
    enum { ROW_COUNT = 10 };

    explicit QDownloadByTimeWnd(QWidget* parent = nullptr);
    ~QDownloadByTimeWnd() override;

    int Init(IDownloadComponent* download, IDeviceInfoComponent* deviceInfo, IOprLogHandleComponent* oprLog);
    int SetComponents(IDownloadComponent* download, IDeviceInfoComponent* deviceInfo, IOprLogHandleComponent* oprLog)
    {
        return Init(download, deviceInfo, oprLog);
    }
    int SetPlayBackCtrl(QObject* owner);
    int SetOwner(QObject* owner) { return SetPlayBackCtrl(owner); }
    int SetRecordInfo(const BaseWndInfo* info);
    void SetWndInfo(const BaseWndInfo* info) { SetRecordInfo(info); }
    void SaveRows();
    void SetQueryDate(int year, int month, int day);
    void SetDownloadDate(int year, int month, int day) { SetQueryDate(year, month, day); }
    void SetTimeBounds(uint64_t lower, uint64_t upper);
    void SetRecordCutTime(const QNoDstDateTime& begin, const QNoDstDateTime& end);
    void ShowTimeRange(const QDateTime& begin, const QDateTime& end) { SetRecordCutTime(begin, end); }
    void UpdateDownloadState(int downloadId, int progress, int state);
    void OnDownloadedRemoved(int downloadId);
    void ResetDownload(long downloadId) { OnDownloadedRemoved(int(downloadId)); }
    void ForgetDownloadId(int downloadId);
    void ClearDownloadId(long downloadId) { ForgetDownloadId(int(downloadId)); }
    void ReplaceDownloadId(int oldId, int newId);

    // Kilobytes of the window's record files within [begin, end); 0 when some
    // record counted, else -1.
    int EstimateDownloadSize(const std::string& channelId, int64_t begin, int64_t end, uint64_t* size) const;
    static QString StateText(int state);
    const DownloadTimeRow& Row(int i) const { return m_rows[i]; }

    QCheckBox* tmChkBox[ROW_COUNT] = {};
    QDateTimeEdit* startDateTime[ROW_COUNT] = {};
    QDateTimeEdit* endDateTime[ROW_COUNT] = {};
    QPushButton* addBtn[ROW_COUNT] = {}; // rows 0 to 8
    QPushButton* delBtn[ROW_COUNT] = {}; // rows 1 to 9
    QCheckBox* m_ckbtnAVI = nullptr;
    QPushButton* downloadBtn = nullptr;
    QPushButton* unDownloadBtn = nullptr;

public slots:
    void OnBtnAddClicked();
    void OnBtnDelClicked();
    void OnBtnDownload();
    void OnBtnUnDownload();
    void OnStartTimeChanged(const QDateTime& value);
    void OnEndTimeChanged(const QDateTime& value);
    void OnDiskSpaceChangedNotify(uint64_t nSpaceSize);
    void OnSaveTypeToAVIBtnClicked();

protected:
    // A click into a time edit selects the part clicked, so typed digits replace it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Keeps a copy of the window record unless it holds the same record query.
    void SaveWndInfo(const BaseWndInfo* info);
    // Makes the folder's last level when its parent exists; whether it exists then.
    bool CheckDownloadPath(const QString& folder);
    void SetRowVisible(int row, bool visible, bool resetTimes);
    void ResetRows();
    void RestoreRows();
    // Whether a ticked row lay wholly outside the bounds (and lost its tick).
    bool ClampRowTimes();
    int WriteOprLog(const std::string& channelId, const QString& text);
    QNoDstDateTime DayAt(const QTime& time) const;
    QNoDstDateTime EditTime(QDateTimeEdit* edit) const;
    IDownloadOwner* Owner() const;
    bool RowTicked(int row) const;

    IDownloadComponent* m_pDownload = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QPointer<QObject> m_pOwnerObject;
    std::unique_ptr<BaseWndInfo> m_pWndInfo;
    DownloadTimeRow m_rows[ROW_COUNT];
    QDate m_day;
    uint64_t m_nFreeSpace = 0;
    IOprLogHandleComponent* m_pOprLog = nullptr;
    bool m_bCutRequest = false;
    QNoDstDateTime m_cutBegin, m_cutEnd;
    uint64_t m_nLower = 0, m_nUpper = 0;
    int m_nSaveAsAvi = 0;
};

} // namespace Wyn
