// The people-count query sessions: one channel after the other, started,
// read 100 records a page and stopped; a session silent for 10 s is stopped.
#include <climits>

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoIntelligent.h"
#include "sdk/Src/PavoRecordsServer.h"
#include "ui/IvsPcStat/QIvsPcPerCntTlbviewModel.h"
#include "ui/IvsPcStat/QIvsPcStatCtrl.h"

namespace Wyn {

namespace {

const int kUnitCodes[5] = {0, 1, 2, 4, 6};

} // namespace

int QIvsPcStatCtrl::PersonCountCallback(int, Pavo::PavoCBMessage* msg, void* user)
{
    if (!msg || !user)
        return -1;
    return static_cast<QIvsPcStatCtrl*>(user)->OnPersonCountAnswer(msg, user);
}

// Runs on the SDK's delivery thread: the answer is read here and handled on
// the user-interface thread, where it is matched with the request it answers.
int QIvsPcStatCtrl::OnPersonCountAnswer(Pavo::PavoCBMessage* msg, void* user)
{
    if (!msg || user != this)
        return -1;
    Answer a;
    a.command = msg->nCmd;
    a.result = msg->nResult;
    a.sequence = msg->nSequence;
    if (auto* start = dynamic_cast<Pavo::QueryPersonCountMsg*>(msg)) {
        a.channelId = QString::fromUtf8(start->cameraId);
        a.session = start->querySession;
        a.total = start->count;
    } else if (auto* page = dynamic_cast<Pavo::QueryPersonCountByPageMsg*>(msg)) {
        a.channelId = QString::fromUtf8(page->cameraId);
        a.session = page->querySession;
        a.first = page->beginNumber;
        a.asked = page->count;
        if (a.result == 0) {
            for (const std::vector<char>& entry : page->entries) {
                Pavo::PersonCountRecord r;
                if (Pavo::PersonCountRecord::Read(entry, &r))
                    a.records.push_back(r);
            }
            a.received = int(a.records.size());
        }
    } else if (auto* stop = dynamic_cast<Pavo::StopQueryPersonCountMsg*>(msg)) {
        a.channelId = QString::fromUtf8(stop->cameraId);
        a.session = stop->querySession;
    } else {
        return 0;
    }
    QMetaObject::invokeMethod(
        this, [this, a] { OnAnswer(a); }, Qt::QueuedConnection);
    return a.command == Pavo::PAVO_CMD_STOP_QUERY_PERSON_COUNT ? a.result : 0;
}

void QIvsPcStatCtrl::QueryNextChannel()
{
    if (m_pendingChannels.isEmpty())
        return;
    const QString channelId = m_pendingChannels.takeFirst();
    StartChannelQuery(channelId, m_beginTime, m_endTime);
}

void QIvsPcStatCtrl::StartChannelQuery(const QString& channelId, int64_t begin, int64_t end)
{
    const int code = kUnitCodes[CheckedUnit()];
    const int sent = m_pIntelligent ? m_pIntelligent->QueryPersonCount(channelId.toUtf8().constData(), int32_t(begin),
                                                                       int32_t(end), code)
                                    : -1;
    Track(sent);
    if (sent == -1) {
        // Not sent, so no answer comes: the channel ends as a failed one.
        QBX_ERROR("QIvsPcStatCtrl", "people-count query of %s not sent", channelId.toUtf8().constData());
        emit sgnShowNotifyDlg(QCoreApplication::translate("QIvsPcStatCtrl", "Query Failed!"));
        emit sgnSetButtonState(true);
        ChannelStopped(channelId);
    }
}

int QIvsPcStatCtrl::RequestResultPage(const QString& channelId, int first, int count, int session)
{
    bool found = false;
    for (PendingPersonCountQuery& q : m_sessions)
        if (q.channelId == channelId && q.session == session) {
            q.secondsLeft = kSilenceSeconds;
            found = true;
        }
    if (!found)
        m_sessions.push_back(PendingPersonCountQuery{session, channelId, kSilenceSeconds});
    const int sent = m_pIntelligent
                         ? m_pIntelligent->QueryPersonCountBypage(channelId.toUtf8().constData(), session, first, count)
                         : -1;
    Track(sent);
    if (sent == -1)
        QueryFailed(channelId, session);
    return sent;
}

void QIvsPcStatCtrl::StopSession(const QString& channelId, int session)
{
    RemoveSessions(channelId, session);
    const int sent =
        m_pIntelligent ? m_pIntelligent->StopQueryPersonCount(channelId.toUtf8().constData(), session) : -1;
    Track(sent);
    if (sent == -1)
        ChannelStopped(channelId);
}

// The SDK answers each request with the request's sequence.
void QIvsPcStatCtrl::Track(int sequence)
{
    if (sequence != -1)
        m_requests.insert(sequence);
}

// A new search owns no answer of the one before: its sessions still being
// read are stopped and whatever it still awaits is ignored on arrival.
void QIvsPcStatCtrl::DropEarlierSearch()
{
    m_requests.clear();
    m_noDataNames.clear();
    const std::vector<PendingPersonCountQuery> reading = m_sessions;
    m_sessions.clear();
    for (const PendingPersonCountQuery& q : reading)
        if (m_pIntelligent)
            m_pIntelligent->StopQueryPersonCount(q.channelId.toUtf8().constData(), q.session);
}

void QIvsPcStatCtrl::OnEarlierSearchAnswer(const Answer& a)
{
    QBX_INFO("QIvsPcStatCtrl", "answer %d (sequence %d) of %s belongs to an earlier search", a.command, a.sequence,
             a.channelId.toUtf8().constData());
    // A session the earlier search opened is closed, not read.
    if (a.command == Pavo::PAVO_CMD_QUERY_PERSON_COUNT && a.result == 0 && m_pIntelligent)
        m_pIntelligent->StopQueryPersonCount(a.channelId.toUtf8().constData(), a.session);
}

void QIvsPcStatCtrl::RemoveSessions(const QString& channelId, int session)
{
    for (auto it = m_sessions.begin(); it != m_sessions.end();)
        it = it->channelId == channelId && it->session == session ? m_sessions.erase(it) : it + 1;
}

QString QIvsPcStatCtrl::ChannelName(const QString& channelId) const
{
    ChannelInfo channel;
    if (m_pDeviceInfo && m_pDeviceInfo->GetChannelInfo(channelId.toUtf8().constData(), &channel) == 0)
        return QString::fromStdString(channel.strName);
    return QString();
}

void QIvsPcStatCtrl::QueryFailed(const QString& channelId, int session)
{
    const QString name = ChannelName(channelId);
    emit sgnShowNotifyDlg(name.isEmpty()
                              ? QCoreApplication::translate("QIvsPcStatCtrl", "Query Failed!")
                              : QCoreApplication::translate("QIvsPcStatCtrl", "STR_CHNL_QUERYFILAILED_ARG").arg(name));
    emit sgnSetButtonState(true);
    StopSession(channelId, session);
}

void QIvsPcStatCtrl::ChannelStopped(const QString& channelId)
{
    if (m_stoppedChannels.contains(channelId) || m_channelsLeft <= 0)
        return;
    m_stoppedChannels << channelId;
    if (--m_channelsLeft == 0)
        UpdateViewModel();
    else
        QueryNextChannel();
}

void QIvsPcStatCtrl::OnAnswer(const Answer& a)
{
    if (!m_requests.remove(a.sequence)) {
        OnEarlierSearchAnswer(a);
        return;
    }
    if (!a.records.empty())
        m_pModel->AddRecords(a.records);
    switch (a.command) {
    case Pavo::PAVO_CMD_QUERY_PERSON_COUNT:
        if (a.result != 0) {
            QueryFailed(a.channelId, a.session);
        } else if (a.total > 0) {
            RequestResultPage(a.channelId, 0, kPageSize, a.session);
        } else {
            const QString name = ChannelName(a.channelId);
            if (!name.isEmpty())
                m_noDataNames += name + QLatin1Char(' ');
            StopSession(a.channelId, a.session);
        }
        break;
    case Pavo::PAVO_CMD_QUERY_PERSON_COUNT_BY_PAGE:
        if (a.result != 0)
            QueryFailed(a.channelId, a.session);
        else if (a.received >= kPageSize && a.first >= 0 && a.first <= INT_MAX - a.received)
            RequestResultPage(a.channelId, a.first + a.received, kPageSize, a.session);
        else
            StopSession(a.channelId, a.session);
        break;
    case Pavo::PAVO_CMD_STOP_QUERY_PERSON_COUNT: ChannelStopped(a.channelId); break;
    default: break;
    }
}

void QIvsPcStatCtrl::OnClockTimerOut()
{
    std::vector<PendingPersonCountQuery> expired;
    for (PendingPersonCountQuery& q : m_sessions)
        if (--q.secondsLeft <= 0)
            expired.push_back(q);
    for (const PendingPersonCountQuery& q : expired)
        StopSession(q.channelId, q.session);
}

void QIvsPcStatCtrl::UpdateViewModel()
{
    if (!m_noDataNames.isEmpty()) {
        const QString names = m_noDataNames;
        m_noDataNames.clear();
        emit sgnShowMsgInfo(
            QCoreApplication::translate("QObject", "Channel [ %1] no data in this time area!").arg(names));
    }
    m_pModel->UpdatePageCount();
    emit sgnSetButtonState(true);
}

} // namespace Wyn
