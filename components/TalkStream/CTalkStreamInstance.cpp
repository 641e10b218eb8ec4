#include "components/TalkStream/CTalkStreamInstance.h"

#include "components/TalkStream/CTalkStream.h"

namespace Wyn {

ITalkStreamComponent* CTalkStreamInstance::CreateTalkStreamInstance()
{
    return new CTalkStream();
}

static IHubComponent* NewTalkStream()
{
    return new CTalkStream();
}

} // namespace Wyn

void RegisterTalkStreamComponent()
{
    Wyn::RegisterHubComponent(Wyn::HUB_TALK, &Wyn::NewTalkStream);
}
