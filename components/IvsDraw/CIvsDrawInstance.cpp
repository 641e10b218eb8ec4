#include "components/IvsDraw/CIvsDrawInstance.h"

#include <new>

#include "components/IvsDraw/CIvsDraw.h"

namespace Wyn {

CIvsDrawInstance::CIvsDrawInstance() = default;
CIvsDrawInstance::~CIvsDrawInstance() = default;

IIvsDrawComponent* CIvsDrawInstance::GetComponent()
{
    if (!m_component)
        m_component.reset(new (std::nothrow) CIvsDraw);
    return m_component.get();
}

} // namespace Wyn
