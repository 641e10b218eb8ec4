#include "ui/playback/TimePlaybackPlayState.h"

#include <QElapsedTimer>
#include <QTimer>

#include <memory>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "model/ChannelInfo.h"
#include "qbx/DPrintLog.h"
#include "ui/VideoWnd/QTimePlayBackWnd.h"

namespace Wyn {

namespace {
const int64_t kDay = 86400;
const char* kLog = "QTimePlayBackCtrl";
} // namespace

bool TimePlaybackPlayState::MayPlay(IDeviceInfoComponent* rights, const QByteArray& channel)
{
    return !rights || channel.isEmpty() || rights->IsRight(channel.constData(), Zqo::RIGHT_PLAYBACK, Zqo::UNIT_ENCODER);
}

int TimePlaybackPlayState::OpenWndStream(QTimePlayBackWnd* grid, IDeviceInfoComponent* rights, int w, int64_t begin,
                                         int64_t end, bool reverse)
{
    BaseWndInfo info;
    grid->GetWndInfo(w, &info);
    const QByteArray channel = info.strChannelId.toUtf8();
    if (!MayPlay(rights, channel)) {
        QBX_INFO(kLog, "no playback right for %s in window %d", channel.constData(), w);
        grid->StopSinglePlay(w, true);
        return -1;
    }
    return grid->StartSinglePlay(w, begin, end, reverse ? 1 : 0);
}

int TimePlaybackPlayState::StartPlay(QTimePlayBackWnd* grid, IDeviceInfoComponent* rights, int w, int64_t begin,
                                     int64_t end, bool reverse)
{
    StopReconnect(w);
    return OpenWndStream(grid, rights, w, begin, end, reverse);
}

TimePlaybackPlayState::TimePlaybackPlayState(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("playState"));
    auto steady = std::make_shared<QElapsedTimer>();
    steady->start();
    m_clock = [steady] { return steady->elapsed(); };
    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(250);
    connect(m_pTimer, &QTimer::timeout, this, &TimePlaybackPlayState::RunDueReconnects);
}

bool TimePlaybackPlayState::SetOffline(bool on)
{
    if (m_bOffline == on)
        return false;
    m_bOffline = on;
    return true;
}

bool TimePlaybackPlayState::StreamLost(int w, const BaseWndInfo& info, int64_t playTime)
{
    // A stream lost again before it played keeps the back-off reached.
    LiveReconnect::Entry retry;
    const bool again = m_reconnect.Take(w, &retry);
    LostPlay lost;
    if (again && m_lostPlays.count(w)) {
        lost = m_lostPlays[w];
    } else {
        int64_t t = info.nPlayState != PLAY_IDLE ? playTime : 0;
        if (t <= 0)
            t = info.nLastPlayTime > 0 ? info.nLastPlayTime : info.nStreamStart;
        t = qBound<int64_t>(info.nFirstBegin, t, qMax(info.nFirstBegin, info.nLastEnd));
        lost.reverse = info.bReverse;
        lost.begin = lost.reverse ? qMax(info.nFirstBegin, t - kDay) : t;
        lost.end = lost.reverse ? t : info.nLastEnd;
    }
    m_lostPlays[w] = lost;
    m_reconnect.Attempted(w, again ? retry.attempts : 0, m_clock());
    if (!m_pTimer->isActive())
        m_pTimer->start();
    return !again;
}

bool TimePlaybackPlayState::RetryFailed(int w)
{
    LiveReconnect::Entry retry;
    if (!m_reconnect.Take(w, &retry))
        return false;
    m_reconnect.Put(w, retry);
    return true;
}

void TimePlaybackPlayState::StopReconnect(int w)
{
    m_reconnect.Stop(w);
    m_lostPlays.erase(w);
    if (m_reconnect.Empty())
        m_pTimer->stop();
}

void TimePlaybackPlayState::SetReconnectClock(std::function<qint64()> clock)
{
    if (clock)
        m_clock = std::move(clock);
}

void TimePlaybackPlayState::RunDueReconnects()
{
    const qint64 now = m_clock();
    for (int w : m_reconnect.Due(now)) {
        const auto lost = m_lostPlays.find(w);
        if (lost == m_lostPlays.end() || !m_retry) {
            StopReconnect(w);
            continue;
        }
        // A copy: the retry may end the window's reconnect.
        const LostPlay from = lost->second;
        const int attempts = m_reconnect.Attempts(w) + 1;
        if (m_retry(w, from) == kRetryDropped) {
            StopReconnect(w);
            continue;
        }
        // A retry that ended the reconnect itself is not tried again.
        if (m_reconnect.Has(w))
            m_reconnect.Attempted(w, attempts, now);
    }
    if (m_reconnect.Empty())
        m_pTimer->stop();
    emit sgnReconnectsRun();
}

} // namespace Wyn
