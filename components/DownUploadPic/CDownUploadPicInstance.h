#pragma once
// Holder of the picture up/download component, registered at the hub.
#include "hub/IHubComponent.h"

namespace Wyn {

class CDownUploadPic;
class IDownUploadPicComponent;

class CDownUploadPicInstance : public IHubComponentHolder {
public:
    ~CDownUploadPicInstance() override;
    // Creates the component on the first call.
    IDownUploadPicComponent* GetComponent();
    IHubComponent* GetHubComponent() override;

private:
    CDownUploadPic* Component();

    CDownUploadPic* m_pComponent = nullptr;
};

} // namespace Wyn

void RegisterDownUploadPicComponent();
