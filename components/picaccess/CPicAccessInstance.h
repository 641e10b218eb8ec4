#pragma once
// Holder of the picture-access component: the facade with its renderer
// adapter, file writer and (unopened) catalogue, created once each.
#include "hub/IHubComponent.h"

namespace Wyn {

class CPicAccessOperation;
class CPicCapture;
class CFileSave;
class CDBHandler;
class IPicAccessComponent;

class CPicAccessInstance : public IHubComponentHolder {
public:
    ~CPicAccessInstance() override;
    IPicAccessComponent* Create();
    // UnInit of the component, when it exists.
    void UnInitComponent();
    IHubComponent* GetHubComponent() override;

private:
    CPicAccessOperation* m_pFacade = nullptr;
    CPicCapture* m_pCapture = nullptr;
    CFileSave* m_pFileSave = nullptr;
    CDBHandler* m_pDB = nullptr;
};

} // namespace Wyn

// Gives the hub the picture-access component.
void RegisterPicAccessComponent();
