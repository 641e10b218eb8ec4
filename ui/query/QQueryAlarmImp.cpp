#include "ui/query/QQueryAlarmImp.h"

#include <QWidget>
#include <cstring>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "ui/common/QCommonMessage.h"
#include "ui/query/QueryCond.h"

namespace Wyn {

QQueryAlarmImp::QQueryAlarmImp(QWidget* panel) : QQueryBaseImp(panel), m_pPanel(panel), m_pTimer(new QTimer(this))
{
    connect(m_pTimer, &QTimer::timeout, this, &QQueryAlarmImp::OnTimer);
}

int QQueryAlarmImp::SetComponents(IDeviceInfoComponent* deviceInfo, IAlarmAnalyseComponent* alarm)
{
    if (!deviceInfo || !alarm)
        return -1;
    m_pDeviceInfo = deviceInfo;
    m_pAlarm = alarm;
    return 0;
}

Pavo::AlarmQueryCond QQueryAlarmImp::Record(const std::string& channel, int sourceKind) const
{
    Pavo::AlarmQueryCond record;
    strncpy(record.szChannelId, channel.c_str(), sizeof(record.szChannelId) - 1);
    record.nStartTime = m_nBegin;
    record.nEndTime = m_nEnd;
    record.nDealState = m_nDealState;
    record.nSource = m_nFixed;
    record.nAlarmType = m_nAlarmType;
    record.nDevType = sourceKind;
    return record;
}

int QQueryAlarmImp::Send(const Pavo::AlarmQueryCond& record, int start)
{
    if (!m_pAlarm)
        return -1;
    const int sequence = m_pAlarm->QueryAlarm(&record, start, PAGE_SIZE, "");
    if (sequence <= 0)
        return -1;
    m_bBusy = true;
    m_nSequence = sequence;
    m_pTimer->start(m_nIntervalMs);
    return 0;
}

int QQueryAlarmImp::Query(QueryCondBase* cond)
{
    if (m_bBusy) {
        QCommon::ShowMessageBox(m_pPanel, tr("Querying now, please reTry for a minute!"), QCommon::MsgOk);
        return -1;
    }
    auto* alarm = dynamic_cast<QueryAlarmCond*>(cond);
    if (!alarm)
        return -2;
    m_channels = alarm->channelIds;
    m_nIndex = 0;
    m_nBegin = alarm->nBeginTime;
    m_nEnd = alarm->nEndTime;
    m_nDealState = alarm->nDealState;
    m_nFixed = alarm->nFixed;
    m_nAlarmType = alarm->nAlarmType;
    m_listening.Reset();
    m_pListener = alarm->pListener;
    if (m_channels.empty())
        return 0;
    int sourceKind = 1;
    DeviceInfo device;
    if (m_pDeviceInfo && m_pDeviceInfo->GetDeviceInfoOfChannel(m_channels[0].c_str(), &device) == 0 &&
        (device.nType == 601 || device.nType == 701))
        sourceKind = 2;
    if (m_pAlarm) {
        m_listening = Listen(m_pAlarm, m_pListener);
        Send(Record(m_channels[0], sourceKind), 0);
    }
    return 0;
}

int QQueryAlarmImp::QueryNext(int start)
{
    if (start < 0 || m_bBusy)
        return -1;
    if (start == 0) {
        if (IsLastChannel())
            return 0;
        ++m_nIndex;
    }
    if (m_nIndex >= m_channels.size())
        return -1;
    return Send(Record(m_channels[m_nIndex], 1), start);
}

bool QQueryAlarmImp::IsLastChannel() const
{
    return m_nIndex + 1 >= m_channels.size();
}

void QQueryAlarmImp::OnTimer()
{
    if (!m_bBusy)
        return;
    m_bBusy = false;
    const bool goOn = QCommon::ShowMessageBox(m_pPanel, tr("Query alarm timeout,are you sure to continue!"),
                                              QCommon::MsgOkCancel) == QCommon::AnswerOk;
    // An answer that came while the question was open has ended the wait
    // (StopWaiting cleared the sequence): nothing is left to wait for.
    if (goOn && m_nSequence != 0) {
        m_bBusy = true;
        return;
    }
    m_nSequence = 0;
    m_pTimer->stop();
}

void QQueryAlarmImp::StopWaiting()
{
    m_bBusy = false;
    m_nSequence = 0;
    m_pTimer->stop();
}

void QQueryAlarmImp::StopQuery()
{
    m_listening.Reset();
    m_pListener = nullptr;
    StopWaiting();
}

} // namespace Wyn
