#pragma once
// Holder of the local recording component and its own catalogue handler.
#include "hub/IHubComponent.h"

namespace Wyn {

class CRecordAccess;
class CDBHandler;
class IRecordAccessComponent;

class CRecordAccessInstance {
public:
    ~CRecordAccessInstance();
    // Creates the component and its database handler on the first call.
    IRecordAccessComponent* GetComponent();
    CRecordAccess* Component();

    // The one holder of the process: the component outlives logouts.
    static CRecordAccessInstance& Process();

private:
    CRecordAccess* m_pComponent = nullptr;
    CDBHandler* m_pDB = nullptr;
};

} // namespace Wyn

// Gives the hub the local recording component.
void RegisterRecordAccessComponent();
