// Time playback: cut positions, record locks, record tags and the download
// hand-off.
#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QDesktopWidget>
#include <QTimer>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/OprLog/IOprLogHandleComponent.h"
#include "hub/ComponentResult.h"
#include "qbx/DPrintLog.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/VideoWnd/QPlayBackListener.h"
#include "ui/VideoWnd/QTimePlayBackWnd.h"
#include "ui/common/QCommonText.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/playback/QCutPosMenu.h"
#include "ui/playback/QPlaybackProgressModule.h"
#include "ui/playback/QTimePlayBackCtrl.h"
#include "ui/playback/PlayWndInfo.h"
#include "ui/playback/TimePlaybackMarks.h"
#include "ui/playback/TimePlaybackPlayState.h"
#include "ui/playback/TimePlaybackRecords.h"
#include "ui/playback/TimePlaybackScreen.h"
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
    m_pMarks->ResetRange(TimePlaybackMarks::kCutRange);
}

void QTimePlayBackCtrl::InitCutLockTime()
{
    m_pMarks->ResetRange(TimePlaybackMarks::kLockRange);
}

void QTimePlayBackCtrl::OnRightClickedProgressBar(int w, int64_t t)
{
    if (w < 0 || w >= kWnds)
        return;
    if (!HasRecordAt(w, t)) {
        ShowNotifyDlg(tr("No record at this time"));
        return;
    }
    if (w != m_pMarks->CutWnd()) {
        ResetBar(m_pMarks->CutWnd());
        ResetCutPos();
        InitCutLockTime();
        m_pMarks->SetCutWnd(w);
    }
    m_pMarks->SetSelectedTime(t);
    m_pCutMenu->SetLockActionsVisible(WndInfo(m_pGrid, w).nRecordSource != PLAYBACK_SOURCE_DEVICE);
    m_pCutMenu->popup(QCursor::pos());
}

void QTimePlayBackCtrl::OnCutPosMenuClick(QAction* action)
{
    if (!action)
        return;
    // The same keys and context as the menu's own texts.
    const QString text = action->text();
    const bool start = text == QObject::tr("Start Pos"), stop = text == QObject::tr("Stop Pos");
    const bool lockBegin = text == QObject::tr("Lock BeginTime"), lockEnd = text == QObject::tr("Lock EndTime");
    if (!start && !stop && !lockBegin && !lockEnd)
        return;
    const auto kind = start || stop ? TimePlaybackMarks::kCutRange : TimePlaybackMarks::kLockRange;
    const int w = m_pMarks->CutWnd();
    const int64_t t = m_pMarks->SelectedTime();
    const auto picked = start || lockBegin ? m_pMarks->PickBegin(kind, w, t) : m_pMarks->PickEnd(kind, w, t);
    if (picked == TimePlaybackMarks::kNoBegin)
        ShowNotifyDlg(tr("please select begin time first!"));
    else if (picked == TimePlaybackMarks::kEndBeforeBegin)
        ShowNotifyDlg(tr("endtime must bigger than begintime!"));
    if (picked != TimePlaybackMarks::kPicked)
        return;
    const int64_t begin = m_pMarks->Begin(kind), end = m_pMarks->End(kind);
    if (start || lockBegin) {
        SetBarCutRange(w, QNoDstDateTime::fromTime_t(uint(begin)),
                       QNoDstDateTime::fromTime_t(m_pMarks->HasEnd(kind) ? uint(end) : 0));
        return;
    }
    if (stop) {
        if (m_pDownloadDlg->isVisible())
            m_pDownloadDlg->hide();
        ShowDownloadByDlg(w);
        const QDateTime from = QDateTime::fromSecsSinceEpoch(begin), to = QDateTime::fromSecsSinceEpoch(end);
        m_pDownloadDlg->ShowTimeRange(from, to);
        QBX_INFO(kLog, "download of window %d from %s to %s", w,
                 from.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toUtf8().constData(),
                 to.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toUtf8().constData());
        ResetCutPos();
    } else {
        QNoDstDateTime from = QNoDstDateTime::fromTime_t(uint(begin));
        QNoDstDateTime to = QNoDstDateTime::fromTime_t(uint(end));
        emit sgnLockCurRecord(w, from, to);
        InitCutLockTime();
    }
    SetBarCutRange(w, QNoDstDateTime::fromTime_t(0), QNoDstDateTime::fromTime_t(0));
}

int QTimePlayBackCtrl::OnLockCurrentRecord(int w, QNoDstDateTime& beginTime, QNoDstDateTime& endTime)
{
    const int64_t begin = beginTime.toTime_t(), end = endTime.toTime_t();
    if (w < 0 || w >= kWnds || !m_c.playback || !m_c.render || !m_c.clientInit)
        return -1;
    ClientInfo client;
    m_c.clientInit->GetClientInfo(&client);
    m_pMarks->SetClient(client);
    if (m_pMarks->Client().nLevel != 1) {
        ShowNotifyDlg(tr("The lower level user can not operator to lock record!"));
        return -1;
    }
    const BaseWndInfo info = WndInfo(m_pGrid, w);
    if (info.mapRecordFiles.empty())
        return -2;
    QLockDlg dlg(this);
    dlg.SetClientInitComponent(m_c.clientInit);
    dlg.SetRecordInfo(QNoDstDateTime::fromTime_t(uint(begin)), QNoDstDateTime::fromTime_t(uint(end)),
                      info.nRecordSource);
    if (dlg.exec() != QDialog::Accepted)
        return 0;
    // The window as it is once the operator gave the reason; only recordings of the centre are locked.
    const BaseWndInfo now = WndInfo(m_pGrid, w);
    if (now.strChannelId.isEmpty() || now.nRecordSource == PLAYBACK_SOURCE_DEVICE)
        return -1;
    const QString reason = dlg.GetLockReason();
    const LockRecordParam param = m_pMarks->LockRequest(now, begin, end, reason);
    const int sequence = m_c.playback->OperatorLockRecord(param);
    HandleUploadLog(now.strChannelId.toUtf8().constData(), "Record Lock");
    if (sequence >= 1) {
        LockOperation op;
        op.nWnd = w;
        op.strChannelId = now.strChannelId;
        op.nBegin = begin;
        op.nEnd = end;
        op.nSource = now.nRecordSource;
        op.strReason = reason;
        op.strOperationTime = QString::fromStdString(param.strOperationTime);
        op.strClientIp = QString::fromUtf8(param.szClientIp);
        m_pMarks->AddPendingLock(sequence, op);
        if (!m_pLockTimer->isActive())
            m_pLockTimer->start();
    }
    return sequence;
}

void QTimePlayBackCtrl::OnGeneralJsonTransNotify(int result, int sequence, IPlaybackListener* listener)
{
    if (listener != m_pPlaybackBridge)
        return;
    LockOperation op;
    if (!m_pMarks->TakePendingLock(sequence, &op)) {
        QBX_INFO(kLog, "answer of unknown lock request %d ignored", sequence);
        return;
    }
    if (m_pMarks->PendingLockCount() == 0)
        m_pLockTimer->stop();
    QString text;
    if (result != 0) {
        text = TimePlaybackMarks::LockNotice(op.nOperation, TimePlaybackMarks::kLockFailed);
    } else {
        if (op.nOperation == LockOperation::kLock)
            for (int w = 0; w < kWnds; ++w)
                for (const RecordLockInfo& lock : m_pMarks->LocksOver(WndInfo(m_pGrid, w), op))
                    m_pMarks->AddWndLock(w, lock);
        text = TimePlaybackMarks::LockNotice(op.nOperation, TimePlaybackMarks::kLockSucceeded);
    }
    for (int w = 0; w < kWnds; ++w)
        if (m_pMarks->HasWndLocks(w))
            RedrawBar(w);
    ShowNotifyDlg(text);
}

void QTimePlayBackCtrl::OnLockRecTimeOut()
{
    QStringList texts;
    for (const LockOperation& op : m_pMarks->TickPendingLocks())
        texts << TimePlaybackMarks::LockNotice(op.nOperation, TimePlaybackMarks::kLockTimedOut);
    if (m_pMarks->PendingLockCount() == 0)
        m_pLockTimer->stop();
    // Shown after the tick: the notice window may call back.
    for (const QString& t : texts)
        QMetaObject::invokeMethod(
            this, [this, t] { ShowNotifyDlg(t); }, Qt::QueuedConnection);
}

void QTimePlayBackCtrl::DrawRecordLock(const RecordLockInfo& lock, int w)
{
    const BaseWndInfo info = WndInfo(m_pGrid, w);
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
        range.strLockId = QString::fromUtf8(lock.szLockId);
        AddBarLockRange(w, range);
    }
}

void QTimePlayBackCtrl::ApplyPendingQueryResults()
{
    const int w0 = m_pQueryPanel->GetQueryWnd();
    if (w0 < 0 || w0 >= kWnds)
        return;
    auto answered = [this](int w) { return WndInfo(m_pGrid, w).bAnswered; };
    if (QueryRecTagSetPtr tags = m_pRecords->TakeReadyTags(w0, answered))
        ApplyTagQueryResult(*tags, w0);
    if (QueryRecLockSetPtr locks = m_pRecords->TakeReadyLocks(w0, answered))
        ApplyLockQueryResult(*locks, w0);
}

void QTimePlayBackCtrl::OnQueryRecordTagNotify(QueryRecTagSetPtr set)
{
    if (!set)
        return;
    // Waits for the record result of its search; applied once complete.
    m_pRecords->AddTags(set);
    ApplyPendingQueryResults();
}

void QTimePlayBackCtrl::ApplyTagQueryResult(const QueryRecTagSet_t& result, int w0)
{
    // A time-slice search spreads one channel over several windows: each tag
    // goes to the window whose slice holds its time, the slices being those
    // the records were clipped into.
    const int k = m_pQueryPanel->IsTimeSliceQuery() ? m_pRecords->SpreadTagSlices() : 0;
    const bool slice = k > 0;
    auto clearTags = [this](int w) {
        BaseWndInfo info = WndInfo(m_pGrid, w);
        info.vecTagList.clear();
        m_pGrid->SetWndInfo(w, info);
        ClearBarTagMarks(w);
    };
    for (size_t m = 0; m < result.lists.size(); ++m) {
        const int w = TimePlaybackRecords::ResultWnd(w0, int(m));
        for (int c = slice ? 0 : w; c < (slice ? k : w + 1); ++c)
            clearTags(c);
        for (const Pavo::RecordTagInfo& tag : result.lists[m].tags) {
            const int target = slice ? m_pRecords->TagSliceWnd(tag.nTime) : w;
            if (target < 0 || !HasRecordAt(target, tag.nTime))
                continue;
            BaseWndInfo info = WndInfo(m_pGrid, target);
            info.vecTagList.push_back(tag);
            m_pGrid->SetWndInfo(target, info);
            if (m_pRecords->TypeFlag(target, TimePlaybackRecords::kTagFlag))
                AddBarTagMark(target, tag.nTagId, &tag);
        }
        for (int c = slice ? 0 : w; c < (slice ? k : w + 1); ++c)
            m_pProgress->RefreshRow(c);
    }
    ApplyRecFilter();
    if (m_pTagMgr && m_pTagMgr->isVisible())
        OpenTagMgrDlg();
}

void QTimePlayBackCtrl::OnQueryRecordLockNotify(QueryRecLockSetPtr set)
{
    if (!set)
        return;
    // Waits for the record result of its search; applied once complete.
    m_pRecords->AddLocks(set);
    ApplyPendingQueryResults();
}

void QTimePlayBackCtrl::ApplyLockQueryResult(const QueryRecLockSet_t& result, int w0)
{
    for (size_t m = 0; m < result.lists.size(); ++m) {
        const int w = TimePlaybackRecords::ResultWnd(w0, int(m));
        m_pMarks->ClearWndLocks(w);
        for (const RecordLockInfo& lock : result.lists[m].locks)
            if (HasRecordInRange(w, TextTime(lock.szBeginTime), TextTime(lock.szEndTime)))
                m_pMarks->AddWndLock(w, lock);
        RedrawBar(w);
    }
}

int QTimePlayBackCtrl::GetCurrentTagInfo(Pavo::RecordTagInfo* tag)
{
    if (!tag || !m_c.deviceInfo || !m_c.render)
        return -1;
    const BaseWndInfo info = WndInfo(m_pGrid, FocusWndOf(m_pGrid));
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
    m_pMarks->SetLastTagText(name);
    return 0;
}

int QTimePlayBackCtrl::AddRecordTag(Pavo::RecordTagInfo tag)
{
    const int w = FocusWndOf(m_pGrid);
    if (w < 0 || w >= kWnds)
        return -1;
    BaseWndInfo info = WndInfo(m_pGrid, w);
    if (info.strChannelId == QString::fromUtf8(tag.szCameraId)) {
        info.vecTagList.push_back(tag);
        m_pGrid->SetWndInfo(w, info);
        if (m_pRecords->TypeFlag(w, TimePlaybackRecords::kTagFlag))
            AddBarTagMark(w, tag.nTagId, &tag);
        m_pProgress->RefreshRow(w);
    }
    return 0;
}

void QTimePlayBackCtrl::OpenTagDlg(int w)
{
    if (w < 0 || w >= kWnds || !m_c.deviceInfo || WndInfo(m_pGrid, w).strChannelId.isEmpty())
        return;
    OnTagPause();
    QTagDlg dlg(this, 1);
    connect(&dlg, &QTagDlg::sgnContinuePlay, this, &QTimePlayBackCtrl::OnTagContinuePlay);
    connect(&dlg, &QTagDlg::sgnPause, this, &QTimePlayBackCtrl::OnTagPause);
    connect(&dlg, &QTagDlg::SgnOnRecordTagNotify, this, &QTimePlayBackCtrl::OnRecordTagNotify, Qt::QueuedConnection);
    connect(&dlg, &QTagDlg::sgnDlgClose, this, &QTimePlayBackCtrl::OnSubDlgClose, Qt::QueuedConnection);
    dlg.SetComponents(m_c.playback, m_c.clientInit, m_c.deviceInfo);
    dlg.SetPlayBackCtrl(this, m_pPlaybackBridge);
    dlg.SetCameraId(WndInfo(m_pGrid, w).strChannelId);
    UpdateCtrlBar();
    dlg.exec();
}

void QTimePlayBackCtrl::OnTagPause()
{
    if (m_pPlay->IsMultiPlay()) {
        for (int i = 0; i < kWnds; ++i)
            if (WndInfo(m_pGrid, i).nPlayState == PLAY_PLAYING)
                PauseWnd(i);
    } else if (WndInfo(m_pGrid, FocusWndOf(m_pGrid)).nPlayState == PLAY_PLAYING) {
        PauseWnd(FocusWndOf(m_pGrid));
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
    if (m_pPlay->IsMultiPlay()) {
        for (int i = 0; i < kWnds; ++i)
            if (WndInfo(m_pGrid, i).nPlayState == PLAY_PAUSED)
                ResumeWnd(i);
    } else if (WndInfo(m_pGrid, FocusWndOf(m_pGrid)).nPlayState == PLAY_PAUSED) {
        ResumeWnd(FocusWndOf(m_pGrid));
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
                if (!WndInfo(m_pGrid, w).strChannelId.isEmpty())
                    ReplaceTagId(w, sequence, tagId);
            text = tr("Succeed to tag");
            if (m_pTagMgr->isVisible()) {
                m_nTagMgrWnd = FocusWndOf(m_pGrid);
                const BaseWndInfo info = WndInfo(m_pGrid, m_nTagMgrWnd);
                m_pTagMgr->FillTagList(&info);
            }
        }
        const int w = FocusWndOf(m_pGrid);
        if (w < 0 || w >= kWnds)
            return;
        m_pProgress->ReplaceTagMarkId(w, sequence, tagId);
        if (result == 0) {
            // A success, under the neutral title.
            QBX_INFO(kLog, "notice: %s", text.toUtf8().constData());
            m_pNotifyDlg->ShowNotify(text, QNotifyDlg::NoticeInformation);
            m_pNotifyDlg->show();
        } else {
            ShowNotifyDlg(text);
        }
    } else if (operation == 3) {
        // A delete is made in this module's tag manager: none opened, none of ours.
        if (m_nTagMgrWnd < 0 || m_nTagMgrWnd > kWnds)
            return;
        for (int w = 0; w < kWnds; ++w) {
            const BaseWndInfo info = WndInfo(m_pGrid, w);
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
    BaseWndInfo info = WndInfo(m_pGrid, w);
    bool changed = false;
    for (Pavo::RecordTagInfo& tag : info.vecTagList)
        if (tag.nTagId == sequence) {
            tag.nTagId = tagId;
            changed = true;
        }
    if (changed)
        m_pGrid->SetWndInfo(w, info);
}

void QTimePlayBackCtrl::OpenTagMgrDlg()
{
    m_nTagMgrWnd = FocusWndOf(m_pGrid);
    const BaseWndInfo info = WndInfo(m_pGrid, m_nTagMgrWnd);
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
        BaseWndInfo info = WndInfo(m_pGrid, w);
        if (info.strChannelId != QString::fromUtf8(tag.szCameraId))
            continue;
        auto& list = info.vecTagList;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const Pavo::RecordTagInfo& t) { return t.nTagId == tag.nTagId; }),
                   list.end());
        m_pGrid->SetWndInfo(w, info);
        RemoveBarTagMark(w, tag.nTagId);
        m_pProgress->RefreshRow(w);
    }
}

void QTimePlayBackCtrl::OnRecordTagModified(Pavo::RecordTagInfo tag)
{
    for (int w = 0; w < kWnds; ++w) {
        BaseWndInfo info = WndInfo(m_pGrid, w);
        if (info.strChannelId != QString::fromUtf8(tag.szCameraId))
            continue;
        for (Pavo::RecordTagInfo& t : info.vecTagList)
            if (t.nTagId == tag.nTagId) {
                qstrncpy(t.szSubject, tag.szSubject, sizeof t.szSubject);
                qstrncpy(t.szContent, tag.szContent, sizeof t.szContent);
                t.nOwner = tag.nOwner;
                t.nOwnerTime = tag.nOwnerTime;
            }
        m_pGrid->SetWndInfo(w, info);
    }
}

void QTimePlayBackCtrl::ShowDownloadByDlg(int w)
{
    if (w < 0 || w >= kWnds)
        return;
    const BaseWndInfo info = WndInfo(m_pGrid, w);
    m_pDownloadDlg->SetWndInfo(&info);
    m_pDownloadDlg->raise();
    CenterOnDesktop(m_pDownloadDlg);
    m_pDownloadDlg->show();
    m_pDownloadDlg->SetTimeBounds(m_pQueryPanel->GetBeginTime(), m_pQueryPanel->GetEndTime());
}

void QTimePlayBackCtrl::OnBarShowDownloadByDlg()
{
    ShowDownloadByDlg(FocusWndOf(m_pGrid));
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

int QTimePlayBackCtrl::HandleUploadLog(const char* channelId, const char* description)
{
    if (!m_c.oprLog || !channelId || !description)
        return COMP_BAD_ARGUMENT;
    return m_c.oprLog->UploadLog(5, QDateTime::currentMSecsSinceEpoch(), channelId, description, -1);
}

} // namespace Wyn
