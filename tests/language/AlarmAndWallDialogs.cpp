#include "DialogCase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>

#include "ui/AlarmLink/QAlarmLinkControlBtnDlg.h"
#include "ui/AlarmLink/QAlarmLinkCtrl.h"
#include "ui/AlarmLink/QAlarmLinkListShowDlg.h"
#include "ui/AlarmLink/QAlarmLinkVideoWndDlg.h"
#include "ui/AlarmManage/QAlarmManageAlarmDealWithDlgEx.h"
#include "ui/AlarmManage/QAlarmManageAlarmOutListDlg.h"
#include "ui/AlarmManage/QAlarmManageAlarmQueryDlg.h"
#include "ui/AlarmManage/QAlarmManageAlarmShowDlg.h"
#include "ui/AlarmManage/QAlarmManageBayPicShowDlg.h"
#include "ui/AlarmManage/QAlarmManageBtnControlDlg.h"
#include "ui/AlarmManage/QAlarmManageDetailDealWithDlg.h"
#include "ui/AlarmManage/QAlarmManageDetailInfoDlg.h"
#include "ui/AlarmManage/QAlarmManageDetailListDlg.h"
#include "ui/AlarmManage/QAlarmManageDetailPlayDlg.h"
#include "ui/AlarmManage/QAlarmManagePicShowDlg.h"
#include "ui/AlarmManage/QAlarmManagePlaybackDlg.h"
#include "ui/AlarmManage/QAlarmManageRealVideoDlg.h"
#include "ui/AlarmManage/QAlarmManageStateDlg.h"
#include "ui/AlarmManage/QAlarmManageSystemEventDlg.h"
#include "ui/AlarmScheme/QAlarmMultiSetAlarmTemDlg.h"
#include "ui/AlarmScheme/QAlarmMultiSetSattusDlg.h"
#include "ui/AlarmScheme/QAlarmSchemeConfigDlg.h"
#include "ui/AlarmScheme/QAlarmSchemeLinkActionDlg.h"
#include "ui/AlarmScheme/QAlarmSchemeLinkDlg.h"
#include "ui/AlarmScheme/QAlarmSchemeLinkVideoDlg.h"
#include "ui/AlarmScheme/QAlarmSchemeListDlg.h"
#include "ui/AlarmScheme/QAlarmSchemeSourceDlg.h"
#include "ui/AlarmScheme/SchemePages.h"
#include "ui/VideoWnd/QCustomSplitDlg.h"
#include "ui/VideoWnd/QWndSplitTable.h"
#include "ui/common/QTimeInputDlg.h"
#include "ui/emap/QMultiPlaybackCommonctrl.h"
#include "ui/emap/QPlaybackCommonCtrl.h"
#include "ui/emap/QRealPlayWnd.h"
#include "ui/query/QCalendarTimeRange.h"
#include "ui/query/QQueryCalendarWnd.h"
#include "ui/query/QQueryAlarmCtrl.h"
#include "ui/query/QQueryLocalResCtrl.h"
#include "ui/query/QQueryRecordCtrl.h"
#include "ui/task/QMoveItemToOtherWnd.h"
#include "ui/task/QMultiDealWith.h"
#include "ui/task/QMultiDelete.h"
#include "ui/task/QMultiSetStreamTypeDlg.h"
#include "ui/task/QProjAbsoluteSetDlg.h"
#include "ui/task/QProjRelativeSetDlg.h"
#include "ui/task/QTaskSetDlg.h"
#include "ui/task/QWndSchemeDlg.h"
#include "ui/tvwall/QCommonScreenDlg.h"
#include "ui/tvwall/QEmapTVMatrixWnd.h"
#include "ui/tvwall/QEyeControlDlg.h"
#include "ui/tvwall/QMulitSetOsdEnableDlg.h"
#include "ui/tvwall/QMultiDealWithTV.h"
#include "ui/tvwall/QMultiDeleteTV.h"
#include "ui/tvwall/QMultiSetStreamTypeDlgTV.h"
#include "ui/tvwall/QOneKeyChangeDlg.h"
#include "ui/tvwall/QOpenWndTitleDlg.h"
#include "ui/tvwall/QPtzCtrlerWgt.h"
#include "ui/tvwall/QSetMatrixPlanDlg.h"
#include "ui/tvwall/QTVPlanFixedTimeDlg.h"
#include "ui/tvwall/QTVPlanRelativeTimeDlg.h"
#include "ui/tvwall/QTVPlanThumbnail.h"
#include "ui/tvwall/QTVWallOpenWndDlg.h"
#include "ui/tvwall/QTVWallScreenSwitchDlg.h"
#include "ui/tvwall/QTVWallSetOpenWndNumDlg.h"
#include "ui/tvwall/QTaskSaveDlg.h"

using namespace Wyn;

namespace {

// A wall of four screens side by side, two rows of two, as the wall's settings give them.
TVWallScreenMap FourScreens()
{
    TVWallScreenMap screens;
    for (int i = 0; i < 4; ++i) {
        TVWallScreenCfg& s = screens[i + 1];
        s.enabled = true;
        s.online = true;
        s.screenId = i + 1;
        s.name = "Screen " + std::to_string(i + 1);
        s.left = float(i % 2) * 50;
        s.top = float(i / 2) * 50;
        s.width = 50;
        s.height = 50;
    }
    return screens;
}

QWidget* EyeOverFourScreens()
{
    auto* eye = new QEyeControlDlg;
    eye->SetWallLayout(FourScreens(), TVWallScreenWndMap());
    return eye;
}

// The detail window of an alarm as the alarm centre opens it on a double click.
QWidget* DetailOfAnAlarm()
{
    auto* detail = new QAlarmManageDetailInfoDlg;
    Alarm_Info alarm;
    alarm.nLevel = 3;
    alarm.nSequence = 15;
    alarm.nAlarmType = 100;
    alarm.tmAlarmTime = QDateTime(QDate(2026, 12, 31), QTime(17, 30, 5));
    alarm.strDevName = QStringLiteral("HQ Roof North NVR");
    alarm.strChannelName = QStringLiteral("Roof North 01");
    detail->SetAlarmInfo(&alarm);
    return detail;
}

// The scheme wizard as "Add" opens it on a scheme of three sections.
QWidget* WizardOnThreeSections()
{
    auto* wizard = new QAlarmSchemeConfigDlg(nullptr, DefaultSchemePages());
    AlarmScheme_t scheme;
    scheme.strName = "HQ Roof North";
    scheme.strDescription = "Nights and weekends";
    scheme.nDivide = 1;
    scheme.vecTimeSections.clear();
    for (int i = 0; i < 3; ++i) {
        Wyn::TimeSection section;
        section.nBeginHour = i * 8;
        section.nEndHour = i * 8 + 7;
        section.nLevel = i + 1;
        scheme.vecTimeSections.push_back(section);
    }
    wizard->InitAlarmScheme(&scheme, OPERATOR_SCHEME_ADD);
    return wizard;
}

// The "+" tile of the plan list under the mouse: its two choices shown.
QWidget* PlanTileUnderTheMouse()
{
    auto* tile = new QTVPlanThumbnail(nullptr, 0);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(tile, &enter);
    return tile;
}

// A screen of the wall with one window opened on it and the screen's name in its title.
QWidget* ScreenWithAnOpenWindow()
{
    auto* screen = new QCommonScreenDlg(1, nullptr);
    screen->resize(400, 300);
    TVWallScreenCfg info = FourScreens()[1];
    info.wndNum = 4;
    info.maxWndNum = 16;
    screen->SetScreenInfo(info);
    screen->SetScreenName(QStringLiteral("Roof North Wall"));
    float x = 0, y = 0, width = 0, height = 0;
    screen->OpenChildWnd(false, &x, &y, &width, &height, true);
    return screen;
}

} // namespace

std::vector<DialogCase> AlarmAndWallDialogs()
{
    return {
        {"AlarmOutputList", [] { return new QAlarmManageAlarmOutListDlg(nullptr); }, QSize()},
        {"AlarmDetail", [] { return new QAlarmManageDetailInfoDlg; }, QSize()},
        {"AlarmDetailOfAnAlarm", DetailOfAnAlarm, QSize()},
        {"AlarmDetailList", [] { return new QAlarmManageDetailListDlg; }, QSize()},
        {"AlarmDetailPlay", [] { return new QAlarmManageDetailPlayDlg; }, QSize()},
        {"AlarmDetailDealWith", [] { return new QAlarmManageDetailDealWithDlg; }, QSize()},
        {"AlarmDealWith", [] { return new QAlarmManageAlarmDealWithDlgEx(nullptr); }, QSize()},
        {"AlarmShow", [] { return new QAlarmManageAlarmShowDlg(nullptr); }, QSize(1270, 800)},
        {"AlarmQuery", [] { return new QAlarmManageAlarmQueryDlg(nullptr); }, QSize(1270, 800)},
        {"AlarmSystemEvents", [] { return new QAlarmManageSystemEventDlg(nullptr); }, QSize(1270, 800)},
        {"AlarmState", [] { return new QAlarmManageStateDlg(nullptr); }, QSize(1270, 800)},
        {"AlarmButtons", [] { return new QAlarmManageBtnControlDlg(nullptr); }, QSize(1270, 42)},
        {"AlarmPicture", [] { return new QAlarmManagePicShowDlg; }, QSize()},
        {"AlarmBayPictures", [] { return new QAlarmManageBayPicShowDlg; }, QSize()},
        {"AlarmPlayback", [] { return new QAlarmManagePlaybackDlg; }, QSize()},
        {"AlarmRealVideo", [] { return new QAlarmManageRealVideoDlg; }, QSize()},
        {"AlarmLinkWindow", [] { return new QAlarmLinkCtrl; }, QSize()},
        {"AlarmLinkButtons", [] { return new QAlarmLinkControlBtnDlg; }, QSize()},
        {"AlarmLinkList", [] { return new QAlarmLinkListShowDlg; }, QSize()},
        {"AlarmLinkVideo", [] { return new QAlarmLinkVideoWndDlg; }, QSize()},
        {"SchemeList", [] { return new QAlarmSchemeListDlg(nullptr); }, QSize()},
        {"SchemeStatus", [] { return new QAlarmMultiSetSattusDlg(nullptr); }, QSize()},
        {"SchemeTemplate", [] { return new QAlarmMultiSetAlarmTemDlg(nullptr); }, QSize()},
        {"SchemeWizard", WizardOnThreeSections, QSize()},
        {"SchemeSource", [] { return new QAlarmSchemeSourceDlg(nullptr); }, QSize()},
        {"SchemeLink", [] { return new QAlarmSchemeLinkDlg(nullptr); }, QSize()},
        {"SchemeLinkVideo", [] { return new QAlarmSchemeLinkVideoDlg(nullptr); }, QSize()},
        {"SchemeLinkAction", [] { return new QAlarmSchemeLinkActionDlg(nullptr); }, QSize()},
        {"TaskSet", [] { return new QTaskSetDlg(nullptr); }, QSize()},
        {"TaskDwell", [] { return new QMultiDealWith(nullptr); }, QSize()},
        {"TaskStream", [] { return new QMultiSetStreamTypeDlg(nullptr); }, QSize()},
        {"TaskDelete", [] { return new QMultiDelete(nullptr); }, QSize()},
        {"TaskMove", [] { return new QMoveItemToOtherWnd(nullptr); }, QSize()},
        {"TaskWindowScheme", [] { return new QWndSchemeDlg; }, QSize()},
        {"TaskCustomSplit", [] { return new QCustomSplitDlg(QWndSplitTable::CustomSplits(), nullptr, 64); }, QSize()},
        {"ProjectAbsolute", [] { return new QProjAbsoluteSetDlg(nullptr); }, QSize()},
        {"ProjectRelative", [] { return new QProjRelativeSetDlg(nullptr); }, QSize()},
        {"TimeInput", [] { return new QTimeInputDlg; }, QSize()},
        {"TvWallPlan", [] { return new QSetMatrixPlanDlg; }, QSize()},
        {"TvWallPlanTile", PlanTileUnderTheMouse, QSize()},
        {"TvWallPlanFixed", [] { return new QTVPlanFixedTimeDlg; }, QSize()},
        {"TvWallPlanRelative", [] { return new QTVPlanRelativeTimeDlg; }, QSize()},
        {"TvWallSaveTask", [] { return new QTaskSaveDlg; }, QSize()},
        {"TvWallScreenSwitch", [] { return new QTVWallScreenSwitchDlg; }, QSize()},
        {"TvWallOpenWindows", [] { return new QTVWallSetOpenWndNumDlg; }, QSize()},
        {"TvWallOneKey", [] { return new QOneKeyChangeDlg; }, QSize()},
        {"TvWallEye", EyeOverFourScreens, QSize()},
        {"TvWallDwell", [] { return new QMultiDealWithTV; }, QSize()},
        {"TvWallDelete", [] { return new QMultiDeleteTV; }, QSize()},
        {"TvWallStream", [] { return new QMultiSetStreamTypeDlgTV; }, QSize()},
        {"TvWallOsd", [] { return new QMulitSetOsdEnableDlg; }, QSize()},
        {"TvWallScreen", [] { return new QCommonScreenDlg(0, nullptr); }, QSize()},
        {"TvWallScreenOpenWindow", ScreenWithAnOpenWindow, QSize(400, 300)},
        {"TvWallWindowTitle", [] { return new QOpenWndTitleDlg(nullptr); }, QSize()},
        {"TvWallPtz", [] { return new QPtzCtrlerWgt; }, QSize()},
        {"MapTvWall", [] { return new QEmapTVMatrixWnd; }, QSize()},
        {"MapLive", [] { return new QRealPlayWnd(1, 0, 0); }, QSize()},
        {"MapPlayback", [] { return new QPlaybackCommonCtrl(1, nullptr, 0, 0); }, QSize()},
        {"MapPlaybackMany", [] { return new QMultiPlaybackCommonctrl(1, nullptr); }, QSize()},
        {"QueryCalendar", [] { return new QQueryCalendarWnd(nullptr, 1); }, QSize()},
        {"QueryTimeRange", [] { return new QCalendarTimeRange; }, QSize()},
        {"QueryRecordPanel", [] { return new QQueryRecordCtrl; }, QSize(191, 800)},
        {"QueryAlarmPanel", [] { return new QQueryAlarmCtrl; }, QSize(191, 800)},
        {"QueryLocalResPanel", [] { return new QQueryLocalResCtrl; }, QSize(190, 800)},
    };
}
