#pragma once
// Creator of the playback component, registered at the hub.
#include "components/Playback/IPlaybackComponent.h"

namespace Wyn {
class CPlaybackInstance {
public:
    static IPlaybackComponent* CreatePlaybackInstance();
};
} // namespace Wyn

void RegisterPlaybackComponent();
