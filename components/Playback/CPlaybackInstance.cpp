#include "components/Playback/CPlaybackInstance.h"

#include "components/Playback/Playback.h"

namespace Wyn {

IPlaybackComponent* CPlaybackInstance::CreatePlaybackInstance()
{
    return new Playback();
}

static IHubComponent* NewPlayback()
{
    return new Playback();
}

} // namespace Wyn

void RegisterPlaybackComponent()
{
    Wyn::RegisterHubComponent(Wyn::HUB_PLAYBACK, &Wyn::NewPlayback);
}
