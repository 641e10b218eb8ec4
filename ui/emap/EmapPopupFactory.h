#pragma once
// Makes the map's live and playback pop-ups with the hub's components.
#include "hub/IHubComponent.h"
#include "ui/emap/IEmapPopupFactory.h"

namespace Wyn {

class ISnapPic;
class QRealPlayWnd;

class EmapPopupFactory : public IEmapPopupFactory {
public:
    // The hub's own table, read at each creation.
    explicit EmapPopupFactory(const HubComponents& hub) : m_hub(hub) {}
    IEmapLivePopup* CreateLive(qint64 id, QPoint at, QWidget* map) override;
    IEmapPlaybackPopup* CreatePlayback(qint64 id, QPoint at, QWidget* map) override;
    void SetSnapPic(ISnapPic* snap) override { m_snap = snap; }
    // A live pop-up with the hub's components; null when one it needs is missing.
    static QRealPlayWnd* NewLivePopup(const HubComponents& hub, qint64 id, QPoint at, QWidget* parent,
                                      ISnapPic* snap = nullptr);

private:
    const HubComponents& m_hub;
    ISnapPic* m_snap = nullptr;
};

} // namespace Wyn
