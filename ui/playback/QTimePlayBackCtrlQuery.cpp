// Time playback: searches, their results spread over the windows, query
// notices, clearing a window and the record-type filter of the rows.
#include <QApplication>
#include <QDesktopWidget>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/VideoWnd/QTimePlayBackWnd.h"
#include "ui/playback/QPlaybackProgressModule.h"
#include "ui/playback/QTimePlayBackCtrl.h"
#include "ui/playback/PlayWndInfo.h"
#include "ui/playback/TimePlaybackMarks.h"
#include "ui/playback/TimePlaybackPlayState.h"
#include "ui/playback/TimePlaybackRecords.h"
#include "ui/playback/TimePlaybackScreen.h"
#include "ui/playbackdlg/QDownLoadMgrDlg.h"
#include "ui/playbackdlg/QDownloadByDlg.h"
#include "ui/playbackdlg/QRecFilterWnd.h"
#include "ui/query/QQueryRecordCtrl.h"

namespace Wyn {

namespace {
const char* kLog = "QTimePlayBackCtrl";
} // namespace

void QTimePlayBackCtrl::OnSearchBtnClicked(int n)
{
    int year = 0, month = 0, day = 0;
    m_pQueryPanel->GetQueryDate(&year, &month, &day);
    const QDate date(year, month, day);
    if (date.isValid()) {
        m_pRecords->SetQueryDay(QNoDstDateTime(date, QTime(0, 0)));
        SetProgressCurTime(QNoDstDateTime(date, QTime(12, 0)));
    }
    int w = m_pQueryPanel->GetQueryWnd();
    if (w < 0 || w >= kWnds)
        return;
    for (int i = 0; i < n; ++i, ++w) {
        if (w >= kWnds)
            w = 0;
        BaseWndInfo info = WndInfo(m_pGrid, w);
        info.bAnswered = false;
        m_pGrid->SetWndInfo(w, info);
    }
}

void QTimePlayBackCtrl::OnQueryInfoNotify(QueryRecFileSetPtr set)
{
    if (!set)
        return;
    const std::shared_ptr<QueryRecFileSet_t> added = m_pRecords->AddResult(set, m_pQueryPanel->IsTimeSliceQuery());
    if (!added) {
        QBX_INFO(kLog, "time-slice result without lists dropped");
        return;
    }
    if (m_c.playback)
        m_c.playback->SetCenterSeriesPlayFiles(added.get());
    m_pProgress->ExtendTimeRange(QNoDstDateTime::fromTime_t(uint(set->nBeginTime)),
                                 QNoDstDateTime::fromTime_t(uint(set->nEndTime)));
    emit sgnQueryInfoNotify();
}

void QTimePlayBackCtrl::OnQueryInfo()
{
    TimePlaybackRecords::PendingResult result;
    if (!m_pRecords->TakeResult(&result))
        return;
    m_pPlay->SetMultiPlay(false);
    const int w0 = m_pQueryPanel->GetQueryWnd();
    m_pQueryPanel->ClearRecordDates();
    if (w0 < 0 || w0 >= kWnds)
        return;
    const QueryRecFileSet_t& set = *result.set;
    const int n = int(set.lists.size());
    if (m_pGrid->GetSplitNum() < w0 + n && m_pGrid->GetSplitNum() != kWnds)
        SetSplitForCount(w0 + n);
    const QDate day = m_pRecords->QueryDay().date();
    SetProgressCurTime(QNoDstDateTime(day, QTime(12, 0)));
    m_pDownloadDlg->SetDownloadDate(day.year(), day.month(), day.day());
    // The window's last result goes: it stops, and its centre series is let go
    // unless a download still reads it.
    auto clearWindow = [this](int w) {
        m_pPlay->StopReconnect(w);
        BaseWndInfo info = WndInfo(m_pGrid, w);
        if (!info.bOpened)
            return;
        if (info.nPlayState != PLAY_IDLE)
            StopWnd(w);
        info = WndInfo(m_pGrid, w);
        if (info.nRecordSource == PLAYBACK_SOURCE_CENTRE && m_c.playback &&
            !m_pDownloadMgr->HasSeriesDownload(info.nListIndex, true))
            m_c.playback->ClearCenterPlaySeriesFiles(info.nListIndex);
        SetBarPlayTime(w, QNoDstDateTime::fromTime_t(0));
        ClearBarRecords(w);
        info.mapRecordFiles.clear();
        m_pGrid->SetWndInfo(w, info);
    };
    bool opened = false, empty = false;
    int w = w0;
    for (int j = 0; j < n; ++j, ++w) {
        if (w >= kWnds)
            w = 0;
        const RecordFileList& list = set.lists[size_t(j)];
        const QString channel = QString::fromUtf8(list.szChannelId);
        m_pQueryPanel->UncheckChannel(list.szChannelId);
        clearWindow(w);
        SetBarChannelText(w, channel);
        ResetBar(w);
        ResetCutPos();
        BaseWndInfo info = WndInfo(m_pGrid, w);
        TimePlaybackRecords::FillHead(&info, list, set);
        if (list.nResult != 0 || list.items.empty()) {
            if (list.nResult == QUERY_REC_NO_RECORD || (list.nResult == 0 && list.items.empty()))
                empty = true;
            else
                ShowQueryError(channel, list.nResult);
            m_pGrid->SetWndInfo(w, info);
            continue;
        }
        if (m_c.deviceInfo) {
            DeviceInfo device;
            if (m_c.deviceInfo->GetChnlDeviceInfo(list.szChannelId, &device) == 0)
                info.nProvider = QString::fromStdString(device.strManufacturer).toInt();
        }
        if (result.slice) {
            m_pMarks->ClearWndLocks(w);
            ClearBarTagMarks(w);
            info.vecTagList.clear();
        }
        TimePlaybackRecords::FillFiles(&info, list);
        for (const RecordFileItem& item : list.items)
            AddRecordRangeFiltered(w, item.nValue2, item.nBeginTime, item.nEndTime);
        m_pGrid->SetWndInfo(w, info);
        opened = true;
    }
    if (!opened && empty)
        ShowNotifyDlg(tr("There are no records!"));
    for (int i = 0; i < kWnds; ++i)
        m_pProgress->RefreshRow(i);
    if (result.slice && n > 0) {
        const uint64_t len = uint64_t(set.nEndTime - set.nBeginTime) / uint64_t(n);
        for (int i = 0; i < n && i < kWnds; ++i) {
            ClearBarTagMarks(i);
            ClearBarLockRanges(i);
            m_pProgress->RefreshRow(i);
            const int64_t s = set.nBeginTime + int64_t(i * len);
            for (const RecordFileItem& item : set.lists[size_t(i)].items)
                if (int64_t(item.nBeginTime) >= s) {
                    OnDbClickedProgressBar(i, item.nBeginTime);
                    break;
                }
        }
    }
    UpdateCtrlBar();
    SetDownloadWndInfo(w0);
    ApplyPendingQueryResults();
    ApplyRecFilter();
}

void QTimePlayBackCtrl::SetDownloadWndInfo(int w)
{
    if (w < 0 || w >= kWnds || !m_pDownloadDlg)
        return;
    BaseWndInfo info = WndInfo(m_pGrid, w);
    m_pDownloadDlg->SetWndInfo(&info);
}

void QTimePlayBackCtrl::ShowQueryError(const QString& channelId, int code)
{
    if (!m_c.deviceInfo || channelId.isEmpty())
        return;
    std::string channelName, deviceName;
    m_c.deviceInfo->GetChnlAndDevName(channelId.toUtf8().constData(), &channelName, &deviceName);
    QString device = QString::fromStdString(deviceName);
    QString channel = QString::fromStdString(channelName);
    if (device.size() > 14)
        device = device.left(15) + QStringLiteral("...");
    if (channel.size() > 11)
        channel = channel.left(12) + QStringLiteral("...");
    QString reason;
    switch (code) {
    case QUERY_REC_NO_RECORD: reason = tr("No record"); break;
    case QUERY_REC_FAILED: reason = tr("Fail to query"); break;
    case QUERY_REC_TIMEOUT: reason = tr("Query time out"); break;
    case QUERY_REC_BUSY: reason = tr("Query busily"); break;
    case 1: reason = tr("Fail to parse protocol"); break;
    case 2: reason = tr("Fail to send data"); break;
    case 3: reason = tr("Net connect fails"); break;
    default: reason = QStringLiteral("%1: %2").arg(tr("Query error code")).arg(code); break;
    }
    ShowNotifyDlg(QStringLiteral("%1:%2\n%3:%4 ").arg(tr("Device Name"), device, tr("Channel Name"), channel) + reason);
}

void QTimePlayBackCtrl::OnShowQueryData()
{
    ShowNotifyDlg(tr("Check Item too More, query the first device's record Date"));
}

void QTimePlayBackCtrl::OnClearPlayBackInfo(int w)
{
    if (w < 0 || w >= kWnds)
        return;
    m_pPlay->StopReconnect(w);
    m_pGrid->SetWndText(w, QString());
    m_pGrid->ResetWnd(w, true);
    BaseWndInfo info = WndInfo(m_pGrid, w);
    if (info.bOpened) {
        if (info.nPlayState != PLAY_IDLE)
            StopWnd(w);
        info = WndInfo(m_pGrid, w);
        if (info.nRecordSource == PLAYBACK_SOURCE_CENTRE && m_c.playback)
            m_c.playback->ClearCenterPlaySeriesFiles(info.nListIndex);
        SetBarPlayTime(w, QNoDstDateTime::fromTime_t(0));
        ClearBarRecords(w);
        ClearBarTagMarks(w);
        ClearBarLockRanges(w);
        m_pProgress->RefreshRow(w);
        info.Reset();
        m_pMarks->ClearWndLocks(w);
        m_pGrid->SetWndInfo(w, info);
    }
    m_pProgress->SetRowText(w, tr("Window%1").arg(w + 1));
}

void QTimePlayBackCtrl::SetBarChannelText(int w, const QString& channelId)
{
    if (w < 0 || w >= kWnds || !m_c.deviceInfo)
        return;
    if (m_c.deviceInfo->GetUnitTypeOfChnl(channelId.toStdString()) != 1)
        return;
    // Without the encoder-channel record the row keeps its text.
    QString name;
    if (!EncChannelName(m_c.deviceInfo, channelId, &name))
        return;
    const QString text = tr("Window%1 Channel:%2").arg(w + 1).arg(name);
    QBX_INFO(kLog, "row %d: %s", w, text.toUtf8().constData());
    m_pProgress->SetRowText(w, text);
}

void QTimePlayBackCtrl::AddRecordRangeFiltered(int w, int type, int64_t begin, int64_t end)
{
    if (w < 0 || w >= kWnds)
        return;
    if (!m_pRecords->Draws(w, type))
        return;
    // Straight to the row: the axis was widened once for the whole result.
    if (QPlaybackProgressBar* bar = m_pProgress->Row(w))
        bar->AddRecordRange(TimePlaybackRecords::DrawnType(type), begin, end);
}

void QTimePlayBackCtrl::RedrawBar(int w)
{
    if (w < 0 || w >= kWnds)
        return;
    const BaseWndInfo info = WndInfo(m_pGrid, w);
    ClearBarTagMarks(w);
    ClearBarRecords(w);
    if (info.bOpened) {
        ClearBarLockRanges(w);
        for (const auto& f : info.mapRecordFiles)
            AddRecordRangeFiltered(w, f.second->fileInfo.nValue2, f.second->fileInfo.nBeginTime,
                                   f.second->fileInfo.nEndTime);
        if (m_pRecords->TypeFlag(w, TimePlaybackRecords::kLockFlag))
            for (const RecordLockInfo& lock : m_pMarks->WndLocks(w))
                DrawRecordLock(lock, w);
        if (m_pRecords->TypeFlag(w, TimePlaybackRecords::kTagFlag))
            for (const Pavo::RecordTagInfo& tag : info.vecTagList)
                AddBarTagMark(w, tag.nTagId, &tag);
    }
    m_pProgress->RefreshRow(w);
}

void QTimePlayBackCtrl::ResetBar(int w)
{
    if (w >= 0 && w < kWnds)
        m_pProgress->ResetRow(w);
}

void QTimePlayBackCtrl::OnRecFilterBtnClicked(int w)
{
    if (w < -1 || w >= kWnds)
        return;
    // The filter window over window w's flags, or with -1 over every window's.
    m_pRecords->SetFilterTarget(w);
    if (m_pFilterWnd->isVisible())
        m_pFilterWnd->hide();
    for (int i = w < 0 ? 0 : 1; i < TimePlaybackRecords::kTypeFlags; ++i)
        m_pFilterWnd->SetRecTypeChecked(i, m_pRecords->TypeFlag(w, i));
    const QRect screen = QApplication::desktop()->availableGeometry(this);
    m_pFilterWnd->move(screen.center() - m_pFilterWnd->rect().center());
    m_pFilterWnd->show();
    m_pFilterWnd->SetAllBoxVisible(w < 0);
    m_pFilterWnd->raise();
}

void QTimePlayBackCtrl::ShowGlobalRecFilter()
{
    OnRecFilterBtnClicked(-1);
}

void QTimePlayBackCtrl::ApplyRecFilter()
{
    const int target = m_pRecords->FilterTarget();
    if (target < -1 || target >= kWnds)
        return;
    for (int i = 0; i < TimePlaybackRecords::kTypeFlags; ++i)
        m_pRecords->SetTypeFlag(target, i, m_pFilterWnd->IsRecTypeChecked(i));
    if (target >= 0) {
        RedrawBar(target);
        return;
    }
    for (int w = 0; w < kWnds; ++w)
        RedrawBar(w);
}

} // namespace Wyn
