#pragma once
// Makes the map's live and playback pop-ups; null when a kind is not available.
#include <QPoint>
#include <QtGlobal>

class QWidget;

namespace Wyn {

class IEmapLivePopup;
class IEmapPlaybackPopup;
class ISnapPic;

class IEmapPopupFactory {
public:
    virtual ~IEmapPopupFactory() = default;
    virtual IEmapLivePopup* CreateLive(qint64 id, QPoint at, QWidget* map) = 0;
    virtual IEmapPlaybackPopup* CreatePlayback(qint64 id, QPoint at, QWidget* map) = 0;
    // The snapshot manager later pop-ups take; may be null.
    virtual void SetSnapPic(ISnapPic*) {}
};

} // namespace Wyn
