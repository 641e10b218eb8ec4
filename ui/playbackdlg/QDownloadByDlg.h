#pragma once
// The record download dialog: the by-file window (tab 0) and the by-time
// window (tab 1) of one play window's channel. It downloads nothing itself:
// it hands the windows what the playback module tells it and relays the
// download manager's task reports to them.
#include <QDateTime>
#include <QString>
#include <cstdint>

#include "ui/common/QBmpDialog.h"

class QLabel;
class QPushButton;
class QTabWidget;

namespace Wyn {

class BaseWndInfo;
class IDeviceInfoComponent;
class IDownloadComponent;
class IOprLogHandleComponent;
class QDownloadByFileWnd;
class QDownloadByTimeWnd;

class QDownloadByDlg : public QBmpDialog {
    Q_OBJECT
public:
    explicit QDownloadByDlg(QWidget* parent = nullptr);
    ~QDownloadByDlg() override;

    int SetComponents(IDownloadComponent* download, IDeviceInfoComponent* deviceInfo, IOprLogHandleComponent* oprLog);
    int SetWndInfo(const BaseWndInfo* info);
    int SetRecordInfo(const BaseWndInfo* info) { return SetWndInfo(info); }
    void SetTimeBounds(int64_t lower, int64_t upper);
    void ShowTimeRange(const QDateTime& begin, const QDateTime& end);
    void SetRecordCutTime(const QDateTime& begin, const QDateTime& end) { ShowTimeRange(begin, end); }
    void SetDownloadDate(int year, int month, int day);
    void SetQueryDate(int year, int month, int day) { SetDownloadDate(year, month, day); }
    int ClearChannelFiles(const QString& channelId);
    int ClearChannelRecords(const QString& channelId) { return ClearChannelFiles(channelId); }

    // Reports of the download manager.
    void UpdateDownloadState(const QString& channelId, long downloadId, int rowKey, int progress, int state);
    void ClearTimeDownloadId(long downloadId);
    void ResetDownload(long downloadId);
    void ReplaceDownloadId(int oldId, int newId);

    QDownloadByFileWnd* FileWnd() const { return m_pByFileWnd; }
    QDownloadByTimeWnd* TimeWnd() const { return m_pByTimeWnd; }

    QLabel* labelvideodownload = nullptr;
    QLabel* labelChannel = nullptr; // the camera whose recordings the windows download
    QPushButton* m_btnClose = nullptr;
    QTabWidget* tabWidget = nullptr;

signals:
    void sgnDlgClose();

public slots:
    void OnTabChanged(int nIndex);
    void OnClose();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QDownloadByFileWnd* m_pByFileWnd = nullptr;
    QDownloadByTimeWnd* m_pByTimeWnd = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
};

} // namespace Wyn
