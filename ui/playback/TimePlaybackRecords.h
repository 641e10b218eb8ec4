#pragma once
// The record query of the time playback module, per window: results waiting
// to be spread over the windows, the time slices a result was clipped into,
// the tag and lock results waiting for their record result, and the record
// types each window's row draws.
#include <QMap>
#include <QObject>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "ui/common/QNoDstDateTime.h"
#include "ui/query/QQuerySubsscriber.h"

namespace Wyn {

class BaseWndInfo;

class TimePlaybackRecords : public QObject {
    Q_OBJECT
public:
    enum { kWndCount = 36, kTypeFlags = 10 };
    // Flags of the row's marks besides the record types.
    enum { kTagFlag = 7, kLockFlag = 9 };

    struct PendingResult {
        std::shared_ptr<QueryRecFileSet_t> set;
        bool slice = false;
    };

    explicit TimePlaybackRecords(QObject* parent = nullptr);

    // The flag index of a record type (-1: never drawn) and the type it is drawn as.
    static int TypeFlagIndex(int recordType);
    static int DrawnType(int recordType);
    // The window the m-th list of a result lands in, from the search's first window on.
    static int ResultWnd(int first, int m) { return (first + m) % kWndCount; }
    // The head of window info from list of set, and its record files with their span.
    static void FillHead(BaseWndInfo* info, const RecordFileList& list, const QueryRecFileSet_t& set);
    static void FillFiles(BaseWndInfo* info, const RecordFileList& list);

    // The type flags of window w's row, or with w -1 those the filter starts from.
    bool TypeFlag(int w, int index) const;
    void SetTypeFlag(int w, int index, bool on);
    // Whether window w's row draws a record of that type.
    bool Draws(int w, int recordType) const;
    // The window the filter window was opened for (-1 all of them).
    int FilterTarget() const { return m_nFilterTarget; }
    void SetFilterTarget(int w) { m_nFilterTarget = w; }
    QNoDstDateTime QueryDay() const { return m_queryDay; }
    void SetQueryDay(const QNoDstDateTime& day) { m_queryDay = day; }

    // A copy of a record result, clipped into its slices for a time-slice
    // search, waits; null for a time-slice result without lists (dropped).
    std::shared_ptr<QueryRecFileSet_t> AddResult(const QueryRecFileSetPtr& set, bool slice);
    bool TakeResult(PendingResult* result);
    // Every list of set cut to its slice of the query period; the slices' ends kept.
    void ClipSlices(QueryRecFileSet_t* set);
    // End of window w's slice (its last record kept), 0 for none.
    int64_t SliceEnd(int w) const { return m_sliceEnds.value(w, 0); }
    void SwapSliceEnds(int a, int b);
    // The slices of the last time-slice result for its tags: their count, 0 for none.
    int SpreadTagSlices();
    // End of window w's slice for the tags of a time-slice search, 0 for none.
    int64_t TagSliceEnd(int w) const { return m_tagSliceEnds.value(w, 0); }
    // The first window whose tag slice ends after time, -1 for none.
    int TagSliceWnd(int64_t time) const;

    // Tag and lock results wait for the record result of their search.
    void AddTags(const QueryRecTagSetPtr& set) { m_pendingTags.push_back(set); }
    void AddLocks(const QueryRecLockSetPtr& set) { m_pendingLocks.push_back(set); }
    // The newest of the waiting results whose windows all answered (answered
    // tells of a window), the others of them dropped; null for none.
    QueryRecTagSetPtr TakeReadyTags(int w0, const std::function<bool(int)>& answered);
    QueryRecLockSetPtr TakeReadyLocks(int w0, const std::function<bool(int)>& answered);
    // Forgets every waiting result.
    void Clear();

private:
    QMap<int, int64_t> m_sliceEnds;
    QMap<int, int64_t> m_tagSliceEnds;
    // Query period and window count of the last time-slice result.
    struct SliceSpan {
        int64_t begin = 0, end = 0;
        int count = 0;
    } m_sliceSpan;
    std::deque<PendingResult> m_pendingResults;
    std::deque<QueryRecTagSetPtr> m_pendingTags;
    std::deque<QueryRecLockSetPtr> m_pendingLocks;
    bool m_globalFlags[kTypeFlags];
    bool m_wndFlags[kWndCount][kTypeFlags];
    int m_nFilterTarget = -1;
    QNoDstDateTime m_queryDay;
};

} // namespace Wyn
