#include "ui/tvwall/TVWallEditState.h"

namespace Wyn {

void TVWallEditState::ClearTask()
{
    m_bModified = false;
    m_nCurTaskId = -1;
    m_bOnline = false;
}

} // namespace Wyn
