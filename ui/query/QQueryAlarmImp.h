#pragma once
// Alarm query: the alarms of one channel after another, 500 a page, through
// the alarm-analysis component; an unanswered request asks the operator
// after the answer interval whether to go on waiting.
#include <QTimer>
#include <string>
#include <vector>

#include "components/AlarmAnalyse/IAlarmAnalyseComponent.h"
#include "components/Common/Subscription.h"
#include "ui/query/QQueryBaseImp.h"

namespace Wyn {

class IAlarmListener;
class IDeviceInfoComponent;

class QQueryAlarmImp : public QQueryBaseImp {
    Q_OBJECT
public:
    enum { PAGE_SIZE = 500, ANSWER_INTERVAL_MS = 8000 };
    explicit QQueryAlarmImp(QWidget* panel);

    // 0, -1 busy, -2 null record.
    int Query(QueryCondBase* cond) override;
    // start 0: the next channel; else that page of the current channel.
    int QueryNext(int start);
    bool IsLastChannel() const;
    int GetQuerySequence() const { return m_nSequence; }
    bool IsBusy() const { return m_bBusy; }
    void StopWaiting();
    void StopQuery();
    int SetComponents(IDeviceInfoComponent* deviceInfo, IAlarmAnalyseComponent* alarm);
    void SetAnswerInterval(int ms) { m_nIntervalMs = ms; }

public slots:
    void OnTimer();

private:
    Pavo::AlarmQueryCond Record(const std::string& channel, int sourceKind) const;
    int Send(const Pavo::AlarmQueryCond& record, int start);

    IAlarmAnalyseComponent* m_pAlarm = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QWidget* m_pPanel = nullptr;
    QTimer* m_pTimer = nullptr;
    std::vector<std::string> m_channels;
    size_t m_nIndex = 0;
    int64_t m_nBegin = 0;
    int64_t m_nEnd = 0;
    int64_t m_nDealState = 0;
    int m_nFixed = 1;
    int m_nAlarmType = 0;
    IAlarmListener* m_pListener = nullptr;
    Subscription m_listening; // m_pListener's, with m_pAlarm, while a query runs
    bool m_bBusy = false;
    int m_nSequence = 0;
    int m_nIntervalMs = ANSWER_INTERVAL_MS;
};

} // namespace Wyn
