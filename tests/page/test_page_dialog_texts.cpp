// The dialogs the modules open with live data, opened as the operator opens
// them (menu, clicks, right-click menus, keys, the simulator's alarms) in
// English and in Chinese on a 1440 x 860 screen against tolva-sim: no shown
// text is cut or elided without its whole text in the tool tip, no text key
// is shown, no picture button draws one flat colour; every dialog is framed,
// lies inside the screen's available area and clear of the page's menu, and
// closes with Escape; a dialog headed by the skin's title band shows it behind its caption;
// no dialog shows a large light area. Screenshots of each dialog under screens/.
#include <QFile>
#include <QImage>
#include <tuple>

#include "tests/fakes/PictureLook.h"
#include "tests/page/LightArea.h"
#include "tests/page/PageWalk.h"

namespace {

using pagewalk::kMenuWidth;

using looktest::Near;

// The playback rows on the 1440 x 860 screen: the first row's time axis runs from 00:00
// at x 342 to 24:00 at x 1383, at y 784.
int XOfHour(double h)
{
    return 342 + int(h * (1383 - 342) / 24.0);
}
const int kRowY = 784;
// The skin's title band behind the caption and close button of a dialog without a title widget.
const QRgb kTitleBand = qRgb(0x31, 0x50, 0x7a);

class PageDialogTexts : public pagewalk::PageWalk {
protected:
    PageDialogTexts() { m_kinds << QStringLiteral("blank"); }

    // The texts checked (as the walk's Check), then every shown dialog: framed by the
    // window manager or headed by a title widget of the skin, inside its screen's
    // available area, clear of the page's menu. Faults noted under shown.
    void Check(const QString& shown, const QString& shot)
    {
        pagewalk::PageWalk::Check(shown, shot);
        CheckWindows(shown);
    }
    // Each dialog also on the dark theme's ground: no large light area outside the cameras'
    // pictures it shows.
    void CheckWindows(const QString& shown)
    {
        const QImage shot = page.Shot(QStringLiteral("dialog%1_%2.png").arg(++m_shots).arg(Language()));
        // "window X Y W H screen X Y W H frame F title T CLASS NAME"
        for (const QString& l : page.Ask(QStringLiteral("windows"), {QStringLiteral("window")})) {
            const QStringList v = l.split(QLatin1Char(' '));
            if (v.size() < 15)
                continue;
            const QRect at(v[1].toInt(), v[2].toInt(), v[3].toInt(), v[4].toInt());
            const QRect screen(v[6].toInt(), v[7].toInt(), v[8].toInt(), v[9].toInt());
            const QString what = v.mid(14).join(QLatin1Char(' '));
            const QString where =
                QStringLiteral("%1,%2 %3x%4").arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height());
            if (!screen.contains(at))
                report << QStringLiteral("%1: %2 partly off screen at %3").arg(shown, what, where);
            if (v[11] == QLatin1String("0") && v[13] == QLatin1String("0"))
                report << QStringLiteral("%1: %2 has no frame").arg(shown, what);
            if (at.left() < screen.left() + kMenuWidth)
                report << QStringLiteral("%1: %2 over the page's menu at %3").arg(shown, what, where);
            QVector<QRect> pictures;
            for (const QRect& p : m_pictures)
                pictures << p.translated(at.topLeft());
            const lightarea::LightArea light = lightarea::LightAreaOf(shot, at, pictures);
            if (light.share > lightarea::kLimit)
                report << QStringLiteral("%1: %2 at %3: light areas take %4% of it, the largest at %5")
                              .arg(shown, what, where)
                              .arg(light.share * 100, 0, 'f', 2)
                              .arg(lightarea::Where(light.largest));
        }
    }
    // The window of class cls shows the skin's title band behind its caption: the strip where its
    // caption stands is the band's colour but for the caption's letters, no box of the body over it.
    void BandShows(const QString& cls, const QString& shown, const QString& shot)
    {
        const QRect at = WindowOf(cls);
        if (at.isNull()) {
            report << QStringLiteral("%1: no window %2").arg(shown, cls);
            return;
        }
        const QRect strip(at.left() + 4, at.top() + 5, 160, 12);
        const int all = ((strip.width() + 1) / 2) * ((strip.height() + 1) / 2);
        auto banded = [&](const QImage& i) { return looktest::Near(i, strip, kTitleBand, 40) * 10 >= all * 6; };
        const QImage img = page.ShotUntil(banded, 5000, QStringLiteral("%1_%2.png").arg(shot, Language()));
        if (!banded(img))
            report << QStringLiteral("%1: the title band is hidden behind the caption (%2 of %3 pixels)")
                          .arg(shown)
                          .arg(looktest::Near(img, strip, kTitleBand, 40))
                          .arg(all);
    }
    // Where the shown dialogs show a camera's picture, from their top left corner: left out
    // of the light check.
    QVector<QRect> m_pictures;
    int m_shots = 0;
    // Escape pressed: the widget of that name (one of the dialog in front) goes with its
    // dialog. When it stays, the fault is noted under shown and the button of that name
    // closes the dialog instead.
    void Escape(const char* name, const QString& shown, const char* button)
    {
        ASSERT_TRUE(page.Key(QStringLiteral("Escape")));
        ASSERT_TRUE(page.Sync());
        QElapsedTimer closing;
        closing.start();
        while (!Wait(name, 0).isNull() && closing.elapsed() < 5000)
            QThread::msleep(200);
        if (Wait(name, 0).isNull())
            return;
        report << QStringLiteral("%1: Escape does not close it").arg(shown);
        ASSERT_TRUE(Press(button));
    }

    // Clicks a point and checks what shows then.
    bool ClickAndCheck(const QPoint& at, const QString& shown, const QString& shot)
    {
        if (!page.Click(at) || !page.Sync())
            return false;
        QThread::msleep(500);
        Check(shown, shot);
        return true;
    }
};

TEST_P(PageDialogTexts, DialogsTheModulesOpenShowTheirTextsWhole)
{
    LogIn();
    if (HasFatalFailure())
        return;

    // Live view: the PTZ camera in window 1, its panel's presets and cruises.
    ASSERT_TRUE(Show("Live view"));
    page.Line(QStringLiteral("dblclick-item Yard PTZ"));
    ASSERT_TRUE(page.Sync());
    const QPoint window1(420, 200);
    // The camera's panel shows under the tree once the window shows its video.
    QRect more;
    QElapsedTimer t;
    t.start();
    while ((more = Wait("btnMoreFun", 0)).isNull() && t.elapsed() < 40000) {
        ASSERT_TRUE(page.Click(window1));
        QThread::msleep(1000);
    }
    ASSERT_FALSE(more.isNull()) << "no PTZ panel";
    ASSERT_TRUE(page.Click(more.center()));
    ASSERT_TRUE(page.Sync());
    ASSERT_TRUE(Press("addButton"));
    ASSERT_FALSE(Wait("cancelButton").isNull());
    Check(QStringLiteral("Live view / preset"), QStringLiteral("ptzpreset"));
    // The preset and cruise dialogs take every key by their own rule: Escape leaves them.
    ASSERT_TRUE(Press("cancelButton"));
    // Deleting the chosen preset asks first.
    ASSERT_TRUE(Press("deleteButton"));
    ASSERT_FALSE(Wait("m_btnCancel").isNull()) << "no question";
    Check(QStringLiteral("Live view / preset delete question"), QStringLiteral("ptzpreset_delete"));
    Escape("m_btnCancel", QStringLiteral("Live view / preset delete question"), "m_btnCancel");
    // The cruise page, from the panel's list of pages.
    ASSERT_TRUE(Press("cmbPtzOptions"));
    ASSERT_TRUE(page.Key(QStringLiteral("Down")));
    ASSERT_TRUE(page.Key(QStringLiteral("Return")));
    ASSERT_TRUE(page.Sync());
    ASSERT_TRUE(Press("m_btnCruiseTabWndAdd"));
    ASSERT_FALSE(Wait("m_btnAddPresetpos").isNull());
    Check(QStringLiteral("Live view / cruise"), QStringLiteral("ptzcruise"));
    ASSERT_TRUE(Press("m_btnCancel"));

    // The window's menu: "Snapshot" (fourth entry) opens the snapshot manager with the picture.
    const QRect save = ByMenu(window1, 4, "m_btnSave");
    ASSERT_FALSE(save.isNull()) << "no snapshot manager";
    m_pictures = {QRect(8, 26, 490, 470)};
    Check(QStringLiteral("Live view / snapshot"), QStringLiteral("snapshot"));
    m_pictures.clear();
    // Saved, for the local resources below.
    ASSERT_TRUE(page.Click(save.center()));
    // Its file, then its row in the catalogue the search reads.
    const QString catalogued = QStringLiteral("SELECT count(*) FROM PicCapture;");
    QElapsedTimer saving;
    saving.start();
    while ((page.Files(QStringLiteral("Picture")).isEmpty() || page.Sql(catalogued) != QLatin1String("1")) &&
           saving.elapsed() < 30000)
        QThread::msleep(200);
    ASSERT_FALSE(page.Files(QStringLiteral("Picture")).isEmpty()) << "no snapshot saved";
    ASSERT_EQ(page.Sql(catalogued).toStdString(), "1") << "the snapshot is not in the catalogue";
    // "Alarm out control" (tenth entry: the disabled IVS cover is passed over) lists the outputs.
    ASSERT_FALSE(ByMenu(window1, 10, "m_btnOk").isNull()) << "no output list";
    Check(QStringLiteral("Live view / alarm outputs"), QStringLiteral("alarmouts"));
    Escape("m_btnOk", QStringLiteral("Live view / alarm outputs"), "m_btnCancel");

    // Local resources: the snapshot searched, its preview, the question before deleting it.
    ASSERT_TRUE(Show("Local resources"));
    // The camera ticked: located once to open its parents, then its box clicked where it now
    // stands, until the box shows the tick.
    page.LocateItem(QStringLiteral("Yard PTZ"), 30000);
    ASSERT_TRUE(page.Sync());
    bool ticked = false;
    for (int attempt = 0; attempt < 4 && !ticked; ++attempt) {
        const QRect row = page.LocateItem(QStringLiteral("Yard PTZ"), 30000);
        ASSERT_FALSE(row.isNull());
        ASSERT_TRUE(page.Click(row.left() + 8, row.center().y()));
        const QRect box(row.left() + 1, row.top() + 2, 15, 15);
        ticked = Near(page.ShotUntil([&](const QImage& i) { return Near(i, box, qRgb(255, 255, 255), 90) > 3; }, 5000,
                                     QStringLiteral("localres_ticked.png")),
                      box, qRgb(255, 255, 255), 90) > 3;
    }
    ASSERT_TRUE(ticked) << "Yard PTZ is not ticked";
    // The query panel's search button (its tree has one of the same name), pressed again
    // while the notice of the saved snapshot stands over it and takes the click.
    bool answered = false;
    for (int attempt = 0; attempt < 6 && !answered; ++attempt) {
        page.MarkLog();
        ASSERT_TRUE(Press("widget_12/m_btnSearch"));
        answered = page.WaitLog(QStringLiteral("SetResInfo: shows"), 5000);
    }
    ASSERT_TRUE(answered) << "the search gives no answer";
    const QPoint cell(323, 115);
    const QRect thumbnail(cell.x() - 100, cell.y() - 60, 200, 120);
    const QImage found = page.ShotUntil([&](const QImage& i) { return Near(i, thumbnail, qRgb(255, 255, 255)) > 50; },
                                        30000, QStringLiteral("localres_found_%1.png").arg(Language()));
    ASSERT_GT(Near(found, thumbnail, qRgb(255, 255, 255)), 50) << "no snapshot found";
    ASSERT_TRUE(
        page.RunTool(QStringLiteral("xdotool"), {"mousemove", QString::number(cell.x()), QString::number(cell.y()),
                                                 "click", "--repeat", "2", "--delay", "80", "1"}));
    ASSERT_FALSE(Wait("QPicPreviewCtrl/m_btnSaveInfo").isNull()) << "no preview";
    // The snapshot, and its thumbnail in the strip below.
    m_pictures = {QRect(10, 38, 440, 418), QRect(12, 500, 140, 110)};
    Check(QStringLiteral("Local resources / preview"), QStringLiteral("preview"));
    m_pictures.clear();
    Escape("QPicPreviewCtrl/m_btnSaveInfo", QStringLiteral("Local resources / preview"), "QPicPreviewCtrl/m_btnClose");
    // The picture's menu: Copy, Cut, Delete.
    ASSERT_TRUE(page.Click(cell));
    ASSERT_FALSE(ByMenu(cell, 3, "m_btnCancel").isNull()) << "no question";
    Check(QStringLiteral("Local resources / delete question"), QStringLiteral("delete_question"));
    Escape("m_btnCancel", QStringLiteral("Local resources / delete question"), "m_btnCancel");

    // Playback: Roof North searched for the day's recordings.
    SearchRoofNorth();
    if (HasFatalFailure())
        return;
    const QRect noon(XOfHour(13.0) - 6, kRowY - 3, 12, 6);
    const QImage rows = page.ShotUntil([&](const QImage& i) { return Near(i, noon, qRgb(0, 255, 0)) > 3; }, 30000,
                                       QStringLiteral("playback_rows_%1.png").arg(Language()));
    ASSERT_GT(Near(rows, noon, qRgb(0, 255, 0)), 3) << "no recordings drawn";
    // A lock from 08:10 to 08:20 through the row's menu (third and fourth entries).
    ASSERT_TRUE(MenuEntry(QPoint(XOfHour(8.0 + 10 / 60.0), kRowY), 3));
    ASSERT_FALSE(ByMenu(QPoint(XOfHour(8.0 + 20 / 60.0), kRowY), 4, "m_btnLock").isNull()) << "no lock dialog";
    Check(QStringLiteral("Playback / lock"), QStringLiteral("lock"));
    Escape("m_btnLock", QStringLiteral("Playback / lock"), "m_btnCancel");
    // The noon recording played, then window 1's tag button.
    QRect tag;
    for (int attempt = 0; attempt < 5 && tag.isNull(); ++attempt) {
        ASSERT_TRUE(page.Click(XOfHour(12.5), kRowY, 1, 2));
        QThread::msleep(2000);
        ASSERT_TRUE(page.MoveMouse(QPoint(400, 60)));
        tag = Wait("btnTag", 3000);
    }
    ASSERT_FALSE(tag.isNull()) << "no tag button";
    ASSERT_TRUE(page.Click(tag.center()));
    ASSERT_FALSE(Wait("okBtn").isNull()) << "no tag dialog";
    Check(QStringLiteral("Playback / tag"), QStringLiteral("tag"));
    Escape("okBtn", QStringLiteral("Playback / tag"), "cancelBtn");
    // The window's tag manager, then its download dialog, from its title bar; the record list
    // from the playback bar.
    for (const auto& opened :
         {std::make_tuple("btnTagMgr", "QTagMgrDlg/m_btnClose", "Playback / tag manager", "tagmgr"),
          std::make_tuple("btnDownload", "QDownloadByDlg/m_btnClose", "Playback / download", "download"),
          std::make_tuple("btnDownloadMgr", "QDownLoadMgrDlg/m_btnClose", "Playback / record list", "downloadlist")}) {
        const QString shown = QLatin1String(std::get<2>(opened));
        QRect dialog;
        for (int attempt = 0; attempt < 5 && dialog.isNull(); ++attempt) {
            ASSERT_TRUE(page.MoveMouse(QPoint(400, 60)));
            QThread::msleep(300);
            const QRect button = Wait(std::get<0>(opened), 3000);
            if (!button.isNull() && page.Click(button.center()) && page.Sync())
                dialog = Wait(std::get<1>(opened), 3000);
        }
        ASSERT_FALSE(dialog.isNull()) << "no dialog: " << shown.toStdString();
        // Their frame and place; the tag manager's texts (its column titles); the record list's title band.
        CheckWindows(shown);
        if (std::get<3>(opened) == std::string("tagmgr")) {
            for (const QString& f : SettledFaults())
                if (f.contains(QLatin1String("QTagMgrDlg")) || f.contains(QLatin1String("tagMgrTableView")))
                    report << QStringLiteral("%1: %2").arg(shown, f);
        }
        if (std::get<3>(opened) == std::string("downloadlist"))
            BandShows(QStringLiteral("QDownLoadMgrDlg"), shown, QStringLiteral("downloadlist_band"));
        page.Shot(QStringLiteral("%1_%2.png").arg(QLatin1String(std::get<3>(opened)), Language()));
        Escape(std::get<1>(opened), shown, std::get<1>(opened));
    }

    // TV wall: the save-task dialog, the plan list and a fixed-time plan.
    ASSERT_TRUE(Show("TV wall"));
    // The editor lays its bar out again after it shows: a press that missed is made again where the button stands.
    QRect taskName;
    for (int attempt = 0; attempt < 3 && taskName.isNull(); ++attempt) {
        ASSERT_TRUE(Press("m_btnSaveTask"));
        taskName = Wait("m_lineEdit", 5000);
    }
    ASSERT_FALSE(taskName.isNull()) << "no save-task dialog";
    Check(QStringLiteral("TV wall / save task"), QStringLiteral("savetask"));
    ASSERT_TRUE(Press("m_btnCancel"));
    ASSERT_TRUE(Press("m_btnTvPlan"));
    ASSERT_FALSE(Wait("m_btnClose").isNull()) << "no plan list";
    // The list's first tile adds a plan: its kinds, then the fixed-time one.
    ASSERT_TRUE(ClickAndCheck(QPoint(397, 181), QStringLiteral("TV wall / plan kinds"), QStringLiteral("plankinds")));
    ASSERT_TRUE(ClickAndCheck(QPoint(353, 168), QStringLiteral("TV wall / fixed-time plan"), QStringLiteral("plan")));
    ASSERT_TRUE(Press("m_btnCancel"));
    ASSERT_TRUE(Press("m_btnClose"));

    // Settings: the question before saving.
    ASSERT_TRUE(Show("Settings"));
    ASSERT_TRUE(Press("saveBtn"));
    ASSERT_FALSE(Wait("m_btnCancel").isNull()) << "no question";
    Check(QStringLiteral("Settings / save question"), QStringLiteral("settings_question"));
    Escape("m_btnCancel", QStringLiteral("Settings / save question"), "m_btnCancel");
    // The capture page's folder chooser.
    ASSERT_TRUE(Press("btnSetCapture"));
    ASSERT_TRUE(Press("picPathBtn"));
    ASSERT_FALSE(Wait("fileNameEdit").isNull()) << "no folder chooser";
    Check(QStringLiteral("Settings / capture folder"), QStringLiteral("settings_folder"));
    ASSERT_TRUE(page.Key(QStringLiteral("Escape")));
    ASSERT_TRUE(page.Sync());
    QElapsedTimer closing;
    closing.start();
    while (!Wait("fileNameEdit", 0).isNull() && closing.elapsed() < 10000)
        QThread::msleep(200);
    ASSERT_TRUE(Wait("fileNameEdit", 0).isNull()) << "the folder chooser stays";

    // Alarm centre: an alarm of the demo's schemes brings up the linkage window; its close
    // asks first while the alarm's video plays. The row's detail window.
    ASSERT_TRUE(Show("Alarm centre"));
    const int from = page.Output().size();
    ASSERT_TRUE(page.Sim().send("demo alarm"));
    ASSERT_GE(page.WaitOutputFrom(from, QStringLiteral("event UpdateAlarmCount("), 60000), 0);
    ASSERT_FALSE(Wait("QAlarmLinkCtrl/m_btnClose").isNull()) << "no linkage window";
    BandShows(QStringLiteral("QAlarmLinkCtrl"), QStringLiteral("Alarm linkage"), QStringLiteral("linkage_band"));
    ASSERT_TRUE(Press("m_btnClose"));
    ASSERT_FALSE(Wait("m_btnOk").isNull()) << "no question";
    // The linkage window's video of the alarm's camera, at its left.
    m_pictures = {QRect(0, 20, 645, 600)};
    Check(QStringLiteral("Alarm linkage / close question"), QStringLiteral("linkage_question"));
    m_pictures.clear();
    ASSERT_TRUE(Press("m_btnOk"));
    // The row under the linkage window is double clicked once that window has gone.
    QElapsedTimer linkGone;
    linkGone.start();
    while (!Wait("QAlarmLinkCtrl/m_btnClose", 0).isNull() && linkGone.elapsed() < 20000)
        QThread::msleep(200);
    ASSERT_TRUE(Wait("QAlarmLinkCtrl/m_btnClose", 0).isNull()) << "the linkage window stays";
    ASSERT_TRUE(page.Sync());
    ASSERT_TRUE(page.RunTool(QStringLiteral("xdotool"),
                             {"mousemove", "700", "110", "click", "--repeat", "2", "--delay", "80", "1"}));
    ASSERT_FALSE(Wait("m_radioRecordInfo").isNull()) << "no detail window";
    Check(QStringLiteral("Alarm centre / detail"), QStringLiteral("alarmdetail"));
    Escape("m_radioRecordInfo", QStringLiteral("Alarm centre / detail"), "m_btnClose");

    // Every style sheet the dialogs ask the skin for is there.
    report << MissingSkinFiles();
    EXPECT_TRUE(report.isEmpty()) << report.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, PageDialogTexts, ::testing::Values("en", "zh"));

} // namespace
