#include "ui/playback/TimePlaybackRecords.h"

#include "ui/VideoWnd/BaseWndInfo.h"

namespace Wyn {

namespace {
// Lists past the last window wrap onto windows already looked at.
bool ResultAnswered(int w0, size_t lists, const std::function<bool(int)>& answered)
{
    const size_t n = qMin<size_t>(lists, size_t(TimePlaybackRecords::kWndCount));
    for (size_t m = 0; m < n; ++m)
        if (!answered(TimePlaybackRecords::ResultWnd(w0, int(m))))
            return false;
    return true;
}

// Takes every result whose windows have all been answered out of the list
// and gives back the newest of them; the others keep waiting. One pass over
// the list: a result never goes back in while it is looked at.
template <class Ptr>
Ptr TakeNewestComplete(std::deque<Ptr>& pending, int w0, const std::function<bool(int)>& answered)
{
    Ptr newest;
    std::deque<Ptr> waiting;
    for (Ptr& p : pending) {
        if (p && ResultAnswered(w0, p->lists.size(), answered))
            newest = p;
        else if (p)
            waiting.push_back(p);
    }
    pending.swap(waiting);
    return newest;
}
} // namespace

TimePlaybackRecords::TimePlaybackRecords(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("records"));
    for (bool& f : m_globalFlags)
        f = true;
    for (auto& w : m_wndFlags)
        for (bool& f : w)
            f = true;
    m_queryDay = QNoDstDateTime(QDate::currentDate(), QTime(0, 0));
}

int TimePlaybackRecords::TypeFlagIndex(int type)
{
    if (type >= 1 && type <= 6)
        return type;
    if (type == 7)
        return 6;
    if (type == 8)
        return kLockFlag;
    if (type >= 10 && type <= 299)
        return 2;
    if (type >= 300 && type <= 1000)
        return 8;
    return -1;
}

int TimePlaybackRecords::DrawnType(int type)
{
    if (type >= 1 && type <= 6)
        return type;
    if (type == 7)
        return 6;
    if (type == 8)
        return 8;
    return TypeFlagIndex(type) < 0 ? -1 : 2;
}

void TimePlaybackRecords::FillHead(BaseWndInfo* info, const RecordFileList& list, const QueryRecFileSet_t& set)
{
    info->bOpened = true;
    info->strChannelId = QString::fromUtf8(list.szChannelId);
    info->nRecordCount = list.nCount;
    info->nListValue = list.nValue;
    info->nQueryBegin = set.nBeginTime;
    info->nQueryEnd = set.nEndTime;
    info->nListIndex = list.nIndex;
    info->nSeriesValue = set.nSeries;
    info->nPlayState = PLAY_IDLE;
    info->bAnswered = true;
}

void TimePlaybackRecords::FillFiles(BaseWndInfo* info, const RecordFileList& list)
{
    if (!list.items.empty())
        info->nRecordSource = list.items.front().byCode;
    info->mapRecordFiles.clear();
    int64_t first = 0, last = 0;
    const std::string id = list.szChannelId;
    for (size_t k = 0; k < list.items.size(); ++k) {
        const RecordFileItem& item = list.items[k];
        qbx::DRef<RecordfileInfo> file(new RecordfileInfo(id, uint32_t(k), 0, &item));
        info->mapRecordFiles[int64_t(item.nBeginTime)] = file;
        if (k == 0 || item.nBeginTime < first)
            first = item.nBeginTime;
        last = qMax<int64_t>(last, item.nEndTime);
    }
    info->nFirstBegin = first;
    info->nLastEnd = last;
    info->nNextRecordStart = 0;
}

bool TimePlaybackRecords::TypeFlag(int w, int index) const
{
    if (index < 0 || index >= kTypeFlags || w < -1 || w >= kWndCount)
        return false;
    return w < 0 ? m_globalFlags[index] : m_wndFlags[w][index];
}

void TimePlaybackRecords::SetTypeFlag(int w, int index, bool on)
{
    if (index < 0 || index >= kTypeFlags || w < -1 || w >= kWndCount)
        return;
    if (w >= 0) {
        m_wndFlags[w][index] = on;
        return;
    }
    // The filter over every window sets each window's flag.
    m_globalFlags[index] = on;
    for (auto& flags : m_wndFlags)
        flags[index] = on;
}

bool TimePlaybackRecords::Draws(int w, int recordType) const
{
    const int flag = TypeFlagIndex(recordType);
    return flag >= 0 && w >= 0 && w < kWndCount && m_wndFlags[w][flag];
}

std::shared_ptr<QueryRecFileSet_t> TimePlaybackRecords::AddResult(const QueryRecFileSetPtr& set, bool slice)
{
    if (!set)
        return nullptr;
    PendingResult pending;
    pending.set = std::make_shared<QueryRecFileSet_t>(*set);
    pending.slice = slice;
    // The slices of an earlier search do not bound the windows of this one.
    if (!slice)
        m_sliceEnds.clear();
    if (slice) {
        if (pending.set->lists.empty())
            return nullptr;
        ClipSlices(pending.set.get());
    }
    m_pendingResults.push_back(pending);
    return pending.set;
}

bool TimePlaybackRecords::TakeResult(PendingResult* result)
{
    if (m_pendingResults.empty())
        return false;
    *result = m_pendingResults.front();
    m_pendingResults.pop_front();
    return true;
}

void TimePlaybackRecords::ClipSlices(QueryRecFileSet_t* set)
{
    m_sliceEnds.clear();
    const int n = int(set->lists.size());
    if (n <= 0)
        return;
    m_sliceSpan = {set->nBeginTime, set->nEndTime, qMin(n, int(kWndCount))};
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

void TimePlaybackRecords::SwapSliceEnds(int a, int b)
{
    const int64_t ea = m_sliceEnds.value(a, 0), eb = m_sliceEnds.value(b, 0);
    m_sliceEnds[a] = eb;
    m_sliceEnds[b] = ea;
}

int TimePlaybackRecords::SpreadTagSlices()
{
    const int k = m_sliceSpan.count;
    if (k <= 0)
        return 0;
    m_tagSliceEnds.clear();
    const uint64_t len = uint64_t(m_sliceSpan.end - m_sliceSpan.begin) / uint64_t(k);
    for (int c = 0; c < k; ++c)
        m_tagSliceEnds[c] = m_sliceSpan.begin + int64_t(len * uint64_t(c + 1));
    return k;
}

int TimePlaybackRecords::TagSliceWnd(int64_t time) const
{
    for (auto it = m_tagSliceEnds.cbegin(); it != m_tagSliceEnds.cend(); ++it)
        if (it.value() > time)
            return it.key();
    return -1;
}

QueryRecTagSetPtr TimePlaybackRecords::TakeReadyTags(int w0, const std::function<bool(int)>& answered)
{
    return TakeNewestComplete(m_pendingTags, w0, answered);
}

QueryRecLockSetPtr TimePlaybackRecords::TakeReadyLocks(int w0, const std::function<bool(int)>& answered)
{
    return TakeNewestComplete(m_pendingLocks, w0, answered);
}

void TimePlaybackRecords::Clear()
{
    m_pendingResults.clear();
    m_pendingTags.clear();
    m_pendingLocks.clear();
}

} // namespace Wyn
