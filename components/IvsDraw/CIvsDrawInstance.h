#pragma once
// Holder of the overlay component, and its registration at the hub.
#include <memory>

#include "components/IvsDraw/IIvsDrawComponent.h"

namespace Wyn {

class CIvsDraw;

class CIvsDrawInstance {
public:
    CIvsDrawInstance();
    ~CIvsDrawInstance();
    // The component, made on the first call; null when it cannot be made.
    IIvsDrawComponent* GetComponent();

private:
    std::unique_ptr<CIvsDraw> m_component;
};

} // namespace Wyn

void RegisterIvsDrawComponent();
