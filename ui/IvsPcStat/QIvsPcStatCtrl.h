#pragma once
// The people-count statistics page: channels checked in the organisation tree,
// a time range and a unit, counts queried channel by channel and shown as a
// paged table, a line chart or a bar chart, exported to a sheet or a picture.
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <vector>

#include "hub/IModuleComponent.h"
#include "sdk/Src/PavoCBMessage.h"
#include "sdk/Src/PersonCountRecord.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableView;
class QTimer;

namespace Pavo {
class IPavoEntity;
class IPavoIntelligent;
} // namespace Pavo

namespace Wyn {

class BarChart;
class IDeviceInfoComponent;
class CTreeMsgTransfer;
class Plot;
class QCalendarTimeRange;
class QDeviceTreeWnd;
class QIvsPcPerCntTlbviewModel;
class QNotifyDlg;

struct PendingPersonCountQuery {
    int session = 0;
    QString channelId;
    int secondsLeft = 0;
};

class QIvsPcStatCtrl : public QWidget, public IModuleComponent {
    Q_OBJECT
public:
    static const int kPageSize = 100;
    static const int kSilenceSeconds = 10;

    explicit QIvsPcStatCtrl(QWidget* parent = nullptr);
    ~QIvsPcStatCtrl() override;

    // Binds the SDK's intelligent-video module and the tree: -1 when the
    // entity gives no such module or there is no channel tree.
    int Init(IDeviceInfoComponent* deviceInfo, Pavo::IPavoEntity* entity, CTreeMsgTransfer* transfer);
    void InitDeviceTree();
    bool ClockRunning() const;

    static int PersonCountCallback(int, Pavo::PavoCBMessage* msg, void* user);
    int OnPersonCountAnswer(Pavo::PavoCBMessage* msg, void* user);

    int UnInitModule() override;
    int OnCmsDisconnected() override { return 0; }
    int OnLoginComplete() override { return 0; }
    int OnGrantChange() override { return 0; }
    int OnDeviceChange(const char*, int) override { return 0; }
    int OnDevStatusChange(const char*, int, int) override { return 0; }
    int OnGroupChange(int, QString) override { return 0; }

    QDeviceTreeWnd* ChannelTree() const { return m_pTreeWnd; }
    QIvsPcPerCntTlbviewModel* Model() const { return m_pModel; }
    QCalendarTimeRange* RangePicker() const { return m_pCelendarWidget; }
    QNotifyDlg* NotifyDlg() const { return m_pNotifyDlg; }
    const std::vector<PendingPersonCountQuery>& Sessions() const { return m_sessions; }
    float Factor() const { return m_factor; }
    // Step two of a search, after the tree walk: the range, the factor and
    // the sessions of these online channels.
    void SearchChannels(const QStringList& channelIds, const QStringList& names);
    // The chart on screen rendered into path (300 x 200 mm at 85 dpi); false on the table page.
    bool ExportPicture(const QString& path);
    // The sheet of the current result as the export writes it.
    int WriteSheet(const QString& path);
    // The device part of the export title: "IP:" address " Channel:" numbers, by address.
    QString DeviceDescription() const;

    // A range aligned to the unit, as the search accepts it (Minute 0 to 4).
    static bool AlignRange(int unit, QDateTime& begin, QDateTime& end);

signals:
    void sgnShowMsgInfo(QString msg);
    void sgnSetButtonState(bool bButtonState);
    void sgnShowNotifyDlg(QString msg);

public slots:
    void sltQueryModeChanged(QAbstractButton* radioQuery);
    void sltChartModeChanged(QAbstractButton* radioChart);
    void sltBtnExportPicClicked();
    void sltBtnExportExcelClicked();
    void sltBtnSearchClicked();
    void sltShowMsgInfo(QString msg);
    void sltBtnPrePageClicked();
    void sltBtnFirstPageClicked();
    void sltBtnNextPageClicked();
    void sltBtnLastPageClicked();
    void SetButtonState(bool state);
    void sltBtnGoPageClicked();
    void sltViewModelReseted(int nCurPageIndex, int nRowsInCurPage, int nTotalPageCount, int nRowsInEachPage);
    void sltContentShowChanged(int state);
    void sltCompensateEnableChanged(int state);
    void OnClockTimerOut();
    void UpdateViewModel();
    void UpdatePsonInOutView();
    void ShowNotifyDlg(QString strMsg);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Answer {
        int command = 0;
        int result = 0;
        QString channelId;
        int session = 0;
        int total = 0;
        int first = 0;
        int asked = 0;
        int received = 0;
        int sequence = 0;
        std::vector<Pavo::PersonCountRecord> records;
    };

    void BuildForm();
    void ResetResultView();
    bool CheckTimeUnitAlignment();
    void RefreshCharts();
    int CheckedUnit() const;
    void QueryNextChannel();
    void StartChannelQuery(const QString& channelId, int64_t begin, int64_t end);
    int RequestResultPage(const QString& channelId, int first, int count, int session);
    void StopSession(const QString& channelId, int session);
    void RemoveSessions(const QString& channelId, int session);
    void OnAnswer(const Answer& answer);
    void QueryFailed(const QString& channelId, int session);
    void ChannelStopped(const QString& channelId);
    void Track(int sequence);
    void DropEarlierSearch();
    void OnEarlierSearchAnswer(const Answer& answer);
    QString ChannelName(const QString& channelId) const;

    QIvsPcPerCntTlbviewModel* m_pModel = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QStringList m_pendingChannels;
    QStringList m_queryChannels;
    int64_t m_beginTime = 0;
    int64_t m_endTime = 0;
    Pavo::IPavoIntelligent* m_pIntelligent = nullptr;
    QTimer* m_pClockTimer = nullptr;
    int m_channelsLeft = 0;
    QString m_noDataNames;
    QNotifyDlg* m_pNotifyDlg = nullptr;
    float m_factor = 1.0f;
    std::vector<PendingPersonCountQuery> m_sessions;
    QStringList m_stoppedChannels; // each channel's stop counts once
    QSet<int> m_requests;          // sequences of this search's unanswered requests

    QDeviceTreeWnd* m_pTreeWnd = nullptr;
    QCalendarTimeRange* m_pCelendarWidget = nullptr;
    QButtonGroup* m_groupStatUnit = nullptr;
    QButtonGroup* m_groupRltStyle = nullptr;
    QRadioButton* m_rdioUnits[5] = {};
    QRadioButton* m_rdioHistogram = nullptr;
    QRadioButton* m_rdioPolygram = nullptr;
    QRadioButton* m_rdioDetail = nullptr;
    QLabel* m_lbPerSonNumberStat = nullptr;
    QLabel* m_lbStatUnit = nullptr;
    QLabel* m_lbCurPage = nullptr;
    QLabel* m_lbTotalPage = nullptr;
    QCheckBox* m_chkboxDataCompensate = nullptr;
    QLineEdit* m_lnEdCompensat = nullptr;
    QCheckBox* m_ckboxIn = nullptr;
    QCheckBox* m_ckboxOut = nullptr;
    QStackedWidget* m_stkWgtChart = nullptr;
    QWidget* m_pgPolygram = nullptr;
    QWidget* m_pgHistogram = nullptr;
    QWidget* m_pgDetail = nullptr;
    Plot* m_pPlot = nullptr;
    BarChart* m_pBarChart = nullptr;
    QTableView* m_pTbviewPsonInOut = nullptr;
    QWidget* m_wgtChartMode = nullptr;
    QWidget* m_wgtQueryMode = nullptr;
    QWidget* m_wgtCompensat = nullptr;
    QPushButton* m_btnSearch = nullptr;
    QPushButton* m_btnExportPic = nullptr;
    QPushButton* m_btnExportExcel = nullptr;
    QPushButton* m_btnFirstPage = nullptr;
    QPushButton* m_btnPrePage = nullptr;
    QPushButton* m_btnNextPage = nullptr;
    QPushButton* m_btnLastPage = nullptr;
    QPushButton* m_btnGoPage = nullptr;
    QLineEdit* m_lnEdCountEachPage = nullptr;
    QLineEdit* m_editCurPage = nullptr;
};

} // namespace Wyn
