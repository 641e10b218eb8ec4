#include "ui/AlarmLink/QAlarmLinkRealMonitorWnd.h"

#include "ui/AlarmLink/QAlarmLinkRMRClickAction.h"
#include "ui/common/QBtnMgr.h"

namespace Wyn {

namespace {
const int kMaxWnd = 64;
const int kNoRecord = -7001;
} // namespace

QAlarmLinkRealMonitorWnd::QAlarmLinkRealMonitorWnd(QWidget* parent, QBtnMgr* buttons) : QRealMonitorWnd(parent)
{
    if (buttons)
        SetBtnMgr(buttons);
    // The grid would swap the cells of a dragged window; the records stay, so the cells must too.
    SetWndOrderChangeable(false);
    SetRClickAction(nullptr);
}

BaseWndInfo* QAlarmLinkRealMonitorWnd::NewWndInfo()
{
    return new AlarmLinkWndInfo;
}

int QAlarmLinkRealMonitorWnd::CopyWndInfo(BaseWndInfo* dst, const BaseWndInfo* src) const
{
    auto* d = dynamic_cast<AlarmLinkWndInfo*>(dst);
    auto* s = dynamic_cast<const AlarmLinkWndInfo*>(src);
    if (!dst || !src)
        return kNoRecord;
    QRealMonitorWnd::CopyWndInfo(dst, src);
    if (d && s)
        d->bLock = s->bLock;
    return 0;
}

int QAlarmLinkRealMonitorWnd::ExchangeWnd(int, int)
{
    return 0;
}

AlarmLinkWndInfo* QAlarmLinkRealMonitorWnd::Record(int index) const
{
    return dynamic_cast<AlarmLinkWndInfo*>(Info(index));
}

int QAlarmLinkRealMonitorWnd::SetWndInfo(int index, const BaseWndInfo* record)
{
    if (!record || index >= kMaxWnd)
        return -1;
    AlarmLinkWndInfo* own = Record(index);
    if (!own)
        return kNoRecord;
    const int wndIndex = own->nWndIndex;
    QWidget* cell = own->pCellWnd;
    CopyWndInfo(own, record);
    own->nWndIndex = wndIndex;
    own->pCellWnd = cell;
    return 0;
}

bool QAlarmLinkRealMonitorWnd::SetRClickAction(QWndRClickAction* action)
{
    if (action && !m_pRClickAction) {
        m_pRClickAction = action;
    } else if (!action && !m_pRClickAction) {
        auto* own = new QAlarmLinkRMRClickAction(this, nullptr);
        own->SetWnd(this);
        m_pRClickAction = own;
    }
    return bool(connect(this, &QBasePlayWnd::sgnRClick, m_pRClickAction.data(), &QWndRClickAction::DoAction,
                        Qt::UniqueConnection));
}

int QAlarmLinkRealMonitorWnd::ToggleFocusLock()
{
    int index = -1;
    GetFocusWnd(&index, nullptr);
    if (index > kMaxWnd)
        return -1;
    AlarmLinkWndInfo* record = Record(index);
    if (!record)
        return kNoRecord;
    record->bLock = !record->bLock;
    emit sgnLockStateChanged(index, record->bLock);
    return 0;
}

int QAlarmLinkRealMonitorWnd::SetWndLock(int index, bool lock)
{
    AlarmLinkWndInfo* record = Record(index);
    if (!record)
        return kNoRecord;
    record->bLock = lock;
    return 0;
}

bool QAlarmLinkRealMonitorWnd::IsWndLocked(int index) const
{
    const AlarmLinkWndInfo* record = Record(index);
    return record && record->bLock;
}

const AlarmLinkWndInfo* QAlarmLinkRealMonitorWnd::GetFocusWndRecord() const
{
    int index = -1;
    GetFocusWnd(&index, nullptr);
    return index > kMaxWnd ? nullptr : Record(index);
}

int QAlarmLinkRealMonitorWnd::ReopenAll(bool rightsCheck)
{
    for (int w = 0; w < kMaxWnd; ++w) {
        const AlarmLinkWndInfo* record = Record(w);
        if (!record || record->strCameraId.isEmpty() || record->nVideoState == RealWndInfo::VideoIdle)
            continue;
        // Copies: opening rewrites the record.
        const QString camera = record->strCameraId;
        OpenVideo(camera, record->nStreamType, record->nManufacturer, w, rightsCheck ? 1 : 0);
    }
    return 0;
}

} // namespace Wyn
