#pragma once
// The video grid of the alarm-linkage window: live windows that carry a lock
// flag and are never exchanged with one another.
#include <QPointer>

#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "ui/common/QWndRClickAction.h"

namespace Wyn {

class QBtnMgr;

// A live window's record with its lock flag.
class AlarmLinkWndInfo : public RealWndInfo {
public:
    bool bLock = false;
};

class QAlarmLinkRealMonitorWnd : public QRealMonitorWnd {
    Q_OBJECT
public:
    // buttons: the title bar over the window under the mouse, or none.
    explicit QAlarmLinkRealMonitorWnd(QWidget* parent = nullptr, QBtnMgr* buttons = nullptr);

    // Copies record into the window's record (its index and cell stay): -1
    // for no record or an index of 64 or more, -7001 for a window without record.
    int SetWndInfo(int index, const BaseWndInfo* record);
    // With none given and none installed, makes the grid's own menu action;
    // true when right clicks reach the installed action.
    bool SetRClickAction(QWndRClickAction* action);
    QWndRClickAction* RClickAction() const { return m_pRClickAction; }
    // Flips the focus window's lock and tells it: -1 above 64, -7001 without record.
    int ToggleFocusLock();
    // Sets the lock silently; -7001 without record.
    int SetWndLock(int index, bool lock);
    // The lock of a window; false without record.
    bool IsWndLocked(int index) const;
    // The focus window's record; null above 64 or without record.
    const AlarmLinkWndInfo* GetFocusWndRecord() const;
    // Opens again every window that names a camera and whose video state is not 0.
    int ReopenAll(bool rightsCheck);

signals:
    void sgnLockStateChanged(int nWndIndex, bool bLock);

protected:
    BaseWndInfo* NewWndInfo() override;
    // The base record as the base copies it, then the lock; -7001 when either is missing.
    int CopyWndInfo(BaseWndInfo* dst, const BaseWndInfo* src) const override;
    // Windows are never exchanged.
    int ExchangeWnd(int a, int b) override;

private:
    AlarmLinkWndInfo* Record(int index) const;

    QPointer<QWndRClickAction> m_pRClickAction;
};

} // namespace Wyn
