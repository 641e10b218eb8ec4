#include "ui/playback/TimePlaybackMarks.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QUuid>

#include <cstring>

#include "ui/VideoWnd/BaseWndInfo.h"

namespace Wyn {

namespace {
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

QString TimeText(int64_t t)
{
    return QDateTime::fromSecsSinceEpoch(t).toString(kTimeFormat);
}
} // namespace

TimePlaybackMarks::TimePlaybackMarks(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("marks"));
}

TimePlaybackMarks::PickResult TimePlaybackMarks::PickBegin(RangeKind kind, int w, int64_t t)
{
    if (w < 0 || w >= kWndCount)
        return kBadWnd;
    m_nCutWnd = w;
    Range& r = m_ranges[kind];
    if (r.hasEnd && t >= r.end)
        return kEndBeforeBegin;
    r.begin = t;
    r.hasBegin = true;
    return kPicked;
}

TimePlaybackMarks::PickResult TimePlaybackMarks::PickEnd(RangeKind kind, int w, int64_t t)
{
    if (w < 0 || w >= kWndCount)
        return kBadWnd;
    m_nCutWnd = w;
    Range& r = m_ranges[kind];
    if (!r.hasBegin)
        return kNoBegin;
    if (r.begin >= t)
        return kEndBeforeBegin;
    r.end = t;
    r.hasEnd = true;
    return kPicked;
}

void TimePlaybackMarks::ResetRange(RangeKind kind)
{
    m_ranges[kind].hasBegin = m_ranges[kind].hasEnd = false;
}

LockRecordParam TimePlaybackMarks::LockRequest(const BaseWndInfo& info, int64_t begin, int64_t end,
                                               const QString& reason) const
{
    LockRecordParam param;
    LockRecordParam::File file;
    file.strChannelId = info.strChannelId.toStdString();
    file.strBeginTime = TimeText(begin).toStdString();
    file.strEndTime = TimeText(end).toStdString();
    param.files.push_back(file);
    param.nRecordSource = info.nRecordSource;
    param.nUserId = m_clientInfo.nUserId;
    qstrncpy(param.szClientIp, m_clientInfo.szLocalIp, sizeof param.szClientIp);
    qstrncpy(param.szReason, reason.toUtf8().constData(), sizeof param.szReason);
    param.strOperationTime = QDateTime::currentDateTime().toString(kTimeFormat).toStdString();
    param.nOperationType = LockOperation::kLock;
    return param;
}

void TimePlaybackMarks::AddPendingLock(int sequence, const LockOperation& op)
{
    qbx::DMutexGuard guard(m_lockMutex);
    m_pendingLockOps[sequence] = op;
}

bool TimePlaybackMarks::TakePendingLock(int sequence, LockOperation* op)
{
    qbx::DMutexGuard guard(m_lockMutex);
    auto it = m_pendingLockOps.find(sequence);
    if (it == m_pendingLockOps.end())
        return false;
    *op = it->second;
    m_pendingLockOps.erase(it);
    return true;
}

std::vector<LockOperation> TimePlaybackMarks::TickPendingLocks()
{
    std::vector<LockOperation> late;
    qbx::DMutexGuard guard(m_lockMutex);
    for (auto it = m_pendingLockOps.begin(); it != m_pendingLockOps.end();) {
        if (++it->second.nTicks >= kLockTimeoutTicks) {
            late.push_back(it->second);
            it = m_pendingLockOps.erase(it);
        } else {
            ++it;
        }
    }
    return late;
}

int TimePlaybackMarks::PendingLockCount() const
{
    qbx::DMutexGuard guard(m_lockMutex);
    return int(m_pendingLockOps.size());
}

void TimePlaybackMarks::ClearPendingLocks()
{
    qbx::DMutexGuard guard(m_lockMutex);
    m_pendingLockOps.clear();
}

// The module's notices, in the module's translation context.
QString TimePlaybackMarks::LockNotice(int operation, LockOutcome outcome)
{
    switch (outcome) {
    case kLockFailed:
        return operation == LockOperation::kUnlock
                   ? QCoreApplication::translate("Wyn::QTimePlayBackCtrl", "Failed to UnLock Record")
               : operation == LockOperation::kForceUnlock
                   ? QCoreApplication::translate("Wyn::QTimePlayBackCtrl", "Failed to ForceUnLock Record")
                   : QCoreApplication::translate("Wyn::QTimePlayBackCtrl", "Failed to Lock Record");
    case kLockSucceeded:
        return operation == LockOperation::kUnlock
                   ? QCoreApplication::translate("Wyn::QTimePlayBackCtrl", "Success to UnLock Record")
               : operation == LockOperation::kForceUnlock
                   ? QCoreApplication::translate("Wyn::QTimePlayBackCtrl", "Success to ForceUnLock Record")
                   : QCoreApplication::translate("Wyn::QTimePlayBackCtrl", "Success to Lock Record");
    case kLockTimedOut: break;
    }
    return operation == LockOperation::kUnlock
               ? QCoreApplication::translate("Wyn::QTimePlayBackCtrl", "UnLock Record time out")
           : operation == LockOperation::kForceUnlock
               ? QCoreApplication::translate("Wyn::QTimePlayBackCtrl", "ForceUnLock Record time out")
               : QCoreApplication::translate("Wyn::QTimePlayBackCtrl", "Lock Record timeout");
}

std::vector<RecordLockInfo> TimePlaybackMarks::WndLocks(int w) const
{
    const auto it = m_wndLocks.find(w);
    return it == m_wndLocks.end() ? std::vector<RecordLockInfo>() : it->second;
}

std::vector<RecordLockInfo> TimePlaybackMarks::LocksOver(const BaseWndInfo& info, const LockOperation& op) const
{
    std::vector<RecordLockInfo> locks;
    if (info.strChannelId != op.strChannelId || info.nRecordSource != op.nSource)
        return locks;
    for (const auto& f : info.mapRecordFiles) {
        const int64_t from = qMax<int64_t>(f.second->fileInfo.nBeginTime, op.nBegin);
        const int64_t to = qMin<int64_t>(op.nEnd, f.second->fileInfo.nEndTime);
        if (from >= to)
            continue;
        RecordLockInfo lock;
        qstrncpy(lock.szChannelId, op.strChannelId.toUtf8().constData(), sizeof lock.szChannelId);
        lock.nSource = op.nSource;
        qstrncpy(lock.szBeginTime, TimeText(from).toLatin1().constData(), sizeof lock.szBeginTime);
        qstrncpy(lock.szEndTime, TimeText(to).toLatin1().constData(), sizeof lock.szEndTime);
        lock.nUserId = m_clientInfo.nUserId;
        qstrncpy(lock.szUserName, m_clientInfo.szUserName, sizeof lock.szUserName);
        qstrncpy(lock.szClientIp, op.strClientIp.toUtf8().constData(), sizeof lock.szClientIp);
        qstrncpy(lock.szReason, op.strReason.toUtf8().constData(), sizeof lock.szReason);
        qstrncpy(lock.szLockTime, op.strOperationTime.toLatin1().constData(), sizeof lock.szLockTime);
        qstrncpy(lock.szLockId, QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1().constData(),
                 sizeof lock.szLockId);
        locks.push_back(lock);
    }
    return locks;
}

void TimePlaybackMarks::SetClient(const ClientInfo& client)
{
    m_clientInfo = client;
    // The module never needs the operator's password.
    memset(m_clientInfo.szPassword, 0, sizeof m_clientInfo.szPassword);
}

} // namespace Wyn
