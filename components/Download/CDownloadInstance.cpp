#include "components/Download/CDownloadInstance.h"

#include "components/Download/CDownloadOperator.h"

namespace Wyn {

IDownloadComponent* CDownloadInstance::CreateDownloadInstance()
{
    return new CDownloadOperator();
}

static IHubComponent* NewDownload()
{
    return new CDownloadOperator();
}

} // namespace Wyn

void RegisterDownloadComponent()
{
    Wyn::RegisterHubComponent(Wyn::HUB_DOWNLOAD, &Wyn::NewDownload);
}
