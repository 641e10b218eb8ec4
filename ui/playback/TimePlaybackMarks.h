#pragma once
// The marks of the time playback module: the cut and lock ranges the operator
// picks on a row, the lock requests still waiting for their answer, the locks
// drawn over each window's records and the operator they are made for.
#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <vector>

#include "components/Login/IClientInitComponent.h"
#include "components/Playback/IPlaybackComponent.h"
#include "qbx/DMutex.h"

namespace Wyn {

class BaseWndInfo;

// A lock request sent and not yet answered.
struct LockOperation {
    enum Kind { kLock = 1, kUnlock = 2, kForceUnlock = 3 };
    int nWnd = -1;
    int nTicks = 0;
    int nOperation = kLock;
    int nSource = 3;
    QString strChannelId;
    int64_t nBegin = 0, nEnd = 0;
    QString strReason;
    QString strOperationTime;
    QString strClientIp;
};

class TimePlaybackMarks : public QObject {
    Q_OBJECT
public:
    enum { kWndCount = 36, kLockTimeoutTicks = 10 };
    // A cut range opens the download dialog, a lock range the lock dialog.
    enum RangeKind { kCutRange, kLockRange };
    enum PickResult { kPicked, kBadWnd, kEndBeforeBegin, kNoBegin };
    enum LockOutcome { kLockFailed, kLockSucceeded, kLockTimedOut };

    explicit TimePlaybackMarks(QObject* parent = nullptr);

    // The ends of a range picked on row w at time t.
    PickResult PickBegin(RangeKind kind, int w, int64_t t);
    PickResult PickEnd(RangeKind kind, int w, int64_t t);
    bool HasBegin(RangeKind kind) const { return m_ranges[kind].hasBegin; }
    bool HasEnd(RangeKind kind) const { return m_ranges[kind].hasEnd; }
    int64_t Begin(RangeKind kind) const { return m_ranges[kind].begin; }
    int64_t End(RangeKind kind) const { return m_ranges[kind].end; }
    // Forgets both ends of the range.
    void ResetRange(RangeKind kind);
    // The row the ranges are picked on and the time of its last right click.
    int CutWnd() const { return m_nCutWnd; }
    void SetCutWnd(int w) { m_nCutWnd = w; }
    int64_t SelectedTime() const { return m_nSelectedTime; }
    void SetSelectedTime(int64_t t) { m_nSelectedTime = t; }

    // The lock request of [begin, end] of the window's channel, as it is sent.
    LockRecordParam LockRequest(const BaseWndInfo& info, int64_t begin, int64_t end, const QString& reason) const;
    void AddPendingLock(int sequence, const LockOperation& op);
    // Takes the request sent under sequence out: false when none waits.
    bool TakePendingLock(int sequence, LockOperation* op);
    // One tick of every waiting request: those past their last tick, taken out.
    std::vector<LockOperation> TickPendingLocks();
    int PendingLockCount() const;
    void ClearPendingLocks();
    static QString LockNotice(int operation, LockOutcome outcome);

    // The locks drawn over window w's records.
    std::vector<RecordLockInfo> WndLocks(int w) const;
    bool HasWndLocks(int w) const { return m_wndLocks.count(w) > 0; }
    void AddWndLock(int w, const RecordLockInfo& lock) { m_wndLocks[w].push_back(lock); }
    void ClearWndLocks(int w) { m_wndLocks.erase(w); }
    // The entries of an answered lock, one per record file of info it covers.
    std::vector<RecordLockInfo> LocksOver(const BaseWndInfo& info, const LockOperation& op) const;

    // The operator logged in, without the password.
    const ClientInfo& Client() const { return m_clientInfo; }
    void SetClient(const ClientInfo& client);
    // The picture name of the last tag proposed.
    QString LastTagText() const { return m_strLastTagText; }
    void SetLastTagText(const QString& text) { m_strLastTagText = text; }

private:
    struct Range {
        int64_t begin = 0, end = 0;
        bool hasBegin = false, hasEnd = false;
    };
    Range m_ranges[2];
    int m_nCutWnd = -1;
    int64_t m_nSelectedTime = 0;
    mutable qbx::DMutex m_lockMutex;
    std::map<int, LockOperation> m_pendingLockOps;
    std::map<int, std::vector<RecordLockInfo>> m_wndLocks;
    ClientInfo m_clientInfo;
    QString m_strLastTagText;
};

} // namespace Wyn
