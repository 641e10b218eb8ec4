// Escape, pressed as the operator presses it (a real key to the window in front), on the
// dialogs and pop-ups the modules open, on a 1440 x 860 screen against tolva-sim: every one
// closes (the live view's custom layout box, its window menu's snapshot manager and alarm
// outputs, its share list, the preset delete question, playback's download records and
// downloads manager, the TV wall's plan list, the face match dialog, the people count's
// export file dialog, the settings' save question and folder chooser, the alarm centre's
// batch notice, linkage window and detail window, the plates' car detail), but the TV
// wall's save-task dialog, the PTZ panel's preset and cruise dialogs, the page's live
// pop-up and the map's device records pop-up and checkpoint mini monitor, which keep Escape
// for themselves and stay. Screenshots under screens/.
#include <functional>
#include <vector>

#include "tests/page/PageWalk.h"

namespace {

class PageEscape : public pagewalk::PageWalk {
public:
    // For the table's steps.
    using PageWalk::ByMenu;
    using PageWalk::page;
    using PageWalk::Press;
    using PageWalk::PtzPanel;
    using PageWalk::SearchRoofNorth;
    using PageWalk::Show;
    using PageWalk::Tabs;
    using PageWalk::Wait;

    bool WindowShown(const QString& cls) { return !WindowOf(cls).isNull(); }
    // The map shown, its side panel's button k (from 0) pressed, then the site plan's icon at
    // that point: true once a window of class cls shows.
    bool OnMap(int k, const QPoint& icon, const QString& cls)
    {
        if (!Show("Map") || !page.WaitLog(QStringLiteral("map page reports initComplete"), 60000))
            return false;
        const QPoint button(pagewalk::kMenuWidth + 75, 44 + k * 32 + 13);
        if (!page.Click(button) || !page.Click(icon))
            return false;
        QElapsedTimer shown;
        shown.start();
        while (!WindowShown(cls) && shown.elapsed() < 20000)
            QThread::msleep(300);
        return WindowShown(cls);
    }
};

struct Case {
    const char* shown;
    // Opens it; false when it could not be opened.
    std::function<bool(PageEscape&)> open;
    // Whether it still shows.
    std::function<bool(PageEscape&)> showing;
    // The button that closes it when Escape does not.
    const char* close;
    // Whether Escape closes it.
    bool closes;
};

TEST_P(PageEscape, EscapeClosesTheDialogsThatLetItAndNoOther)
{
    LogIn();
    if (HasFatalFailure())
        return;
    auto widget = [](const char* name) { return [name](PageEscape& t) { return !t.Wait(name, 0).isNull(); }; };
    // Presses the buttons in turn; true when the last widget named shows.
    auto pressing = [](std::vector<const char*> buttons, const char* shows) {
        return [buttons, shows](PageEscape& t) {
            for (const char* b : buttons)
                if (!t.Press(b))
                    return false;
            return !t.Wait(shows, 10000).isNull();
        };
    };
    const QPoint window1(420, 200);
    const Case cases[] = {
        {"Live view / custom layout",
         [](PageEscape& t) { return t.Show("Live view") && t.Press("m_btnCustom") && !t.Wait("Merge", 5000).isNull(); },
         widget("Merge"), "Cancel", true},
        {"TV wall / save task",
         [](PageEscape& t) {
             if (!t.Show("TV wall"))
                 return false;
             // The editor lays its bar out again after it shows: a press that missed is made again.
             for (int attempt = 0; attempt < 3; ++attempt)
                 if (t.Press("m_btnSaveTask") && !t.Wait("m_lineEdit", 5000).isNull())
                     return true;
             return false;
         },
         widget("m_lineEdit"), "m_btnCancel", false},
        {"Live view / PTZ preset",
         [](PageEscape& t) { return t.PtzPanel() && t.Press("addButton") && !t.Wait("cancelButton", 5000).isNull(); },
         widget("cancelButton"), "cancelButton", false},
        {"Live view / PTZ cruise",
         [](PageEscape& t) {
             // The cruise page, from the panel's list of pages.
             return t.Press("cmbPtzOptions") && t.page.Key(QStringLiteral("Down")) &&
                    t.page.Key(QStringLiteral("Return")) && t.page.Sync() && t.Press("m_btnCruiseTabWndAdd") &&
                    !t.Wait("m_btnAddPresetpos", 5000).isNull();
         },
         widget("m_btnAddPresetpos"), "m_btnCancel", false},
        {"Live pop-up",
         [](PageEscape& t) {
             t.page.Line(QStringLiteral("call OpenVideoWindows(\"1000001$1$0$1\", 500, 200)"));
             QElapsedTimer shown;
             shown.start();
             while (!t.WindowShown(QStringLiteral("QRealPlayWnd")) && shown.elapsed() < 20000)
                 QThread::msleep(300);
             return t.WindowShown(QStringLiteral("QRealPlayWnd"));
         },
         [](PageEscape& t) { return t.WindowShown(QStringLiteral("QRealPlayWnd")); }, nullptr, false},
        // The window menu of window 1, which plays the PTZ camera: "Snapshot" (fourth entry),
        // "Alarm out control" (tenth).
        {"Live view / snapshot manager",
         [window1](PageEscape& t) {
             return t.Show("Live view") && !t.ByMenu(window1, 4, "QSnapPicCtrl/m_btnSave").isNull();
         },
         widget("QSnapPicCtrl/m_btnSave"), "QSnapPicCtrl/m_btnCancel", true},
        {"Live view / alarm outputs", [window1](PageEscape& t) { return !t.ByMenu(window1, 10, "m_btnOk").isNull(); },
         widget("m_btnOk"), "m_btnCancel", true},
        {"Live view / share list", pressing({"pBtnFullShareVideo"}, "CFLSendAlarmListDlg/m_btnClose"),
         widget("CFLSendAlarmListDlg/m_btnClose"), "CFLSendAlarmListDlg/m_btnClose", true},
        {"Live view / preset delete question",
         [](PageEscape& t) {
             return t.Press("cmbPtzOptions") && t.page.Key(QStringLiteral("Up")) &&
                    t.page.Key(QStringLiteral("Return")) && t.page.Sync() && t.Press("deleteButton") &&
                    !t.Wait("m_btnCancel", 5000).isNull();
         },
         widget("m_btnCancel"), "m_btnCancel", true},
        {"Playback / download records",
         [](PageEscape& t) {
             t.SearchRoofNorth();
             return t.Press("btnDownload") && !t.Wait("QDownloadByDlg/m_btnClose", 10000).isNull();
         },
         widget("QDownloadByDlg/m_btnClose"), "QDownloadByDlg/m_btnClose", true},
        {"Playback / downloads manager", pressing({"btnDownloadMgr"}, "QDownLoadMgrDlg/m_btnClose"),
         widget("QDownLoadMgrDlg/m_btnClose"), "QDownLoadMgrDlg/m_btnClose", true},
        {"TV wall / plans",
         [](PageEscape& t) {
             return t.Show("TV wall") && t.Press("m_btnTvPlan") &&
                    !t.Wait("QSetMatrixPlanDlg/m_btnClose", 10000).isNull();
         },
         widget("QSetMatrixPlanDlg/m_btnClose"), "QSetMatrixPlanDlg/m_btnClose", true},
        {"Face recognition / match",
         [](PageEscape& t) {
             return t.Show("Face recognition") && t.Press("m_btnFaceDection") &&
                    !t.Wait("QIvsFDialog/m_btnClose", 10000).isNull();
         },
         widget("QIvsFDialog/m_btnClose"), "QIvsFDialog/m_btnClose", true},
        {"People count / export",
         [](PageEscape& t) {
             if (!t.Show("People count"))
                 return false;
             const QList<QPair<QRect, QString>> tabs = t.Tabs();
             return tabs.size() >= 2 && t.page.Click(tabs[1].first.center()) && t.page.Sync() &&
                    t.Press("btnExportPic") && !t.Wait("fileNameEdit", 10000).isNull();
         },
         widget("fileNameEdit"), nullptr, true},
        {"Settings / save question",
         [](PageEscape& t) {
             return t.Show("Settings") && t.Press("saveBtn") && !t.Wait("m_btnCancel", 10000).isNull();
         },
         widget("m_btnCancel"), "m_btnCancel", true},
        {"Settings / folder chooser", pressing({"btnSetCapture", "picPathBtn"}, "fileNameEdit"), widget("fileNameEdit"),
         nullptr, true},
        {"Alarm centre / batch notice",
         [](PageEscape& t) { return t.Show("Alarm centre") && t.Press("m_pBtnBatchDealWith") && t.page.Sync(); },
         [](PageEscape& t) { return t.WindowShown(QStringLiteral("QMessageBoxEx")); }, "m_btnOk", true},
        {"Alarm centre / linkage",
         [](PageEscape& t) {
             const int from = t.page.Output().size();
             return t.page.Sim().send("demo alarm") &&
                    t.page.WaitOutputFrom(from, QStringLiteral("event UpdateAlarmCount("), 60000) >= 0 &&
                    !t.Wait("m_pAlarmLinkControlBtnDlg/m_btnTalk", 30000).isNull();
         },
         widget("m_pAlarmLinkControlBtnDlg/m_btnTalk"), nullptr, true},
        {"Alarm centre / detail",
         [](PageEscape& t) {
             return t.page.RunTool(QStringLiteral("xdotool"),
                                   {"mousemove", "700", "110", "click", "--repeat", "2", "--delay", "80", "1"}) &&
                    !t.Wait("m_radioRecordInfo", 10000).isNull();
         },
         widget("m_radioRecordInfo"), "m_btnClose", true},
        // A checkpoint lane opened in a bay of the plates view; once its car has come, a
        // double click on the first row of the car list below the bays shows its detail.
        {"Plates / car detail",
         [](PageEscape& t) {
             if (!t.Show("Plates") || t.page.LocateItem(QStringLiteral("Access Road"), 60000).isNull())
                 return false;
             t.page.Line(QStringLiteral("dblclick-item Access Road"));
             return t.page.Sync() && t.page.WaitLog(QStringLiteral("car list row 1 | "), 60000) &&
                    t.page.RunTool(QStringLiteral("xdotool"),
                                   {"mousemove", "300", "743", "click", "--repeat", "2", "--delay", "80", "1"}) &&
                    !t.Wait("QPicViewWnd/m_btnClose", 10000).isNull();
         },
         widget("QPicViewWnd/m_btnClose"), "QPicViewWnd/m_btnClose", true},
        // The map's side panel: "Device records next" (its second button), then Roof North's
        // icon (in the roof's box at the top left of the site plan) opens the playback pop-up;
        // "Pictures next" (third), then Access Road's icon (in the gatehouse's box at the top
        // right) the checkpoint mini monitor. Both take Escape for their video's full screen
        // and stay.
        {"Map / device records pop-up",
         [](PageEscape& t) { return t.OnMap(1, QPoint(481, 53), QStringLiteral("QPlaybackCommonCtrl")); },
         [](PageEscape& t) { return t.WindowShown(QStringLiteral("QPlaybackCommonCtrl")); }, nullptr, false},
        {"Map / checkpoint mini monitor",
         [](PageEscape& t) { return t.OnMap(2, QPoint(1000, 131), QStringLiteral("QMiniAnprMonitorWnd")); },
         [](PageEscape& t) { return t.WindowShown(QStringLiteral("QMiniAnprMonitorWnd")); }, nullptr, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString shown = QLatin1String(c.shown);
        ASSERT_TRUE(c.open(*this)) << "could not open " << c.shown;
        page.Shot(QStringLiteral("escape_%1_%2.png").arg(++n).arg(Language()));
        ASSERT_TRUE(page.Key(QStringLiteral("Escape")));
        ASSERT_TRUE(page.Sync());
        if (c.closes) {
            QElapsedTimer closing;
            closing.start();
            while (c.showing(*this) && closing.elapsed() < 5000)
                QThread::msleep(200);
            if (!c.showing(*this))
                continue;
            report << QStringLiteral("%1: Escape does not close it").arg(shown);
        } else {
            // Given the time a close would take, it still shows.
            QElapsedTimer staying;
            staying.start();
            while (c.showing(*this) && staying.elapsed() < 1500)
                QThread::msleep(200);
            if (!c.showing(*this)) {
                report << QStringLiteral("%1: Escape closed it").arg(shown);
                continue;
            }
        }
        if (c.close)
            ASSERT_TRUE(Press(c.close)) << c.shown;
        else if (c.closes)
            ASSERT_TRUE(page.Key(QStringLiteral("Escape")));
    }
    EXPECT_TRUE(report.isEmpty()) << report.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, PageEscape, ::testing::Values("en"));

} // namespace
