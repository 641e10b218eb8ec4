#pragma once
// Creator of the talk component, registered at the hub.
#include "components/TalkStream/ITalkStreamComponent.h"

namespace Wyn {
class CTalkStreamInstance {
public:
    static ITalkStreamComponent* CreateTalkStreamInstance();
};
} // namespace Wyn

void RegisterTalkStreamComponent();
