// Row operations of the time playback module: each does nothing for a window outside the
// grid's 36 or without the progress module.
#include "ui/playback/QPlaybackProgressModule.h"
#include "ui/playback/QTimePlayBackCtrl.h"

namespace Wyn {

namespace {
bool HasRow(const QPlaybackProgressModule* progress, int w)
{
    return progress && w >= 0 && w < QTimePlayBackCtrl::kWnds;
}
} // namespace

void QTimePlayBackCtrl::SetProgressCurTime(const QNoDstDateTime& t)
{
    if (m_pProgress && t.isValid())
        m_pProgress->SetCurTime(t);
}

void QTimePlayBackCtrl::SetBarPlayTime(int w, const QNoDstDateTime& t)
{
    if (HasRow(m_pProgress, w))
        m_pProgress->SetPlayTime(w, t);
}

void QTimePlayBackCtrl::ClearBarRecords(int w)
{
    if (HasRow(m_pProgress, w))
        m_pProgress->ClearRecordRanges(w);
}

void QTimePlayBackCtrl::AddBarTagMark(int w, int tagId, const Pavo::RecordTagInfo* tag)
{
    if (HasRow(m_pProgress, w))
        m_pProgress->AddTagMark(w, tagId, tag);
}

void QTimePlayBackCtrl::RemoveBarTagMark(int w, int tagId)
{
    if (HasRow(m_pProgress, w))
        m_pProgress->RemoveTagMark(w, tagId);
}

void QTimePlayBackCtrl::ClearBarTagMarks(int w)
{
    if (HasRow(m_pProgress, w))
        m_pProgress->ClearTagMarks(w);
}

void QTimePlayBackCtrl::AddBarLockRange(int w, const LockRangeInfo& lock)
{
    if (HasRow(m_pProgress, w))
        m_pProgress->AddLockRange(w, lock);
}

void QTimePlayBackCtrl::ClearBarLockRanges(int w)
{
    if (HasRow(m_pProgress, w))
        m_pProgress->ClearLockRanges(w);
}

void QTimePlayBackCtrl::SetBarCutRange(int w, const QNoDstDateTime& begin, const QNoDstDateTime& end)
{
    if (HasRow(m_pProgress, w))
        m_pProgress->SetCutRange(w, begin, end);
}

} // namespace Wyn
