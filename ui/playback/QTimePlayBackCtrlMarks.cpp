// Time playback: cut positions, record locks, record tags and the download
// hand-off.
#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QDesktopWidget>
#include <QTimer>
#include <QUuid>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/OprLog/IOprLogHandleComponent.h"
#include "hub/ComponentResult.h"
#include "qbx/DPrintLog.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/VideoWnd/QPlayBackListener.h"
#include "ui/VideoWnd/QTimePlayBackWnd.h"
#include "ui/common/QCommonText.h"
#include "ui/playback/QCutPosMenu.h"
#include "ui/playback/QPlaybackProgressModule.h"
#include "ui/playback/QTimePlayBackCtrl.h"
#include "ui/playbackdlg/QDownLoadMgrDlg.h"
#include "ui/playbackdlg/QDownloadByDlg.h"
#include "ui/playbackdlg/QLockDlg.h"
#include "ui/playbackdlg/QTagDlg.h"
#include "ui/playbackdlg/QTagMgrDlg.h"
#include "ui/query/QQueryRecordCtrl.h"
#include "ui/common/QChannelId.h"

namespace Wyn {

namespace {
const char* kLog = "QTimePlayBackCtrl";
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

QString TimeText(int64_t t)
{
    return QDateTime::fromSecsSinceEpoch(t).toString(kTimeFormat);
}

int64_t TextTime(const char* text)
{
    const QDateTime t = QDateTime::fromString(QString::fromLatin1(text), kTimeFormat);
    return t.isValid() ? t.toSecsSinceEpoch() : 0;
}

void CenterOnDesktop(QWidget* w)
{
    const QRect screen = QApplication::desktop()->availableGeometry(w);
    w->move(screen.center() - w->rect().center());
}
} // namespace

void QTimePlayBackCtrl::ResetCutPos()
{
    m_bCutStart = m_bCutStop = false;
}

void QTimePlayBackCtrl::InitCutLockTime()
{
    m_bLockBegin = m_bLockEnd = false;
}

void QTimePlayBackCtrl::OnRightClickedProgressBar(int w, int64_t t)
{
    if (w < 0 || w >= kWnds)
        return;
    if (!HasRecordAt(w, t)) {
        ShowNotifyDlg(tr("No record at this time"));
        return;
    }
    if (w != m_nCutWnd) {
        ResetBar(m_nCutWnd);
        ResetCutPos();
        InitCutLockTime();
        m_nCutWnd = w;
        m_nSelectedTime = 0;
    }
    m_nSelectedTime = t;
    m_pCutMenu->SetLockActionsVisible(Wnd(w).nRecordSource != PLAYBACK_SOURCE_DEVICE);
    m_pCutMenu->popup(QCursor::pos());
}

void QTimePlayBackCtrl::OnCutPosMenuClick(QAction* action)
{
    if (!action)
        return;
    // The same keys and context as the menu's own texts.
    const QString text = action->text();
    if (text == QObject::tr("Start Pos"))
        SetCutStart(m_nCutWnd, m_nSelectedTime);
    else if (text == QObject::tr("Stop Pos"))
        SetCutStop(m_nCutWnd, m_nSelectedTime);
    else if (text == QObject::tr("Lock BeginTime"))
        SetLockBegin(m_nCutWnd, m_nSelectedTime);
    else if (text == QObject::tr("Lock EndTime"))
        SetLockEnd(m_nCutWnd, m_nSelectedTime);
}

bool QTimePlayBackCtrl::PickRangeBegin(int w, int64_t t, int64_t* begin, bool* hasBegin, int64_t end, bool hasEnd)
{
    if (w < 0 || w >= kWnds)
        return false;
    m_nCutWnd = w;
    if (hasEnd && t >= end) {
        ShowNotifyDlg(tr("endtime must bigger than begintime!"));
        return false;
    }
    *begin = t;
    *hasBegin = true;
    SetBarCutRange(w, QNoDstDateTime::fromTime_t(uint(t)), QNoDstDateTime::fromTime_t(hasEnd ? uint(end) : 0));
    return true;
}

bool QTimePlayBackCtrl::PickRangeEnd(int w, int64_t t, int64_t begin, bool hasBegin, int64_t* end, bool* hasEnd)
{
    if (w < 0 || w >= kWnds)
        return false;
    m_nCutWnd = w;
    if (!hasBegin) {
        ShowNotifyDlg(tr("please select begin time first!"));
        return false;
    }
    if (begin >= t) {
        ShowNotifyDlg(tr("endtime must bigger than begintime!"));
        return false;
    }
    *end = t;
    *hasEnd = true;
    return true;
}

int QTimePlayBackCtrl::SetCutStart(int w, int64_t t)
{
    return PickRangeBegin(w, t, &m_nCutStart, &m_bCutStart, m_nCutStop, m_bCutStop) ? 0 : -1;
}

int QTimePlayBackCtrl::SetCutStop(int w, int64_t t)
{
    if (!PickRangeEnd(w, t, m_nCutStart, m_bCutStart, &m_nCutStop, &m_bCutStop))
        return -1;
    if (m_pDownloadDlg->isVisible())
        m_pDownloadDlg->hide();
    ShowDownloadByDlg(w);
    const QDateTime begin = QDateTime::fromSecsSinceEpoch(m_nCutStart), end = QDateTime::fromSecsSinceEpoch(m_nCutStop);
    m_pDownloadDlg->ShowTimeRange(begin, end);
    QBX_INFO(kLog, "download of window %d from %s to %s", w,
             begin.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toUtf8().constData(),
             end.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toUtf8().constData());
    ResetCutPos();
    SetBarCutRange(w, QNoDstDateTime::fromTime_t(0), QNoDstDateTime::fromTime_t(0));
    return 0;
}

int QTimePlayBackCtrl::SetLockBegin(int w, int64_t t)
{
    return PickRangeBegin(w, t, &m_nLockBegin, &m_bLockBegin, m_nLockEnd, m_bLockEnd) ? 0 : -1;
}

int QTimePlayBackCtrl::SetLockEnd(int w, int64_t t)
{
    if (!PickRangeEnd(w, t, m_nLockBegin, m_bLockBegin, &m_nLockEnd, &m_bLockEnd))
        return -1;
    QNoDstDateTime begin = QNoDstDateTime::fromTime_t(uint(m_nLockBegin));
    QNoDstDateTime end = QNoDstDateTime::fromTime_t(uint(m_nLockEnd));
    emit sgnLockCurRecord(w, begin, end);
    InitCutLockTime();
    SetBarCutRange(w, QNoDstDateTime::fromTime_t(0), QNoDstDateTime::fromTime_t(0));
    return 0;
}

int QTimePlayBackCtrl::OnLockCurrentRecord(int w, QNoDstDateTime& beginTime, QNoDstDateTime& endTime)
{
    const int64_t begin = beginTime.toTime_t(), end = endTime.toTime_t();
    if (w < 0 || w >= kWnds || !m_c.playback || !m_c.render || !m_c.clientInit)
        return -1;
    m_c.clientInit->GetClientInfo(&m_clientInfo);
    memset(m_clientInfo.szPassword, 0, sizeof m_clientInfo.szPassword);
    if (m_clientInfo.nLevel != 1) {
        ShowNotifyDlg(tr("The lower level user can not operator to lock record!"));
        return -1;
    }
    if (Wnd(w).mapRecordFiles.empty())
        return -2;
    QLockDlg dlg(this);
    dlg.SetClientInitComponent(m_c.clientInit);
    dlg.SetRecordInfo(QNoDstDateTime::fromTime_t(uint(begin)), QNoDstDateTime::fromTime_t(uint(end)),
                      Wnd(w).nRecordSource);
    if (dlg.exec() != QDialog::Accepted)
        return 0;
    return LockRecord(w, begin, end, dlg.GetLockReason());
}

int QTimePlayBackCtrl::LockRecord(int w, int64_t begin, int64_t end, const QString& reason)
{
    if (w < 0 || w >= kWnds || !m_c.playback)
        return -1;
    const BaseWndInfo info = Wnd(w);
    if (info.strChannelId.isEmpty() || info.nRecordSource == PLAYBACK_SOURCE_DEVICE)
        return -1;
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
    param.nOperationType = 1;
    const int sequence = m_c.playback->OperatorLockRecord(param);
    HandleUploadLog(info.strChannelId.toUtf8().constData(), "Record Lock");
    if (sequence >= 1) {
        qbx::DMutexGuard guard(m_lockMutex);
        LockOperation op;
        op.nWnd = w;
        op.strChannelId = info.strChannelId;
        op.nBegin = begin;
        op.nEnd = end;
        op.nSource = info.nRecordSource;
        op.strReason = reason;
        op.strOperationTime = QString::fromStdString(param.strOperationTime);
        op.strClientIp = QString::fromUtf8(param.szClientIp);
        m_pendingLockOps[sequence] = op;
        if (!m_pLockTimer->isActive())
            m_pLockTimer->start();
    }
    return sequence;
}

QString QTimePlayBackCtrl::LockNotice(int operation, LockOutcome outcome)
{
    switch (outcome) {
    case kLockFailed:
        return operation == 2   ? tr("Failed to UnLock Record")
               : operation == 3 ? tr("Failed to ForceUnLock Record")
                                : tr("Failed to Lock Record");
    case kLockSucceeded:
        return operation == 2   ? tr("Success to UnLock Record")
               : operation == 3 ? tr("Success to ForceUnLock Record")
                                : tr("Success to Lock Record");
    case kLockTimedOut: break;
    }
    return operation == 2   ? tr("UnLock Record time out")
           : operation == 3 ? tr("ForceUnLock Record time out")
                            : tr("Lock Record timeout");
}

int QTimePlayBackCtrl::PendingLockCount()
{
    qbx::DMutexGuard guard(m_lockMutex);
    return int(m_pendingLockOps.size());
}

void QTimePlayBackCtrl::OnGeneralJsonTransNotify(int result, int sequence, IPlaybackListener* listener)
{
    if (listener != m_pPlaybackBridge)
        return;
    QString text;
    {
        qbx::DMutexGuard guard(m_lockMutex);
        auto it = m_pendingLockOps.find(sequence);
        if (it == m_pendingLockOps.end()) {
            QBX_INFO(kLog, "answer of unknown lock request %d ignored", sequence);
            return;
        }
        const LockOperation op = it->second;
        m_pendingLockOps.erase(it);
        if (m_pendingLockOps.empty())
            m_pLockTimer->stop();
        if (result != 0) {
            text = LockNotice(op.nOperation, kLockFailed);
        } else if (op.nOperation != 1) {
            text = LockNotice(op.nOperation, kLockSucceeded);
        } else {
            for (int w = 0; w < kWnds; ++w) {
                const BaseWndInfo info = Wnd(w);
                if (info.strChannelId != op.strChannelId || info.nRecordSource != op.nSource)
                    continue;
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
                    m_wndLocks[w].push_back(lock);
                }
            }
            text = LockNotice(op.nOperation, kLockSucceeded);
        }
    }
    // Redrawn and told outside the lock.
    for (int w = 0; w < kWnds; ++w)
        if (m_wndLocks.count(w))
            RedrawBar(w);
    ShowNotifyDlg(text);
}

void QTimePlayBackCtrl::OnLockRecTimeOut()
{
    QStringList texts;
    {
        qbx::DMutexGuard guard(m_lockMutex);
        for (auto it = m_pendingLockOps.begin(); it != m_pendingLockOps.end();) {
            if (++it->second.nTicks >= kLockTimeoutTicks) {
                texts << LockNotice(it->second.nOperation, kLockTimedOut);
                it = m_pendingLockOps.erase(it);
            } else {
                ++it;
            }
        }
        if (m_pendingLockOps.empty())
            m_pLockTimer->stop();
    }
    // Shown only after the lock is released: the notice window may call back.
    for (const QString& t : texts)
        QMetaObject::invokeMethod(
            this, [this, t] { ShowNotifyDlg(t); }, Qt::QueuedConnection);
}

void QTimePlayBackCtrl::DrawLocks(int w)
{
    auto it = m_wndLocks.find(w);
    if (it == m_wndLocks.end())
        return;
    for (const RecordLockInfo& lock : it->second)
        DrawRecordLock(lock, w);
}

void QTimePlayBackCtrl::DrawRecordLock(const RecordLockInfo& lock, int w)
{
    const BaseWndInfo info = Wnd(w);
    const int64_t begin = TextTime(lock.szBeginTime), end = TextTime(lock.szEndTime);
    for (const auto& f : info.mapRecordFiles) {
        const int64_t from = qMax<int64_t>(f.second->fileInfo.nBeginTime, begin);
        const int64_t to = qMin<int64_t>(end, f.second->fileInfo.nEndTime);
        if (from >= to)
            continue;
        AddRecordRangeFiltered(w, 8, from, to);
        LockRangeInfo range;
        range.begin = uint(from);
        range.end = uint(to);
        // Who locked it, as the lock says: another operator's lock is not ours.
        range.strOperator = QString::fromUtf8(lock.szUserName);
        range.strOperatorIP = QString::fromUtf8(lock.szClientIp);
        range.strReason = QString::fromUtf8(lock.szReason);
        range.strChannelId = QString::fromUtf8(lock.szChannelId);
        AddBarLockRange(w, range);
    }
}

// Windows of a tag or lock result, from the search's first window on.
static int ResultWnd(int first, int m)
{
    return (first + m) % QTimePlayBackCtrl::kWnds;
}

// Takes every result whose windows have all been answered out of the list
// and gives back the newest of them; the others keep waiting. One pass over
// the list: a result never goes back in while it is looked at.
template <class Ptr, class Ready>
static Ptr TakeNewestComplete(std::deque<Ptr>& pending, Ready ready)
{
    Ptr newest;
    std::deque<Ptr> waiting;
    for (Ptr& p : pending) {
        if (p && ready(p->lists.size()))
            newest = p;
        else if (p)
            waiting.push_back(p);
    }
    pending.swap(waiting);
    return newest;
}

bool QTimePlayBackCtrl::ResultWndsAnswered(int w0, size_t lists) const
{
    // Lists past the last window wrap onto windows already looked at.
    const size_t n = qMin<size_t>(lists, size_t(kWnds));
    for (size_t m = 0; m < n; ++m)
        if (!Wnd(ResultWnd(w0, int(m))).bAnswered)
            return false;
    return true;
}

void QTimePlayBackCtrl::ApplyPendingQueryResults()
{
    const int w0 = m_pQueryPanel->GetQueryWnd();
    if (w0 < 0 || w0 >= kWnds)
        return;
    auto ready = [this, w0](size_t lists) { return ResultWndsAnswered(w0, lists); };
    if (QueryRecTagSetPtr tags = TakeNewestComplete(m_pendingTags, ready))
        ApplyTagQueryResult(*tags, w0);
    if (QueryRecLockSetPtr locks = TakeNewestComplete(m_pendingLocks, ready))
        ApplyLockQueryResult(*locks, w0);
}

void QTimePlayBackCtrl::OnQueryRecordTagNotify(QueryRecTagSetPtr set)
{
    if (!set)
        return;
    // Waits for the record result of its search; applied once complete.
    m_pendingTags.push_back(set);
    ApplyPendingQueryResults();
}

void QTimePlayBackCtrl::ApplyTagQueryResult(const QueryRecTagSet_t& result, int w0)
{
    // A time-slice search spreads one channel over several windows: each tag
    // goes to the window whose slice holds its time, the slices being those
    // the records were clipped into.
    const bool slice = m_pQueryPanel->IsTimeSliceQuery() && m_sliceSpan.count > 0;
    const int k = slice ? m_sliceSpan.count : 0;
    if (slice) {
        m_tagSliceEnds.clear();
        const uint64_t len = uint64_t(m_sliceSpan.end - m_sliceSpan.begin) / uint64_t(k);
        for (int c = 0; c < k; ++c)
            m_tagSliceEnds[c] = m_sliceSpan.begin + int64_t(len * uint64_t(c + 1));
    }
    auto clearTags = [this](int w) {
        BaseWndInfo info = Wnd(w);
        info.vecTagList.clear();
        PutWnd(w, info);
        ClearBarTagMarks(w);
    };
    for (size_t m = 0; m < result.lists.size(); ++m) {
        const int w = ResultWnd(w0, int(m));
        for (int c = slice ? 0 : w; c < (slice ? k : w + 1); ++c)
            clearTags(c);
        for (const Pavo::RecordTagInfo& tag : result.lists[m].tags) {
            const int target = slice ? TagSliceWnd(tag.nTime) : w;
            if (target < 0 || !HasRecordAt(target, tag.nTime))
                continue;
            BaseWndInfo info = Wnd(target);
            info.vecTagList.push_back(tag);
            PutWnd(target, info);
            if (m_wndFlags[target][7])
                AddBarTagMark(target, tag.nTagId, &tag);
        }
        for (int c = slice ? 0 : w; c < (slice ? k : w + 1); ++c)
            m_pProgress->RefreshRow(c);
    }
    ApplyRecFilter();
    if (m_pTagMgr && m_pTagMgr->isVisible())
        OpenTagMgrDlg();
}

int QTimePlayBackCtrl::TagSliceWnd(int64_t time) const
{
    for (auto it = m_tagSliceEnds.cbegin(); it != m_tagSliceEnds.cend(); ++it)
        if (it.value() > time)
            return it.key();
    return -1;
}

void QTimePlayBackCtrl::OnQueryRecordLockNotify(QueryRecLockSetPtr set)
{
    if (!set)
        return;
    // Waits for the record result of its search; applied once complete.
    m_pendingLocks.push_back(set);
    ApplyPendingQueryResults();
}

void QTimePlayBackCtrl::ApplyLockQueryResult(const QueryRecLockSet_t& result, int w0)
{
    for (size_t m = 0; m < result.lists.size(); ++m) {
        const int w = ResultWnd(w0, int(m));
        m_wndLocks.erase(w);
        for (const RecordLockInfo& lock : result.lists[m].locks)
            if (HasRecordInRange(w, TextTime(lock.szBeginTime), TextTime(lock.szEndTime)))
                m_wndLocks[w].push_back(lock);
        RedrawBar(w);
    }
}

int QTimePlayBackCtrl::GetCurrentTagInfo(Pavo::RecordTagInfo* tag)
{
    if (!tag || !m_c.deviceInfo || !m_c.render)
        return -1;
    const BaseWndInfo info = Wnd(FocusWnd());
    if (info.strChannelId.isEmpty())
        return -2;
    const int64_t t = GetWndPlayTime(info);
    if (t <= 0)
        return -3;
    const QByteArray channel = info.strChannelId.toUtf8();
    qstrncpy(tag->szCameraId, channel.constData(), sizeof tag->szCameraId);
    tag->nSource = info.nRecordSource;
    tag->nTime = t;
    // Device id and channel number of the channel's record; the id's own
    // fields only when the record cannot be read.
    QString deviceId;
    int channelNumber = 0;
    ChannelInfo record;
    if (m_c.deviceInfo->GetChannelInfo(channel.constData(), &record) == 0) {
        deviceId = QString::fromStdString(record.strDeviceId);
        channelNumber = record.nChannelIndex;
    } else {
        const QChannelId fields(info.strChannelId);
        deviceId = fields.deviceId;
        channelNumber = fields.channelIndex;
    }
    const QDateTime now = QDateTime::currentDateTime();
    // Only plain name characters go into the picture name.
    const QString name = QCommon::CleanFileName(
        QStringLiteral("%1_%2_%3_%4_%5_")
            .arg(deviceId, QString::number(channelNumber))
            .arg(now.date().year())
            .arg(now.date().month())
            .arg(now.date().day()) +
        QStringLiteral("%1%2%3").arg(now.time().hour()).arg(now.time().minute()).arg(now.time().second()));
    qstrncpy(tag->szUrl, name.toUtf8().constData(), sizeof tag->szUrl);
    m_strLastTagText = name;
    return 0;
}

int QTimePlayBackCtrl::AddRecordTag(Pavo::RecordTagInfo tag)
{
    const int w = FocusWnd();
    if (w < 0 || w >= kWnds)
        return -1;
    BaseWndInfo info = Wnd(w);
    if (info.strChannelId == QString::fromUtf8(tag.szCameraId)) {
        info.vecTagList.push_back(tag);
        PutWnd(w, info);
        if (m_wndFlags[w][7])
            AddBarTagMark(w, tag.nTagId, &tag);
        m_pProgress->RefreshRow(w);
    }
    return 0;
}

void QTimePlayBackCtrl::OpenTagDlg(int w)
{
    if (w < 0 || w >= kWnds || !m_c.deviceInfo || Wnd(w).strChannelId.isEmpty())
        return;
    OnTagPause();
    QTagDlg dlg(this, 1);
    connect(&dlg, &QTagDlg::sgnContinuePlay, this, &QTimePlayBackCtrl::OnTagContinuePlay);
    connect(&dlg, &QTagDlg::sgnPause, this, &QTimePlayBackCtrl::OnTagPause);
    connect(&dlg, &QTagDlg::SgnOnRecordTagNotify, this, &QTimePlayBackCtrl::OnRecordTagNotify, Qt::QueuedConnection);
    connect(&dlg, &QTagDlg::sgnDlgClose, this, &QTimePlayBackCtrl::OnSubDlgClose, Qt::QueuedConnection);
    dlg.SetComponents(m_c.playback, m_c.clientInit, m_c.deviceInfo);
    dlg.SetPlayBackCtrl(this, m_pPlaybackBridge);
    dlg.SetCameraId(Wnd(w).strChannelId);
    UpdateCtrlBar();
    dlg.exec();
}

void QTimePlayBackCtrl::OnTagPause()
{
    if (m_bMultiPlay) {
        for (int i = 0; i < kWnds; ++i)
            if (Wnd(i).nPlayState == PLAY_PLAYING)
                PauseWnd(i);
    } else if (Wnd(FocusWnd()).nPlayState == PLAY_PLAYING) {
        PauseWnd(FocusWnd());
    }
}

void QTimePlayBackCtrl::PauseWnd(int w)
{
    if (w >= 0 && w < kWnds)
        m_pGrid->PausePlay(w);
}

void QTimePlayBackCtrl::ResumeWnd(int w)
{
    if (w >= 0 && w < kWnds)
        m_pGrid->ResumePlay(w);
}

void QTimePlayBackCtrl::OnTagContinuePlay()
{
    if (m_bMultiPlay) {
        for (int i = 0; i < kWnds; ++i)
            if (Wnd(i).nPlayState == PLAY_PAUSED)
                ResumeWnd(i);
    } else if (Wnd(FocusWnd()).nPlayState == PLAY_PAUSED) {
        ResumeWnd(FocusWnd());
    }
    UpdateCtrlBar();
}

void QTimePlayBackCtrl::OnRecordTagNotify(int result, int operation, int tagId, QString subject, QString content,
                                          int sequence, IPlaybackListener* listener)
{
    if (listener != m_pPlaybackBridge)
        return;
    if (operation == 1) {
        QString text = tr("Fail to tag");
        if (result == 0) {
            for (int w = 0; w < kWnds; ++w)
                if (!Wnd(w).strChannelId.isEmpty())
                    ReplaceTagId(w, sequence, tagId);
            text = tr("Succeed to tag");
            if (m_pTagMgr->isVisible()) {
                m_nTagMgrWnd = FocusWnd();
                const BaseWndInfo info = Wnd(m_nTagMgrWnd);
                m_pTagMgr->FillTagList(&info);
            }
        }
        const int w = FocusWnd();
        if (w < 0 || w >= kWnds)
            return;
        m_pProgress->ReplaceTagMarkId(w, sequence, tagId);
        if (result == 0)
            ShowInfoNotice(text);
        else
            ShowNotifyDlg(text);
    } else if (operation == 3) {
        for (int w = 0; w < kWnds; ++w) {
            const BaseWndInfo info = Wnd(w);
            for (const Pavo::RecordTagInfo& tag : info.vecTagList)
                if (tag.nTagId == tagId) {
                    m_pTagMgr->HandleDeleteTag(result, tagId, tag);
                    RemoveBarTagMark(w, tagId);
                    m_pProgress->RefreshRow(w);
                    break;
                }
        }
    } else if (operation == 2) {
        m_pTagMgr->HandleModifyTag(result, tagId, subject, content);
    }
}

void QTimePlayBackCtrl::ReplaceTagId(int w, int sequence, int tagId)
{
    BaseWndInfo info = Wnd(w);
    bool changed = false;
    for (Pavo::RecordTagInfo& tag : info.vecTagList)
        if (tag.nTagId == sequence) {
            tag.nTagId = tagId;
            changed = true;
        }
    if (changed)
        PutWnd(w, info);
}

void QTimePlayBackCtrl::OpenTagMgrDlg()
{
    m_nTagMgrWnd = FocusWnd();
    const BaseWndInfo info = Wnd(m_nTagMgrWnd);
    m_pTagMgr->FillTagList(&info);
    CenterOnDesktop(m_pTagMgr);
    m_pTagMgr->raise();
    m_pTagMgr->show();
}

int QTimePlayBackCtrl::PlayRecordTag(Pavo::RecordTagInfo tag, int)
{
    const int w = m_nTagMgrWnd;
    if (!HasRecordAt(w, tag.nTime)) {
        ShowNotifyDlg(tr("No record at this time"));
        return -1;
    }
    const int r = PlayWndFromTime(w, tag.nTime);
    if (r == 0)
        UpdateCtrlBar();
    return r;
}

void QTimePlayBackCtrl::OnRecordTagDeleted(Pavo::RecordTagInfo tag)
{
    for (int w = 0; w < kWnds; ++w) {
        BaseWndInfo info = Wnd(w);
        if (info.strChannelId != QString::fromUtf8(tag.szCameraId))
            continue;
        auto& list = info.vecTagList;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const Pavo::RecordTagInfo& t) { return t.nTagId == tag.nTagId; }),
                   list.end());
        PutWnd(w, info);
        RemoveBarTagMark(w, tag.nTagId);
        m_pProgress->RefreshRow(w);
    }
}

void QTimePlayBackCtrl::OnRecordTagModified(Pavo::RecordTagInfo tag)
{
    for (int w = 0; w < kWnds; ++w) {
        BaseWndInfo info = Wnd(w);
        if (info.strChannelId != QString::fromUtf8(tag.szCameraId))
            continue;
        for (Pavo::RecordTagInfo& t : info.vecTagList)
            if (t.nTagId == tag.nTagId) {
                qstrncpy(t.szSubject, tag.szSubject, sizeof t.szSubject);
                qstrncpy(t.szContent, tag.szContent, sizeof t.szContent);
                t.nOwner = tag.nOwner;
                t.nOwnerTime = tag.nOwnerTime;
            }
        PutWnd(w, info);
    }
}

void QTimePlayBackCtrl::ShowDownloadByDlg(int w)
{
    if (w < 0 || w >= kWnds)
        return;
    const BaseWndInfo info = Wnd(w);
    m_pDownloadDlg->SetWndInfo(&info);
    m_pDownloadDlg->raise();
    CenterOnDesktop(m_pDownloadDlg);
    m_pDownloadDlg->show();
    m_pDownloadDlg->SetTimeBounds(m_pQueryPanel->GetBeginTime(), m_pQueryPanel->GetEndTime());
}

void QTimePlayBackCtrl::OnBarShowDownloadByDlg()
{
    ShowDownloadByDlg(FocusWnd());
}

void QTimePlayBackCtrl::OnClickRecordList()
{
    CenterOnDesktop(m_pDownloadMgr);
    m_pDownloadMgr->show();
    m_pDownloadMgr->raise();
    m_pDownloadMgr->ReloadDownloadList();
}

void QTimePlayBackCtrl::OnClearCenterPlaySeriesFiles(int series)
{
    if (m_c.playback)
        m_c.playback->ClearCenterPlaySeriesFiles(series);
}

int QTimePlayBackCtrl::HandleUploadLog(const char* channelId)
{
    return HandleUploadLog(channelId, "");
}

int QTimePlayBackCtrl::HandleUploadLog(const char* channelId, const char* description)
{
    if (!m_c.oprLog || !channelId || !description)
        return COMP_BAD_ARGUMENT;
    return m_c.oprLog->UploadLog(5, QDateTime::currentMSecsSinceEpoch(), channelId, description, -1);
}

} // namespace Wyn
