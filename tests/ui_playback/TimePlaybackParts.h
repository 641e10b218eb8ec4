#pragma once
// The time playback module's children and collaborators, found the way the
// module holds them: widgets by their form names, the rest by their class.
#include <QWidget>

#include "ui/VideoWnd/QPlayBackListener.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QTimePlayBackWnd.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/playback/QCutPosMenu.h"
#include "ui/playback/QPlayBackCtrlBar.h"
#include "ui/playback/QPlaybackProgressModule.h"
#include "ui/playback/QTimePlayBackCtrl.h"
#include "ui/playback/TimePlaybackMarks.h"
#include "ui/playback/TimePlaybackPlayState.h"
#include "ui/playback/TimePlaybackRecords.h"
#include "ui/playback/TimePlaybackScreen.h"
#include "ui/playbackdlg/QRecFilterWnd.h"
#include "ui/query/QQueryRecordCtrl.h"

namespace timeplayback {

template <class T>
T* Direct(const Wyn::QTimePlayBackCtrl& m)
{
    return m.findChild<T*>(QString(), Qt::FindDirectChildrenOnly);
}

inline Wyn::QTimePlayBackWnd* GridOf(const Wyn::QTimePlayBackCtrl& m)
{
    return m.findChild<Wyn::QTimePlayBackWnd*>(QStringLiteral("m_pPlayer"));
}
// In full screen the bar and the rows ride on the grid's own window.
template <class T>
T* Floating(const Wyn::QTimePlayBackCtrl& m, const QString& name)
{
    if (T* found = m.findChild<T*>(name))
        return found;
    Wyn::QTimePlayBackWnd* grid = GridOf(m);
    return grid && grid->SmartWnd() ? grid->SmartWnd()->findChild<T*>(name) : nullptr;
}

inline Wyn::QPlaybackProgressModule* ProgressOf(const Wyn::QTimePlayBackCtrl& m)
{
    return Floating<Wyn::QPlaybackProgressModule>(m, QStringLiteral("m_pPlayProgress"));
}
inline Wyn::QQueryRecordCtrl* QueryPanelOf(const Wyn::QTimePlayBackCtrl& m)
{
    return m.findChild<Wyn::QQueryRecordCtrl*>(QStringLiteral("m_pQueryRecordCtrl"));
}
inline Wyn::QPlayBackCtrlBar* CtrlBarOf(const Wyn::QTimePlayBackCtrl& m)
{
    return Floating<Wyn::QPlayBackCtrlBar>(m, QStringLiteral("m_pPlayBackCtrlBar"));
}
inline QWidget* FloatPanelOf(const Wyn::QTimePlayBackCtrl& m)
{
    return Floating<QWidget>(m, QStringLiteral("floatPanel"));
}
// The hover preview: the module's own small grid, not the one inside the play grid.
inline Wyn::QSmartWnd* PreviewGridOf(const Wyn::QTimePlayBackCtrl& m)
{
    return Direct<Wyn::QSmartWnd>(m);
}
inline Wyn::QRecFilterWnd* FilterWndOf(const Wyn::QTimePlayBackCtrl& m)
{
    return Direct<Wyn::QRecFilterWnd>(m);
}
inline Wyn::QCutPosMenu* CutMenuOf(const Wyn::QTimePlayBackCtrl& m)
{
    return Direct<Wyn::QCutPosMenu>(m);
}
inline Wyn::QNotifyDlg* NoticeWndOf(const Wyn::QTimePlayBackCtrl& m)
{
    return Direct<Wyn::QNotifyDlg>(m);
}
// The bridge the module's playback reports come through.
inline Wyn::IPlaybackListener* PlaybackListenerOf(const Wyn::QTimePlayBackCtrl& m)
{
    return Direct<Wyn::QPlayBackListener>(m);
}
inline Wyn::TimePlaybackRecords* RecordsOf(const Wyn::QTimePlayBackCtrl& m)
{
    return Direct<Wyn::TimePlaybackRecords>(m);
}
inline Wyn::TimePlaybackMarks* MarksOf(const Wyn::QTimePlayBackCtrl& m)
{
    return Direct<Wyn::TimePlaybackMarks>(m);
}
inline Wyn::TimePlaybackPlayState* PlayStateOf(const Wyn::QTimePlayBackCtrl& m)
{
    return Direct<Wyn::TimePlaybackPlayState>(m);
}
inline Wyn::TimePlaybackScreen* ScreenOf(const Wyn::QTimePlayBackCtrl& m)
{
    return Direct<Wyn::TimePlaybackScreen>(m);
}

} // namespace timeplayback
