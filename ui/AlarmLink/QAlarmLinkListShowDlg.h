#pragma once
// The alarm-source list of the alarm-linkage window: one stored record per
// source, the sources' rows with their lock boxes, and for the source on show
// its alarm outputs and linked cameras. It runs each alarm's linkage: opening
// the linked videos (through signals to the video windows) and switching the
// alarm outputs on for their running times.
#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <map>

#include "qbx/DRefObj.h"
#include "ui/AlarmLink/AlarmLinkTypes.h"

class QGroupBox;
class QLabel;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class QTimer;

namespace Pavo {
class IPavoEntity;
} // namespace Pavo

namespace Wyn {

class IDeviceInfoComponent;
class IPtzComponent;
class QNotifyDlg;

class QAlarmLinkListShowDlg : public QWidget {
    Q_OBJECT
public:
    enum { kMaxSources = 1000 };
    explicit QAlarmLinkListShowDlg(QWidget* parent = nullptr);
    ~QAlarmLinkListShowDlg() override;

    int Init(Pavo::IPavoEntity* entity, IPtzComponent* ptz, IDeviceInfoComponent* deviceInfo);
    // Keeps a copy; -1 for null.
    int AddAlarmLinkInfo(const AlarmLinkInfo* info);

    QStandardItemModel* SourceModel() const { return m_pSourceModel; }
    QStandardItemModel* OutModel() const { return m_pOutModel; }
    QStandardItemModel* VideoModel() const { return m_pVideoModel; }
    QTableView* SourceTable() const { return m_listAlarmSource; }
    QLabel* AlarmTimeLabel() const { return m_labeloutalarmtime; }
    QNotifyDlg* Notice() const { return m_pNotice; }
    // The stored record of a source; null when not listed.
    const AlarmLinkInfo* Stored(const AlarmSource_t& key) const;
    int PendingOutputs() const { return m_nPendingOut; }
    bool TimerRunning() const;
    void DeleteAlarmSources(const QList<AlarmSource_t>& keys);

signals:
    void sgnUpdateWndInfo(int nWndIndex);
    void sgnOpenVideo(const AlarmSource_t& alarmSource, const char* strAlarmSourceName, int nStayTime,
                      const char* strCameraId);
    void sgnListDlgCloseVideo(int nWndIndex);
    void sgnUpdateWndInfo(int nWndIndex, qint64 nStartTime, int nStayTime);
    void sgnUpdateVideoBtnText(QString strText, bool bEnable = true);
    void sgnLockSwitchWnd(int nWndIndex, bool bLock);
    void sgnLockAlarmSource(const AlarmSource_t& alarmSource, bool bLock);
    void sgnSetSelectWnd(int index);

public slots:
    void OnListAlarmSourceClicked(QModelIndex index);
    void OnTableViewCheckBox(QStandardItem* item);
    void OnRightListAction(QPoint point);
    void OnDeleteAlarmSource();
    void OnUpdateSourceLock(const AlarmSource_t& alarmSource, bool bLock);
    void OnListAlarmLinkVideoClicked(QModelIndex index);
    void OnLinkVideoBtnClicked();
    void OnCloseLinkVideo(const AlarmSource_t& alarmSource, const char* strCameraId);
    void OnOpenVideoResult(const AlarmSource_t& alarmSource, const char* strCameraId, int nResult);
    void OnUpdateLinkVideoInfo(const char* strCameraId, const AlarmSource_t& alarmSource,
                               AlarmLinkVideoInfo& videoInfo);
    void OnSwitchAlarmSource(int nWndIndex, const AlarmSource_t& alarmSource);
    void OnTimer();

private:
    typedef qbx::DRef<AlarmLinkInfo> Record;

    void UpdateSourceRow(AlarmLinkInfo* s, bool isNew, int row);
    int UpdateAlarmSource(AlarmLinkInfo* s, const AlarmLinkInfo* r);
    void ShowAlarmSourceInfo(AlarmLinkInfo* s);
    // Beyond the limit the bottom row's source goes again: videos closed, outputs off.
    void TrimSources();
    int DoAlarmLink(AlarmLinkInfo* s);
    void OpenLinkVideo(const AlarmSource_t& key, const std::string& sourceName, const std::string& cameraId,
                       int stayTime);
    void RefreshLinkVideoRows(const AlarmSource_t& key);
    void SetAlarmOutState(const QString& channelId, bool on);
    // An output may be listed and switched.
    bool OutputAllowed(const std::string& channelId) const;
    void SwitchOffOutputs(AlarmLinkInfo* s);
    void ReleaseRunningTime(AlarmLinkOutInfo& o);
    void OnOutCheckBox(QStandardItem* item);
    void OnSourceCheckBox(QStandardItem* item);
    int RowOf(const AlarmSource_t& key) const;
    AlarmLinkInfo* RecordOfRow(const QStandardItemModel* model, int row) const;
    void StartTimer();
    void StopTimer();

    std::map<AlarmSource_t, Record> m_store;
    // The column-0 item of each source's row.
    std::map<AlarmSource_t, QStandardItem*> m_rowItems;
    QList<AlarmSource_t> m_selection;
    int m_nPendingOut = 0;
    int m_nCheckRow = -1;
    // The dialog writes the rows of its tables: their change handler sends nothing.
    bool m_bWritingRows = false;
    // The alarm time last formatted for the label.
    qint64 m_nShownAlarmTime = -1;
    QString m_strShownAlarmTime;
    QTimer* m_pTimer = nullptr;
    QStandardItemModel* m_pSourceModel = nullptr;
    QStandardItemModel* m_pOutModel = nullptr;
    QStandardItemModel* m_pVideoModel = nullptr;
    QNotifyDlg* m_pNotice = nullptr;
    Pavo::IPavoEntity* m_pEntity = nullptr;
    IPtzComponent* m_pPtz = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;

    QGroupBox* m_groupBoxLinkListBk = nullptr;
    QTableView* m_listAlarmSource = nullptr;
    QLabel* m_labelalarmtime = nullptr;
    QLabel* m_labeloutalarmtime = nullptr;
    QTableView* m_listOutCtrl = nullptr;
    QTableView* m_listLinkVideo = nullptr;
};

} // namespace Wyn
