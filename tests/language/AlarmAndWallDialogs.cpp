#include "DialogCase.h"
#include "ui/AlarmManage/QAlarmManageAlarmOutListDlg.h"
#include "ui/tvwall/QSetMatrixPlanDlg.h"

using namespace Wyn;

std::vector<DialogCase> AlarmAndWallDialogs()
{
    return {
        {"AlarmOutputList", [] { return new QAlarmManageAlarmOutListDlg(nullptr); }, QSize()},
        {"TvWallPlan", [] { return new QSetMatrixPlanDlg; }, QSize()},
    };
}
