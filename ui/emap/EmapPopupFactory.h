#pragma once
// Makes the map's live pop-ups with the hub's components; playback pop-ups are
// not available yet.
#include "hub/IHubComponent.h"
#include "ui/emap/IEmapPopupFactory.h"

namespace Wyn {

class EmapPopupFactory : public IEmapPopupFactory {
public:
    // The hub's own table, read at each creation.
    explicit EmapPopupFactory(const HubComponents& hub) : m_hub(hub) {}
    IEmapLivePopup* CreateLive(qint64 id, QPoint at, QWidget* map) override;
    IEmapPlaybackPopup* CreatePlayback(qint64, QPoint, QWidget*) override { return nullptr; }

private:
    const HubComponents& m_hub;
};

} // namespace Wyn
