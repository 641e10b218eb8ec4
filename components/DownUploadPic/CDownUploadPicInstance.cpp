#include "components/DownUploadPic/CDownUploadPicInstance.h"

#include "components/DownUploadPic/CDownUploadPic.h"

namespace Wyn {

CDownUploadPicInstance::~CDownUploadPicInstance()
{
    delete m_pComponent;
}

IDownUploadPicComponent* CDownUploadPicInstance::GetComponent()
{
    return Component();
}

IHubComponent* CDownUploadPicInstance::GetHubComponent()
{
    return Component();
}

CDownUploadPic* CDownUploadPicInstance::Component()
{
    if (!m_pComponent)
        m_pComponent = new CDownUploadPic;
    return m_pComponent;
}

static IHubComponentHolder* NewDownUploadPicHolder()
{
    return new CDownUploadPicInstance;
}

} // namespace Wyn

void RegisterDownUploadPicComponent()
{
    Wyn::RegisterHubComponentHolder(Wyn::HUB_PIC_TRANSFER, &Wyn::NewDownUploadPicHolder);
}
