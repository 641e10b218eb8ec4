#pragma once
// Holder of the PTZ component: creates the facade on first use and owns it.
#include "components/Ptz/IPtzComponent.h"

namespace Wyn {

class CPtzOperation;

class CPtzInstance {
public:
    CPtzInstance() = default;
    virtual ~CPtzInstance();
    CPtzInstance(const CPtzInstance&) = delete;
    CPtzInstance& operator=(const CPtzInstance&) = delete;

    // Not guarded: called once on the user-interface thread.
    IPtzComponent* GetComponent();

private:
    CPtzOperation* m_component = nullptr;
};

} // namespace Wyn
