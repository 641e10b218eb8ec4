#include "AlarmCentreMaker.h"

#include "ui/AlarmManage/QAlarmManageAlarmQueryDlg.h"
#include "ui/AlarmManage/QAlarmManageCtrl.h"

// Apart from the other modules: the alarm centre's metatype declarations clash with theirs in one file.
QWidget* MakeAlarmCentre()
{
    return new Wyn::QAlarmManageCtrl(nullptr);
}

QWidget* MakeAlarmQuery()
{
    return new Wyn::QAlarmManageAlarmQueryDlg(nullptr);
}
