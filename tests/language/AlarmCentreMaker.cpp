#include "AlarmCentreMaker.h"

#include "ui/AlarmManage/QAlarmManageCtrl.h"

// Apart from the other modules: its metatype declarations clash with theirs in one file.
QWidget* MakeAlarmCentre()
{
    return new Wyn::QAlarmManageCtrl(nullptr);
}
