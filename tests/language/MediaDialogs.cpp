#include "DialogCase.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTabWidget>
#include <cstring>

#include "ui/DeviceTree/QFavouriteAddDirWnd.h"
#include "ui/DeviceTree/QFavouriteAddWnd.h"
#include "ui/Ptz/QAssistantCmdDlg.h"
#include "ui/Ptz/QCruiseSetDlg.h"
#include "ui/Ptz/QPreSetPosDlg.h"
#include "ui/Ptz/QPtzCtrl.h"
#include "ui/Ptz/QPtzMenuDlg.h"
#include "components/ANPRMonitor/CarInfo.h"
#include "components/Ptz/PtzRecords.h"
#include "ui/RealMonitor/CFLSendAlarmListDlg.h"
#include "ui/RealMonitor/LiveDeviceTexts.h"
#include "ui/RealMonitor/QAddDevInfoDlg.h"
#include "ui/RealMonitor/QInstantPlaybackDlg.h"
#include "ui/RealMonitor/QMultiVideoPreview.h"
#include "ui/RealMonitor/QRealMonitorUserNotify.h"
#include "ui/RealMonitor/face/CFaceListDlg.h"
#include "ui/RealMonitor/face/CIvsFDlg.h"
#include "ui/RealMonitor/face/CMatchListDlg.h"
#include "ui/VideoWnd/QCustomSplitDlg.h"
#include "ui/VideoWnd/QWndSplitTable.h"
#include "ui/common/QCalendarCtrl.h"
#include "ui/common/QMessageBoxEx.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/common/WaitingWidget.h"
#include "ui/localres/QPicPreviewCtrl.h"
#include "ui/localres/QSnapPicCtrl.h"
#include "ui/localres/QUploadPicDlg.h"
#include "ui/plate/QANPRForEntrance.h"
#include "ui/plate/QMiniAnprMonitorWnd.h"
#include "ui/plate/QPicViewWnd.h"
#include "ui/playback/QLocalPlayBackCtrl.h"
#include "ui/playbackdlg/QDownLoadMgrDlg.h"
#include "ui/playbackdlg/QDownloadByDlg.h"
#include "ui/playbackdlg/QLockDlg.h"
#include "ui/playbackdlg/QPopupSplitDlg.h"
#include "ui/playbackdlg/QRecFilterWnd.h"
#include "ui/playbackdlg/QTagDlg.h"
#include "ui/playbackdlg/QTagMgrDlg.h"
#include "ui/playbackdlg/QUDSChnlSelTreeWnd.h"
#include "ui/talk/QTalkMediaTranDlg.h"

using namespace Wyn;

namespace {

// A PTZ dialog with the panel that opens it, both owned by the dialog.
template <typename Dialog>
QWidget* PtzDialog()
{
    auto* panel = new QPtzCtrl;
    auto* dialog = new Dialog(panel);
    dialog->setParent(nullptr, dialog->windowFlags());
    panel->setParent(dialog);
    panel->hide();
    return dialog;
}

// A dialog of tabs showing its second tab, as the operator opens it.
template <typename Dialog>
QWidget* SecondTab()
{
    auto* dialog = new Dialog;
    for (QTabWidget* tabs : dialog->template findChildren<QTabWidget*>())
        tabs->setCurrentIndex(1);
    return dialog;
}

// The device information a live-view device answers with, as the live view fills the dialog.
QWidget* DeviceInformation()
{
    DeviceInfoMsg_s record;
    const char* values[] = {"34020000001320000001",
                            "SN20261231A7",
                            "NVR",
                            "Tolva",
                            "TV-N5216",
                            "V4.2.1 build 261120",
                            "16",
                            "8",
                            "2",
                            "3726 GB",
                            "1980 GB",
                            "1746 GB"};
    for (size_t i = 0; i < sizeof values / sizeof values[0]; ++i)
        std::strncpy(record.text[i], values[i], sizeof record.text[i] - 1);
    auto* dialog = new QAddDevInfoDlg;
    dialog->SetInfoList(LiveDeviceTexts::DeviceInfoList(record));
    dialog->SetTitle(QCoreApplication::translate("QRealMonitorCtrl", "DeviceInfo"));
    return dialog;
}

// A plate picture's information as the plate module opens its detail window.
QWidget* PlatePicture()
{
    CAR_INFO_EX_T block{};
    std::strncpy(block.info.szPlate,
                 "\xe4\xba\xac"
                 "A12345",
                 sizeof block.info.szPlate - 1);
    block.info.nPlateColor = 1;
    block.info.nCarColor = 2;
    block.info.nSpeed = 86;
    block.info.nLimitSpeed = 60;
    block.info.nCapTime = 1798675200;
    std::strncpy(block.szChannelName, "North Gate Entrance Lane 2", sizeof block.szChannelName - 1);
    auto* window = new QPicViewWnd;
    window->InitPicInfo(block);
    return window;
}

// The shared-video reminder with a recorded video shared by another operator.
QWidget* SharedAlarms()
{
    auto* list = new CFLSendAlarmListDlg;
    list->OnInsertSendAlarm(QStringLiteral("34020000001310000003"), QStringLiteral("operator2"),
                            QStringLiteral("Loitering at the north gate"), QStringLiteral("North Gate Camera 3"), 2, 2);
    list->OnInsertSendAlarm(QStringLiteral("34020000001310000004"), QStringLiteral("operator2"),
                            QStringLiteral("Plate on the watch list"), QStringLiteral("Entrance Lane 2"), 3, 0);
    return list;
}

} // namespace

std::vector<DialogCase> MediaDialogs()
{
    // The playback module places its download dialogs at 540 x 560.
    const QSize download(540, 560);
    return {
        {"RecordLock", [] { return new QLockDlg; }, QSize()},
        {"RecordTag", [] { return new QTagDlg(nullptr, 0); }, QSize()},
        {"DownloadBy", [] { return new QDownloadByDlg; }, download},
        {"DownloadByTime", SecondTab<QDownloadByDlg>, download},
        {"DownloadManager", [] { return new QDownLoadMgrDlg; }, download},
        {"DownloadManagerDone", SecondTab<QDownLoadMgrDlg>, download},
        {"RecordFilter", [] { return new QRecFilterWnd; }, QSize()},
        {"TagManager", [] { return new QTagMgrDlg; }, QSize()},
        {"ChannelPicker", [] { return new QUDSChnlSelTreeWnd; }, QSize()},
        {"PlaybackSplit", [] { return new QPopupSplitDlg; }, QSize()},
        {"LocalPlayback", [] { return new QLocalPlayBackCtrl; }, QSize()},
        {"PtzPreset", [] { return PtzDialog<QPreSetPosDlg>(); }, QSize()},
        {"PtzMenu", [] { return PtzDialog<QPtzMenuDlg>(); }, QSize()},
        {"PtzAssistant", [] { return PtzDialog<QAssistantCmdDlg>(); }, QSize()},
        {"PtzCruise", [] { return PtzDialog<QCruiseSetDlg>(); }, QSize()},
        {"InstantPlayback", [] { return new QInstantPlaybackDlg; }, QSize()},
        {"MultiPreview", [] { return new QMultiVideoPreview; }, QSize()},
        {"DeviceInfo", DeviceInformation, QSize()},
        {"AlarmSendList", SharedAlarms, QSize()},
        {"UserNotify", [] { return new QRealMonitorUserNotify; }, QSize()},
        {"FaceAlarms", [] { return new CIvsFDlg; }, QSize()},
        {"FaceList", [] { return new CFaceListDlg; }, QSize()},
        {"MatchList", [] { return new CMatchListDlg; }, QSize()},
        {"CustomSplit", [] { return new QCustomSplitDlg(QWndSplitTable::CustomSplits()); }, QSize()},
        {"FavouriteAdd", [] { return new QFavouriteAddWnd(nullptr); }, QSize()},
        {"FavouriteAddFolder", [] { return new QFavouriteAddDirWnd(nullptr); }, QSize()},
        {"PicturePreview", [] { return new QPicPreviewCtrl; }, QSize()},
        {"Snapshot", [] { return new QSnapPicCtrl; }, QSize()},
        {"PictureUpload", [] { return new QUploadPicDlg; }, QSize()},
        {"TalkTransfer", [] { return new QTalkMediaTranDlg; }, QSize()},
        {"PlateMonitor", [] { return new QMiniAnprMonitorWnd(nullptr, QPoint()); }, QSize()},
        {"PlateEntrance", [] { return new QANPRForEntrance(nullptr, QPoint()); }, QSize()},
        {"PlatePicture", PlatePicture, QSize()},
        {"Notice",
         [] {
             auto* notice = new QNotifyDlg;
             notice->ShowNotify(QStringLiteral("Camera 12 lost its video"));
             notice->OnTimeout(); // the first step of its rise puts the text up
             return notice;
         },
         QSize()},
        {"Message",
         [] {
             auto* box = new QMessageBoxEx;
             box->m_txtMsg->setText(QStringLiteral("Delete the selected records?"));
             return box;
         },
         QSize()},
        {"Calendar", [] { return new QCalendarCtrl; }, QSize()},
        {"Waiting",
         [] {
             auto* waiting = new WaitingWidget;
             waiting->StartWaiting();
             return waiting;
         },
         QSize()},
    };
}
