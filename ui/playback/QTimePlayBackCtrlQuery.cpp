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
#include "ui/playbackdlg/QDownLoadMgrDlg.h"
#include "ui/playbackdlg/QDownloadByDlg.h"
#include "ui/playbackdlg/QRecFilterWnd.h"
#include "ui/query/QQueryRecordCtrl.h"

namespace Wyn {

namespace {
const char* kLog = "QTimePlayBackCtrl";
} // namespace

int QTimePlayBackCtrl::TypeFlagIndex(int type)
{
    if (type >= 1 && type <= 6)
        return type;
    if (type == 7)
        return 6;
    if (type == 8)
        return 9;
    if (type >= 10 && type <= 299)
        return 2;
    if (type >= 300 && type <= 1000)
        return 8;
    return -1;
}

int QTimePlayBackCtrl::DrawnType(int type)
{
    if (type >= 1 && type <= 6)
        return type;
    if (type == 7)
        return 6;
    if (type == 8)
        return 8;
    return TypeFlagIndex(type) < 0 ? -1 : 2;
}

void QTimePlayBackCtrl::OnSearchBtnClicked(int n)
{
    int year = 0, month = 0, day = 0;
    m_pQueryPanel->GetQueryDate(&year, &month, &day);
    const QDate date(year, month, day);
    if (date.isValid()) {
        m_queryDay = QNoDstDateTime(date, QTime(0, 0));
        SetProgressCurTime(QNoDstDateTime(date, QTime(12, 0)));
    }
    int w = m_pQueryPanel->GetQueryWnd();
    if (w < 0 || w >= kWnds)
        return;
    for (int i = 0; i < n; ++i, ++w) {
        if (w >= kWnds)
            w = 0;
        BaseWndInfo info = Wnd(w);
        info.bAnswered = false;
        PutWnd(w, info);
    }
}

void QTimePlayBackCtrl::ClipSlices(QueryRecFileSet_t* set)
{
    m_sliceEnds.clear();
    const int n = int(set->lists.size());
    m_sliceSpan = {set->nBeginTime, set->nEndTime, qMin(n, int(kWnds))};
    const uint64_t len = uint64_t(set->nEndTime - set->nBeginTime) / uint64_t(n);
    for (int i = 0; i < n; ++i) {
        const int64_t s = set->nBeginTime + int64_t(i * len);
        const int64_t e = set->nBeginTime + int64_t((i + 1) * len);
        RecordFileList& list = set->lists[size_t(i)];
        std::vector<RecordFileItem> kept;
        for (RecordFileItem item : list.items) {
            const int64_t b = item.nBeginTime, end = item.nEndTime;
            if (b >= s && end <= e) {
            } else if (b >= e || end <= s) {
                continue;
            } else if (end > e && b >= s) {
                item.nEndTime = uint32_t(e);
            } else if (end <= e && b < s) {
                item.nBeginTime = uint32_t(s);
            } else {
                item.nBeginTime = uint32_t(s);
                item.nEndTime = uint32_t(e);
            }
            kept.push_back(item);
        }
        list.items = kept;
        list.nCount = int32_t(kept.size());
        list.byKind = 0;
        m_sliceEnds[i] = kept.empty() ? 0 : kept.back().nEndTime;
    }
}

void QTimePlayBackCtrl::OnQueryInfoNotify(QueryRecFileSetPtr set)
{
    if (!set)
        return;
    PendingResult pending;
    pending.set = std::make_shared<QueryRecFileSet_t>(*set);
    pending.slice = m_pQueryPanel->IsTimeSliceQuery();
    if (pending.slice) {
        if (pending.set->lists.empty()) {
            QBX_INFO(kLog, "time-slice result without lists dropped");
            return;
        }
        ClipSlices(pending.set.get());
    }
    m_pendingResults.push_back(pending);
    if (m_c.playback)
        m_c.playback->SetCenterSeriesPlayFiles(pending.set.get());
    m_pProgress->ExtendTimeRange(QNoDstDateTime::fromTime_t(uint(set->nBeginTime)),
                                 QNoDstDateTime::fromTime_t(uint(set->nEndTime)));
    emit sgnQueryInfoNotify();
}

void QTimePlayBackCtrl::ClearWindowForResult(int w)
{
    StopReconnect(w);
    BaseWndInfo info = Wnd(w);
    if (!info.bOpened)
        return;
    if (info.nPlayState != PLAY_IDLE)
        StopWnd(w);
    info = Wnd(w);
    if (info.nRecordSource == PLAYBACK_SOURCE_CENTRE && m_c.playback &&
        !m_pDownloadMgr->HasSeriesDownload(info.nListIndex, true))
        m_c.playback->ClearCenterPlaySeriesFiles(info.nListIndex);
    SetBarPlayTime(w, QNoDstDateTime::fromTime_t(0));
    ClearBarRecords(w);
    info.mapRecordFiles.clear();
    PutWnd(w, info);
}

void QTimePlayBackCtrl::FillWindow(int w, const RecordFileList& list, const QueryRecFileSet_t& set, bool slice)
{
    BaseWndInfo info = Wnd(w);
    const QString channel = QString::fromUtf8(list.szChannelId);
    if (m_c.deviceInfo) {
        DeviceInfo device;
        if (m_c.deviceInfo->GetChnlDeviceInfo(list.szChannelId, &device) == 0)
            info.nProvider = QString::fromStdString(device.strManufacturer).toInt();
    }
    info.bOpened = true;
    info.nRecordCount = list.nCount;
    info.nListValue = list.nValue;
    info.strChannelId = channel;
    info.nRecordSource = list.items.front().byCode;
    info.nQueryBegin = set.nBeginTime;
    info.nQueryEnd = set.nEndTime;
    info.nListIndex = list.nIndex;
    info.nSeriesValue = set.nSeries;
    if (slice)
        m_wndLocks.erase(w);
    info.mapRecordFiles.clear();
    int64_t first = 0, last = 0;
    const std::string id = list.szChannelId;
    for (size_t k = 0; k < list.items.size(); ++k) {
        const RecordFileItem& item = list.items[k];
        qbx::DRef<RecordfileInfo> file(new RecordfileInfo(id, uint32_t(k), 0, &item));
        info.mapRecordFiles[int64_t(item.nBeginTime)] = file;
        AddRecordRangeFiltered(w, item.nValue2, item.nBeginTime, item.nEndTime);
        if (k == 0 || item.nBeginTime < first)
            first = item.nBeginTime;
        last = qMax<int64_t>(last, item.nEndTime);
    }
    info.nFirstBegin = first;
    info.nLastEnd = last;
    info.nNextRecordStart = 0;
    if (slice) {
        ClearBarTagMarks(w);
        info.vecTagList.clear();
    }
    info.nPlayState = PLAY_IDLE;
    info.bAnswered = true;
    PutWnd(w, info);
}

void QTimePlayBackCtrl::OnQueryInfo()
{
    if (m_pendingResults.empty())
        return;
    PendingResult result = m_pendingResults.front();
    m_pendingResults.pop_front();
    m_bMultiPlay = false;
    const int w0 = m_pQueryPanel->GetQueryWnd();
    m_pQueryPanel->ClearRecordDates();
    if (w0 < 0 || w0 >= kWnds)
        return;
    const QueryRecFileSet_t& set = *result.set;
    const int n = int(set.lists.size());
    if (m_pGrid->GetSplitNum() < w0 + n && m_pGrid->GetSplitNum() != kWnds)
        SetSplitForCount(w0 + n);
    SetProgressCurTime(QNoDstDateTime(m_queryDay.date(), QTime(12, 0)));
    m_pDownloadDlg->SetDownloadDate(m_queryDay.date().year(), m_queryDay.date().month(), m_queryDay.date().day());
    bool opened = false, empty = false;
    int w = w0;
    for (int j = 0; j < n; ++j, ++w) {
        if (w >= kWnds)
            w = 0;
        const RecordFileList& list = set.lists[size_t(j)];
        const QString channel = QString::fromUtf8(list.szChannelId);
        ClearWindowForResult(w);
        SetRowWindowText(w);
        SetBarChannelText(w, channel);
        ResetBar(w);
        ResetCutPos();
        if (list.nResult != 0 || list.items.empty()) {
            BaseWndInfo info = Wnd(w);
            info.bOpened = true;
            info.strChannelId = channel;
            info.nRecordCount = list.nCount;
            info.nListValue = list.nValue;
            info.nQueryBegin = set.nBeginTime;
            info.nQueryEnd = set.nEndTime;
            info.nListIndex = list.nIndex;
            info.nPlayState = PLAY_IDLE;
            info.nSeriesValue = set.nSeries;
            info.bAnswered = true;
            if (list.nResult == QUERY_REC_NO_RECORD || (list.nResult == 0 && list.items.empty()))
                empty = true;
            else
                ShowQueryError(channel, list.nResult);
            PutWnd(w, info);
            continue;
        }
        FillWindow(w, list, set, result.slice);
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
    BaseWndInfo info = Wnd(w);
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
    StopReconnect(w);
    m_pGrid->SetWndText(w, QString());
    m_pGrid->ResetWnd(w, true);
    BaseWndInfo info = Wnd(w);
    if (info.bOpened) {
        if (info.nPlayState != PLAY_IDLE)
            StopWnd(w);
        info = Wnd(w);
        if (info.nRecordSource == PLAYBACK_SOURCE_CENTRE && m_c.playback)
            m_c.playback->ClearCenterPlaySeriesFiles(info.nListIndex);
        SetBarPlayTime(w, QNoDstDateTime::fromTime_t(0));
        ClearBarRecords(w);
        ClearBarTagMarks(w);
        ClearBarLockRanges(w);
        m_pProgress->RefreshRow(w);
        info.Reset();
        m_wndLocks.erase(w);
        PutWnd(w, info);
    }
    SetRowWindowText(w);
}

void QTimePlayBackCtrl::SetBarChannelText(int w, const QString& channelId)
{
    if (w < 0 || w >= kWnds || !m_c.deviceInfo)
        return;
    if (m_c.deviceInfo->GetUnitTypeOfChnl(channelId.toStdString()) != 1)
        return;
    // Without the encoder-channel record the row keeps its text.
    QString name;
    if (!EncChannelName(channelId, &name))
        return;
    const QString text = tr("Window%1 Channel:%2").arg(w + 1).arg(name);
    QBX_INFO(kLog, "row %d: %s", w, text.toUtf8().constData());
    m_pProgress->SetRowText(w, text);
}

bool QTimePlayBackCtrl::EncChannelName(const QString& channelId, QString* name) const
{
    EncChannelInfo record;
    if (!m_c.deviceInfo || channelId.isEmpty() ||
        m_c.deviceInfo->GetEncChannelInfo(channelId.toUtf8().constData(), &record) != 0)
        return false;
    *name = QString::fromStdString(record.strName);
    return true;
}

void QTimePlayBackCtrl::AddRecordRangeFiltered(int w, int type, int64_t begin, int64_t end)
{
    if (w < 0 || w >= kWnds)
        return;
    const int flag = TypeFlagIndex(type);
    if (flag < 0 || !m_wndFlags[w][flag])
        return;
    // Straight to the row: the axis was widened once for the whole result.
    if (QPlaybackProgressBar* bar = m_pProgress->Row(w))
        bar->AddRecordRange(DrawnType(type), begin, end);
}

void QTimePlayBackCtrl::RedrawBar(int w)
{
    if (w < 0 || w >= kWnds)
        return;
    const BaseWndInfo info = Wnd(w);
    ClearBarTagMarks(w);
    ClearBarRecords(w);
    if (info.bOpened) {
        ClearBarLockRanges(w);
        for (const auto& f : info.mapRecordFiles)
            AddRecordRangeFiltered(w, f.second->fileInfo.nValue2, f.second->fileInfo.nBeginTime,
                                   f.second->fileInfo.nEndTime);
        if (m_wndFlags[w][9])
            DrawLocks(w);
        if (m_wndFlags[w][7])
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
    if (w == -1)
        ShowGlobalRecFilter();
    else if (w >= 0 && w < kWnds)
        ShowRecFilter(w);
}

void QTimePlayBackCtrl::ShowGlobalRecFilter()
{
    ShowRecFilter(-1);
}

void QTimePlayBackCtrl::ShowRecFilter(int w)
{
    m_nFilterTarget = w;
    if (m_pFilterWnd->isVisible())
        m_pFilterWnd->hide();
    for (int i = w < 0 ? 0 : 1; i < kTypeFlags; ++i)
        m_pFilterWnd->SetRecTypeChecked(i, w < 0 ? m_globalFlags[i] : m_wndFlags[w][i]);
    const QRect screen = QApplication::desktop()->availableGeometry(this);
    m_pFilterWnd->move(screen.center() - m_pFilterWnd->rect().center());
    m_pFilterWnd->show();
    m_pFilterWnd->SetAllBoxVisible(w < 0);
    m_pFilterWnd->raise();
}

void QTimePlayBackCtrl::ApplyRecFilter()
{
    if (m_nFilterTarget >= 0 && m_nFilterTarget < kWnds) {
        for (int i = 0; i < kTypeFlags; ++i)
            m_wndFlags[m_nFilterTarget][i] = m_pFilterWnd->IsRecTypeChecked(i);
        RedrawBar(m_nFilterTarget);
        return;
    }
    if (m_nFilterTarget != -1)
        return;
    for (int i = 0; i < kTypeFlags; ++i) {
        m_globalFlags[i] = m_pFilterWnd->IsRecTypeChecked(i);
        for (auto& flags : m_wndFlags)
            flags[i] = m_globalFlags[i];
    }
    for (int w = 0; w < kWnds; ++w)
        RedrawBar(w);
}

} // namespace Wyn
