#include "ui/tvwall/TVWallSelection.h"

#include "components/Task/ITVMatrixTaskComponent.h"
#include "ui/tvwall/QGraphicConfigWnd.h"
#include "ui/tvwall/QTVWallScreenSwitchDlg.h"
#include "ui/tvwall/TVWallEditState.h"

namespace Wyn {

void TVWallSelection::MakeCurrent(int wallId, TVWallEditState& state, QGraphicConfigWnd* canvas,
                                  QTVWallScreenSwitchDlg* screenSwitch, ITVMatrixTaskComponent* tvWall)
{
    state.SetCurTVWallId(wallId);
    if (canvas)
        canvas->SetTVWallId(wallId);
    if (screenSwitch)
        screenSwitch->SetTVWallId(wallId);
    if (tvWall)
        tvWall->SelectTVWall(wallId);
}

} // namespace Wyn
