#include "ui/talk/TalkModuleState.h"

namespace Wyn {

int TalkModuleState::StreamTypeInUse() const
{
    return m_bAutoAdapt ? 1 : m_nStreamType;
}

} // namespace Wyn
