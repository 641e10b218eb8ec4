#pragma once
// The play and sync state of the time playback module: one clock for every
// window in synchronous play, the window whose sound is on, the offline flag,
// and the windows whose stream was lost and that open it again by themselves.
#include <QObject>

#include <cstdint>
#include <functional>
#include <map>

#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/VideoWnd/LiveReconnect.h"

class QTimer;
class QByteArray;

namespace Wyn {

class IDeviceInfoComponent;
class QTimePlayBackWnd;

class TimePlaybackPlayState : public QObject {
    Q_OBJECT
public:
    // Where a reconnecting window plays from again.
    struct LostPlay {
        int64_t begin = 0, end = 0;
        bool reverse = false;
    };
    // What an attempt to open a lost stream again came to.
    enum RetryResult { kRetryOpened, kRetryFailed, kRetryDropped };
    using Retry = std::function<RetryResult(int w, const LostPlay& from)>;

    explicit TimePlaybackPlayState(QObject* parent = nullptr);

    static bool IsRunning(int state) { return state == PLAY_PLAYING || state == PLAY_STEPPING; }
    static bool IsHeld(int state) { return state == PLAY_PAUSED || state == PLAY_STEPPING; }

    // Whether the operator may play back the channel (no rights known: yes).
    static bool MayPlay(IDeviceInfoComponent* rights, const QByteArray& channel);
    // Opens window w's stream of [begin, end] in the grid, refused (and the
    // window stopped, -1) for a channel the operator may not play back.
    static int OpenWndStream(QTimePlayBackWnd* grid, IDeviceInfoComponent* rights, int w, int64_t begin, int64_t end,
                             bool reverse);
    // The operator's own start of window w: it takes over from a reconnect.
    int StartPlay(QTimePlayBackWnd* grid, IDeviceInfoComponent* rights, int w, int64_t begin, int64_t end,
                  bool reverse);

    bool IsMultiPlay() const { return m_bMultiPlay; }
    void SetMultiPlay(bool on) { m_bMultiPlay = on; }
    int64_t SyncClock() const { return m_nSyncClock; }
    void SetSyncClock(int64_t t) { m_nSyncClock = t; }
    // One second on; the new time.
    int64_t TickSyncClock() { return ++m_nSyncClock; }
    int SoundWnd() const { return m_nSoundWnd; }
    void SetSoundWnd(int w) { m_nSoundWnd = w; }
    bool IsPlayTimerRunning() const { return m_bPlayTimer; }
    void SetPlayTimerRunning(bool on) { m_bPlayTimer = on; }

    bool IsOffline() const { return m_bOffline; }
    // False when the flag already had that value.
    bool SetOffline(bool on);

    // The stream of window w was lost while it played (playTime its time, 0
    // unknown) or while it reconnected: false when it was already reconnecting.
    bool StreamLost(int w, const BaseWndInfo& info, int64_t playTime);
    // An opened stream of a reconnecting window failed: true when it waits
    // for its next attempt (the back-off kept).
    bool RetryFailed(int w);
    void StopReconnect(int w);
    bool IsReconnecting(int w) const { return m_reconnect.Has(w); }
    int ReconnectAttempts(int w) const { return m_reconnect.Attempts(w); }
    // Milliseconds of the clock the waits are counted on.
    void SetReconnectClock(std::function<qint64()> clock);
    void SetRetry(Retry retry) { m_retry = std::move(retry); }
    // Opens the streams whose wait is over through the retry.
    void RunDueReconnects();

signals:
    // Due reconnects were tried.
    void sgnReconnectsRun();

private:
    bool m_bMultiPlay = false;
    int64_t m_nSyncClock = 0;
    int m_nSoundWnd = -1;
    bool m_bPlayTimer = false;
    bool m_bOffline = false;
    LiveReconnect m_reconnect;
    std::map<int, LostPlay> m_lostPlays;
    QTimer* m_pTimer = nullptr;
    std::function<qint64()> m_clock;
    Retry m_retry;
};

} // namespace Wyn
