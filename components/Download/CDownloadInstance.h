#pragma once
// Creator of the download component, registered at the hub.
#include "components/Download/IDownloadComponent.h"

namespace Wyn {
class CDownloadInstance {
public:
    static IDownloadComponent* CreateDownloadInstance();
};
} // namespace Wyn

void RegisterDownloadComponent();
