// Time playback as the operator does it: tolva-page logged in to tolva-sim
// under a private Xvfb, the module opened with UiMainCall(1, ""), cameras
// checked and searched with real clicks (xdotool), the rows, the windows and
// the notices checked on screenshots (import).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <memory>

#include "tests/fakes/PictureLook.h"
#include "tests/components/TcpSink.h"
#include "tests/fakes/PageDriver.h"

namespace {

using looktest::Near;

const QRgb kGreen = qRgb(0, 255, 0), kRed = qRgb(255, 0, 0), kLime = qRgb(0, 255, 0), kWhite = qRgb(255, 255, 255);

// Where the rows lie on the 1440 x 860 screen: the time axis of the first row runs from
// 00:00 at x 342 to 24:00 at x 1383; rows are 14 pixels apart from y 784.
int XOfHour(double h)
{
    return 342 + int(h * (1383 - 342) / 24.0);
}

int RowY(int row)
{
    return 784 + 14 * row;
}

// A small piece of a row around an hour.
QRect Band(int row, double h)
{
    return QRect(XOfHour(h) - 6, RowY(row) - 3, 12, 6);
}

// Pixels of the play mark (dark red) on the first row near an hour, every pixel looked at: the
// mark is a line one or two pixels wide.
int MarkNear(const QImage& img, double hour)
{
    const QRect r(XOfHour(hour) - 5, RowY(0) - 6, 11, 12);
    return Near(img, r, qRgb(128, 0, 0), 90) + Near(img, r.translated(1, 1), qRgb(128, 0, 0), 90);
}

class TimePlaybackPage : public ::testing::Test, public testkit::PageDriver {
protected:
    void SetUp() override
    {
        Env().insert(QStringLiteral("TOLVA_MEDIA_CACHE"), m_media.path());
        qputenv("TOLVA_MEDIA_CACHE", m_media.path().toUtf8());
        ASSERT_TRUE(StartX());
    }
    void TearDown() override { Stop(); }
    // Logged in, both cameras searched for the record day, the rows drawn and window 1
    // playing the noon file.
    void SearchAndPlayNoon(bool deviceRecords = false)
    {
        QImage& img = m_img;
        ASSERT_TRUE(Sim().startDefault({"--records-daily"}));
        ASSERT_TRUE(StartPage()) << Output().toStdString();
        Line(QStringLiteral("call UiMainCall(1, \"\")"));
        ASSERT_TRUE(WaitOutput(QStringLiteral("return UiMainCall"), 30000));
        ASSERT_TRUE(Sync());
        for (const char* department : {"Tolva Demo Group", "Headquarters", "Lobby and Entrances"}) {
            Line(QStringLiteral("dblclick-item %1").arg(QLatin1String(department)));
            ASSERT_TRUE(Sync());
        }
        Line(QStringLiteral("dblclick-item HQ Roof Encoder"));
        ASSERT_TRUE(Sync());
        // The departments open as their members arrive, moving the rows below them: both cameras
        // are in the tree before either is clicked.
        QElapsedTimer loading;
        loading.start();
        while (LocateItem(QStringLiteral("Main Entrance"), 0).isNull() && loading.elapsed() < 30000)
            QThread::msleep(300);
        QThread::msleep(500);
        // A real click on each camera's check box, at the left of its row.
        for (const char* camera : {"Roof North", "Main Entrance"}) {
            const QRect r = LocateItem(QLatin1String(camera), 0);
            ASSERT_FALSE(r.isNull()) << camera << Output().toStdString();
            ASSERT_TRUE(Click(r.left() + 8, r.center().y()));
            ASSERT_TRUE(Sync());
        }
        // The panel keeps the source of the last search in the local settings: it is chosen
        // every time.
        const QRect source = LocateButton(deviceRecords ? QStringLiteral("Device") : QStringLiteral("Centre"), 0);
        ASSERT_FALSE(source.isNull());
        ASSERT_TRUE(Click(source.left() + 6, source.center().y()));
        ASSERT_TRUE(Sync());
        Shot(QStringLiteral("playback_checked.png"));
        const QRect search = LocateButton(QStringLiteral("widget_12/m_btnSearch"), 0);
        ASSERT_FALSE(search.isNull());
        ASSERT_TRUE(Click(search.center().x(), search.center().y()));
        // Both rows show the simulator's three recordings of the day: timed (green) at 08-10
        // and 12-14, alarm (red) at 18-20.
        QElapsedTimer shown;
        shown.start();
        do {
            QThread::msleep(500);
            img = Shot(QStringLiteral("playback.png"));
        } while (Near(img, Band(1, 13.0), kGreen) == 0 && shown.elapsed() < 30000);
        for (int row : {0, 1}) {
            EXPECT_GT(Near(img, Band(row, 9.0), kGreen), 3) << row;
            EXPECT_GT(Near(img, Band(row, 13.0), kGreen), 3) << row;
            EXPECT_GT(Near(img, Band(row, 19.0), kRed), 3) << row;
            EXPECT_EQ(0, Near(img, Band(row, 11.0), kGreen)) << row;
            EXPECT_EQ(0, Near(img, Band(row, 11.0), kRed)) << row;
        }
        // The panel lists the checked cameras in tree order.
        ASSERT_TRUE(WaitLog(QStringLiteral("Window 1 Channel: Main Entrance"), 1000));
        ASSERT_TRUE(WaitLog(QStringLiteral("Window 2 Channel: Roof North"), 1000));

        // The filter window without "Alarm Record" takes the alarm range off both rows.
        const QRect filter = LocateButton(QStringLiteral("m_btnAlarmType"), 0);
        ASSERT_FALSE(filter.isNull());
        ASSERT_TRUE(Click(filter.center().x(), filter.center().y()));
        ASSERT_TRUE(Sync());
        QRect alarmBox;
        shown.restart();
        while ((alarmBox = LocateButton(QStringLiteral("Alarm Record"), 0)).isNull() && shown.elapsed() < 10000)
            QThread::msleep(300);
        Shot(QStringLiteral("playback_filter.png"));
        ASSERT_FALSE(alarmBox.isNull());
        ASSERT_TRUE(Click(alarmBox.left() + 6, alarmBox.center().y()));
        ASSERT_TRUE(Sync());
        const QRect filterOk = LocateButton(QStringLiteral("OK"), 0);
        ASSERT_FALSE(filterOk.isNull());
        ASSERT_TRUE(Click(filterOk.center().x(), filterOk.center().y()));
        ASSERT_TRUE(Sync());
        shown.restart();
        do {
            QThread::msleep(500);
            img = Shot(QStringLiteral("playback_filtered.png"));
        } while (Near(img, Band(0, 19.0), kRed) > 0 && shown.elapsed() < 10000);
        for (int row : {0, 1}) {
            EXPECT_EQ(0, Near(img, Band(row, 19.0), kRed)) << row;
            EXPECT_GT(Near(img, Band(row, 13.0), kGreen), 3) << row;
        }

        // 11:00 lies between two recordings.
        ASSERT_TRUE(Click(XOfHour(11.0), RowY(0), 1, 2));
        ASSERT_TRUE(WaitLog(QStringLiteral("notice: No record at this time"), 10000));

        // 12:30 plays the noon file: lime on the left of window 1, white on the right. A click
        // while the notice opens may be lost: the double click is given again then.
        auto playing = [&] { return Near(img, left, kLime, 90) > 50 && Near(img, right, kWhite, 90) > 50; };
        for (int attempt = 0; attempt < 3 && !playing(); ++attempt) {
            QThread::msleep(1000);
            ASSERT_TRUE(Click(XOfHour(12.5), RowY(0), 1, 2));
            shown.restart();
            do {
                QThread::msleep(500);
                img = Shot(QStringLiteral("playback_noon.png"));
            } while (!playing() && shown.elapsed() < 20000);
        }
        EXPECT_GT(Near(img, left, kLime, 90), 50);
        EXPECT_GT(Near(img, right, kWhite, 90), 50);
        EXPECT_EQ(0, Near(img, left, kRed, 90));
    }

    // A window to the TV wall: its menu's "Send To TV Wall" (the sixth entry), then the
    // decoder channel in the picker.
    void SendToWallOutput1(int x, int y)
    {
        QElapsedTimer shown;
        ASSERT_TRUE(Click(x, y, 3));
        ASSERT_TRUE(Sync());
        for (int i = 0; i < 6; ++i)
            ASSERT_TRUE(RunTool(QStringLiteral("xdotool"), {"key", "Down"}));
        ASSERT_TRUE(RunTool(QStringLiteral("xdotool"), {"key", "Return"}));
        ASSERT_TRUE(Sync());
        QThread::msleep(1000);
        // Its tree arrives with the top row open; the second row opens by double click where
        // the picker draws it (the query panel holds the same departments).
        ASSERT_TRUE(Click(718, 287, 1, 2));
        ASSERT_TRUE(Sync());
        QRect decoder;
        shown.restart();
        while ((decoder = LocateItem(QStringLiteral("HQ Video Wall Decoder"), 0)).isNull() && shown.elapsed() < 20000)
            QThread::msleep(300);
        Shot(QStringLiteral("playback_picker.png"));
        ASSERT_FALSE(decoder.isNull());
        ASSERT_TRUE(Click(decoder.center().x(), decoder.center().y(), 1, 2));
        ASSERT_TRUE(Sync());
        QRect output;
        shown.restart();
        while ((output = LocateItem(QStringLiteral("Wall Output 1"), 0)).isNull() && shown.elapsed() < 20000)
            QThread::msleep(300);
        ASSERT_FALSE(output.isNull());
        ASSERT_TRUE(Click(output.center().x(), output.center().y()));
        ASSERT_TRUE(Sync());
        const QRect okButton = LocateButton(QStringLiteral("OK"), 0);
        ASSERT_FALSE(okButton.isNull());
        ASSERT_TRUE(Click(okButton.center().x(), okButton.center().y()));
        ASSERT_TRUE(Sync());
    }

    // Where window 1 shows the left and the right half of its picture.
    const QRect left{230, 120, 120, 100}, right{480, 120, 120, 100};
    QImage m_img;
    QTemporaryDir m_media;
};

TEST_F(TimePlaybackPage, SearchTwoCamerasAndPlayTheNoonFile)
{
    SearchAndPlayNoon();
    if (HasFatalFailure())
        return;
    QImage& img = m_img;
    QElapsedTimer shown;

    // Sync from window 1: window 2 has a record at the same time and starts on that clock.
    const QRect sync = LocateButton(QStringLiteral("syncButton"), 0);
    ASSERT_FALSE(sync.isNull());
    ASSERT_TRUE(Click(sync.center().x(), sync.center().y()));
    const QRect left2 = left.translated(535, 0), right2 = right.translated(535, 0);
    shown.restart();
    do {
        QThread::msleep(500);
        img = Shot(QStringLiteral("playback_sync.png"));
    } while ((Near(img, left2, kLime, 90) < 50 || Near(img, right2, kWhite, 90) < 50) && shown.elapsed() < 30000);
    EXPECT_GT(Near(img, left2, kLime, 90), 50);
    EXPECT_GT(Near(img, right2, kWhite, 90), 50);
    EXPECT_GT(Near(img, left, kLime, 90), 50);

    // Both windows at 1/16 speed, so that their short recordings outlast the TV-wall steps.
    const QRect speed = LocateButton(QStringLiteral("speedSlider"), 0);
    ASSERT_FALSE(speed.isNull());
    ASSERT_TRUE(Click(speed.left() + 3, speed.center().y()));
    ASSERT_TRUE(RunTool(QStringLiteral("xdotool"), {"key", "Home"}));
    ASSERT_TRUE(RunTool(QStringLiteral("xdotool"), {"mousemove", "400", "60"}));
    ASSERT_TRUE(Sync());

    // Window 1 to the TV wall; the decoder listens on its forward port.
    // The port is fixed (9501 + the channel's index): a run beside this one may hold it a while.
    std::unique_ptr<comptest::TcpSink> sink;
    for (shown.restart(); shown.elapsed() < 60000; QThread::msleep(500)) {
        sink.reset(new comptest::TcpSink(9502));
        if (sink->Port() == 9502)
            break;
    }
    comptest::TcpSink& decoderPort = *sink;
    ASSERT_EQ(decoderPort.Port(), 9502);
    SendToWallOutput1(400, 200);
    if (HasFatalFailure())
        return;
    // The grid sends the window's stream to the decoder's port 9501 + channel index.
    EXPECT_TRUE(WaitLog(QStringLiteral("window 0 on decoder 1000003 channel 1000003$2$0$1 (127.0.0.1:9502)"), 20000));
    shown.restart();
    while (decoderPort.Received().empty() && shown.elapsed() < 10000)
        QThread::msleep(200);
    EXPECT_FALSE(decoderPort.Received().empty()) << "the window's stream reaches the decoder";
    // The decoder is told the port and the window's speed through the central server.
    std::string ports;
    shown.restart();
    while ((ports = Sim().command("tvwall play-ports")).rfind("ok tvwall play-ports count=0", 0) == 0 &&
           shown.elapsed() < 10000)
        QThread::msleep(200);
    EXPECT_EQ("ok tvwall play-ports count=1 last=1000003:9502:0.0625", ports);
    img = Shot(QStringLiteral("playback_tvwall.png"));
    EXPECT_GT(Near(img, left, kLime, 90), 50);
    EXPECT_GT(Near(img, left2, kLime, 90), 50);

    // Window 2 to the same decoder channel: refused while window 1 is shown there.
    SendToWallOutput1(400 + 535, 200);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(WaitLog(QStringLiteral("window 1 not sent: decoder channel 1000003$2$0$1 shows window 0"), 20000));
    EXPECT_FALSE(WaitLog(QStringLiteral("window 1 on decoder"), 1000));
    EXPECT_FALSE(WaitLog(QStringLiteral("notice: Matrix playback stop"), 100));
    const QRect boxOk = LocateButton(QStringLiteral("m_btnOk"), 0);
    Shot(QStringLiteral("playback_tvwall_busy.png"));
    ASSERT_FALSE(boxOk.isNull());
    ASSERT_TRUE(Click(boxOk.center().x(), boxOk.center().y()));
    ASSERT_TRUE(Sync());

    // Main Entrance's device goes offline: both windows play centre recordings and go on.
    ASSERT_EQ(0u, Sim().command("notify fun 76 1000004 x 0 2").rfind("ok", 0));
    EXPECT_TRUE(WaitLog(QStringLiteral("device 1000004 offline: 0 device-record windows stopped"), 20000));
    QThread::msleep(1500);
    img = Shot(QStringLiteral("playback_device_offline.png"));
    EXPECT_GT(Near(img, left, kLime, 90), 50);
    EXPECT_GT(Near(img, left2, kLime, 90), 50);

    // The central server drops the console: the module stops its windows and waits for the
    // next login, which the console makes on its own.
    ASSERT_EQ(0u, Sim().command("kick").rfind("ok kick", 0));
    ASSERT_TRUE(WaitLog(QStringLiteral("central server lost: windows stopped, module disabled"), 30000));
    img = Shot(QStringLiteral("playback_offline.png"));
    EXPECT_EQ(0, Near(img, left, kLime, 90));
    ASSERT_TRUE(WaitLog(QStringLiteral("logged in again: module enabled"), 90000));
}

TEST_F(TimePlaybackPage, PauseStepSpeedReverseAndSyncOnBothWindows)
{
    SearchAndPlayNoon();
    if (HasFatalFailure())
        return;
    // A checked bar button is drawn blue; the pointer rests on window 1 between clicks, off
    // the bar, where the window shows its title buttons.
    const QRgb kChecked = qRgb(0x3b, 0x82, 0xc4);
    auto press = [&](const char* name) {
        const QRect r = LocateButton(QLatin1String(name), 0);
        EXPECT_FALSE(r.isNull()) << name;
        EXPECT_TRUE(Click(r.center().x(), r.center().y()));
        EXPECT_TRUE(RunTool(QStringLiteral("xdotool"), {"mousemove", "400", "60"}));
        EXPECT_TRUE(Sync());
        return r;
    };
    // True once the button is drawn checked (or not, as asked); a screenshot that cannot be
    // taken fails.
    auto becomes = [&](const QRect& r, bool want, const QString& shot) {
        const QImage img =
            ShotUntil([&](const QImage& i) { return (Near(i, r.adjusted(3, 3, -3, -3), kChecked, 30) > 10) == want; },
                      10000, shot);
        EXPECT_FALSE(img.isNull()) << shot.toStdString();
        return !img.isNull() && (Near(img, r.adjusted(3, 3, -3, -3), kChecked, 30) > 10) == want;
    };
    const QRect play = LocateButton(QStringLiteral("playButton"), 0);
    ASSERT_FALSE(play.isNull());
    EXPECT_TRUE(becomes(play, true, QStringLiteral("playback_playing.png")));

    // Pause, a frame step and play again on window 1.
    press("playButton");
    EXPECT_TRUE(becomes(play, false, QStringLiteral("playback_paused.png")));
    press("oneAheadButton");
    EXPECT_TRUE(becomes(play, false, QStringLiteral("playback_step.png")));
    press("playButton");
    EXPECT_TRUE(becomes(play, true, QStringLiteral("playback_resumed.png")));

    // Speeds: two steps up the slider from the keyboard (4x), and two down again (1x), read
    // from the speed label beside the slider.
    const QRect slider = LocateButton(QStringLiteral("speedSlider"), 0);
    ASSERT_FALSE(slider.isNull());
    auto speedBecomes = [&](const QString& want) {
        QElapsedTimer waited;
        waited.start();
        QString text;
        while ((text = LabelText(QStringLiteral("speedLabel"))) != want && waited.elapsed() < 10000)
            QThread::msleep(100);
        EXPECT_EQ(want.toStdString(), text.toStdString());
    };
    ASSERT_FALSE(LabelText(QStringLiteral("speedLabel")).isEmpty());
    // The handle stands in the middle (speed 5 of 1 to 9): a click on it only gives the focus.
    ASSERT_TRUE(Click(slider.center().x(), slider.center().y()));
    ASSERT_TRUE(RunTool(QStringLiteral("xdotool"), {"key", "Right", "Right"}));
    ASSERT_TRUE(RunTool(QStringLiteral("xdotool"), {"mousemove", "400", "60"}));
    ASSERT_TRUE(Sync());
    speedBecomes(QStringLiteral("4x"));
    Shot(QStringLiteral("playback_speed2.png"));
    ASSERT_TRUE(Click(slider.center().x() + 2 * slider.width() / 8, slider.center().y()));
    ASSERT_TRUE(RunTool(QStringLiteral("xdotool"), {"key", "Left", "Left"}));
    ASSERT_TRUE(RunTool(QStringLiteral("xdotool"), {"mousemove", "400", "60"}));
    ASSERT_TRUE(Sync());
    speedBecomes(QStringLiteral("1x"));
    Shot(QStringLiteral("playback_speed3.png"));

    // Reverse plays window 1 backwards from where it is; the reverse button shows it.
    const QRect back = press("backButton");
    EXPECT_TRUE(becomes(back, true, QStringLiteral("playback_reverse.png")));
    EXPECT_TRUE(becomes(play, true, QStringLiteral("playback_reverse.png")));
    press("backButton");
    EXPECT_TRUE(becomes(back, false, QStringLiteral("playback_forward.png")));
    // Forward again from the noon file.
    ASSERT_TRUE(Click(XOfHour(12.5), RowY(0), 1, 2));
    QElapsedTimer shown;
    shown.start();
    QImage img;
    do {
        QThread::msleep(500);
        img = Shot(QStringLiteral("playback_again.png"));
    } while (Near(img, left, kLime, 90) < 50 && shown.elapsed() < 20000);
    ASSERT_GT(Near(img, left, kLime, 90), 50);

    // Title button 3 tags window 1 where it plays: the dialog's OK sends the tag, the
    // simulator keeps it under an id of its own.
    press("btnTag");
    const QRect ok = LocateButton(QStringLiteral("okBtn"), 0);
    ASSERT_FALSE(ok.isNull());
    Shot(QStringLiteral("playback_tag.png"));
    ASSERT_TRUE(Click(ok.center().x(), ok.center().y()));
    EXPECT_TRUE(WaitLog(QStringLiteral("notice: Tagged"), 20000));
    const std::string tags = Sim().command("tags");
    EXPECT_EQ(0u, tags.rfind("ok tags count=1 201:", 0)) << tags;
    QThread::msleep(1000);
    img = Shot(QStringLiteral("playback_tagged.png"));
    EXPECT_GT(Near(img, left, kLime, 90), 50); // playing again

    // A lock from 08:10 to 08:20 on the first row through its menu (third and fourth
    // entries), with a reason; the simulator receives the request's parameters.
    auto rowMenu = [&](double hour, int downs) {
        EXPECT_TRUE(Click(XOfHour(hour), RowY(0), 3));
        EXPECT_TRUE(Sync());
        QThread::msleep(300);
        for (int i = 0; i < downs; ++i)
            EXPECT_TRUE(RunTool(QStringLiteral("xdotool"), {"key", "Down"}));
        EXPECT_TRUE(RunTool(QStringLiteral("xdotool"), {"key", "Return"}));
        EXPECT_TRUE(Sync());
    };
    auto lock = [&](const char* reason) {
        rowMenu(8.0 + 10 / 60.0, 3);
        rowMenu(8.0 + 20 / 60.0, 4);
        QRect lockButton;
        QElapsedTimer asked;
        asked.start();
        while ((lockButton = LocateButton(QStringLiteral("m_btnLock"), 0)).isNull() && asked.elapsed() < 10000)
            QThread::msleep(300);
        EXPECT_FALSE(lockButton.isNull());
        const QRect reasonEdit = lockButton.translated(0, -60);
        EXPECT_TRUE(Click(reasonEdit.center().x() + 60, reasonEdit.center().y()));
        EXPECT_TRUE(RunTool(QStringLiteral("xdotool"), {"type", reason}));
        Shot(QStringLiteral("playback_lock.png"));
        EXPECT_TRUE(Click(lockButton.center().x(), lockButton.center().y()));
        EXPECT_TRUE(Sync());
    };
    // Cut positions on the first row: a stop at the start's own time is refused, a later
    // one opens the download dialog with the range.
    rowMenu(8.0 + 10 / 60.0, 1);
    rowMenu(8.0 + 10 / 60.0, 2);
    EXPECT_TRUE(WaitLog(QStringLiteral("notice: The end time must be after the begin time."), 10000));
    EXPECT_FALSE(WaitLog(QStringLiteral("download of window 0 from"), 500));
    rowMenu(8.0 + 20 / 60.0, 2);
    ASSERT_TRUE(WaitLog(QStringLiteral("download of window 0 from"), 10000));
    const QRegularExpression cut(
        QStringLiteral("download of window 0 from \\d{4}-\\d\\d-\\d\\d 08:(09|1[01]):\\d\\d to "
                       "\\d{4}-\\d\\d-\\d\\d 08:(19|2[01]):\\d\\d"));
    EXPECT_TRUE(cut.match(LogSince()).hasMatch());
    const QRect closeDownload = LocateButton(QStringLiteral("m_btnClose"), 0);
    Shot(QStringLiteral("playback_cut_download.png"));
    ASSERT_FALSE(closeDownload.isNull());
    ASSERT_TRUE(Click(closeDownload.center().x(), closeDownload.center().y()));
    ASSERT_TRUE(Sync());

    lock("kept");
    EXPECT_TRUE(WaitLog(QStringLiteral("notice: Record locked"), 20000));
    const std::string locks = Sim().command("locks");
    // The parameters as the simulator writes them back (keys in order), times to the
    // minute a click can pick.
    const QRegularExpression lockJson(QStringLiteral(
        "^ok locks requests=1 count=1 last="
        "\\{\"ClientIp\":\"[0-9.]*\",\"OperationTime\":\"\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\","
        "\"OperationType\":1,\"Reason\":\"kept\",\"RecordFileList\":\\[\\{"
        "\"BeginTime\":\"\\d{4}-\\d\\d-\\d\\d 08:(09|1[01]):\\d\\d\",\"ChannelId\":\"1000004\\$1\\$0\\$1\","
        "\"EndTime\":\"\\d{4}-\\d\\d-\\d\\d 08:(19|2[01]):\\d\\d\",\"FileName\":\"\"\\}\\],"
        "\"RecordSource\":3,\"UserId\":\\d+\\}$"));
    EXPECT_TRUE(lockJson.match(QString::fromStdString(locks)).hasMatch()) << locks;
    Shot(QStringLiteral("playback_locked.png"));
    // Unanswered, the second lock gives up after ten ticks of the lock timer.
    ASSERT_EQ(0u, Sim().command("locks hold on").rfind("ok locks hold on", 0));
    lock("again");
    EXPECT_TRUE(WaitLog(QStringLiteral("notice: Record lock timed out"), 40000));
    ASSERT_EQ(0u, Sim().command("locks hold off").rfind("ok locks hold off", 0));
    ASSERT_TRUE(Click(XOfHour(12.5), RowY(0), 1, 2));
    shown.restart();
    do {
        QThread::msleep(500);
        img = Shot(QStringLiteral("playback_before_sync.png"));
    } while (Near(img, left, kLime, 90) < 50 && shown.elapsed() < 20000);
    ASSERT_GT(Near(img, left, kLime, 90), 50);

    // Sync: window 2 starts on the same clock; pause acts on both (window 2 in focus shows
    // it), reverse is refused, stop clears both.
    const QRect sync = press("syncButton");
    const QRect left2 = left.translated(535, 0);
    shown.restart();
    do {
        QThread::msleep(500);
        img = Shot(QStringLiteral("playback_sync_both.png"));
    } while (Near(img, left2, kLime, 90) < 50 && shown.elapsed() < 30000);
    ASSERT_GT(Near(img, left2, kLime, 90), 50);
    EXPECT_TRUE(becomes(sync, true, QStringLiteral("playback_sync_on.png")));
    press("playButton");
    ASSERT_TRUE(Click(left2.center().x(), left2.center().y()));
    ASSERT_TRUE(RunTool(QStringLiteral("xdotool"), {"mousemove", "400", "60"}));
    ASSERT_TRUE(Sync());
    EXPECT_TRUE(becomes(play, false, QStringLiteral("playback_sync_paused.png")));
    press("playButton");
    EXPECT_TRUE(becomes(play, true, QStringLiteral("playback_sync_resumed.png")));
    ASSERT_TRUE(Click(left.center().x(), left.center().y()));
    ASSERT_TRUE(Sync());
    press("btnReverse");
    EXPECT_TRUE(WaitLog(QStringLiteral("OnBackBtnClicked m_bMultiPlay==true!!!"), 10000));
    press("stopButton");
    shown.restart();
    do {
        QThread::msleep(500);
        img = Shot(QStringLiteral("playback_sync_stopped.png"));
    } while ((Near(img, left, kLime, 90) > 0 || Near(img, left2, kLime, 90) > 0) && shown.elapsed() < 20000);
    EXPECT_EQ(0, Near(img, left, kLime, 90));
    EXPECT_EQ(0, Near(img, left2, kLime, 90));

    // Both play again; the simulator removes Main Entrance's device from the organisation:
    // window 1 stops and its row empties, window 2 goes on.
    for (int row : {0, 1}) {
        ASSERT_TRUE(Click(XOfHour(12.5), RowY(row), 1, 2));
        ASSERT_TRUE(Sync());
        QThread::msleep(1000);
    }
    shown.restart();
    do {
        QThread::msleep(500);
        img = Shot(QStringLiteral("playback_both_again.png"));
    } while ((Near(img, left, kLime, 90) < 50 || Near(img, left2, kLime, 90) < 50) && shown.elapsed() < 30000);
    ASSERT_GT(Near(img, left, kLime, 90), 50);
    ASSERT_GT(Near(img, left2, kLime, 90), 50);
    ASSERT_EQ(0u, Sim().command("notify org-change 3 1000004$001001001").rfind("ok", 0));
    shown.restart();
    do {
        QThread::msleep(500);
        img = Shot(QStringLiteral("playback_removed.png"));
    } while (Near(img, left, kLime, 90) > 0 && shown.elapsed() < 20000);
    EXPECT_EQ(0, Near(img, left, kLime, 90));
    EXPECT_EQ(0, Near(img, Band(0, 9.0), kGreen));
    EXPECT_GT(Near(img, left2, kLime, 90), 50);
    EXPECT_GT(Near(img, Band(1, 9.0), kGreen), 3);

    // Title button 1 of window 2 takes a snapshot through the snapshot manager. The title bar
    // follows the pointer into window 2 once the page has taken the move, which may come after
    // the page's answer to Sync: until then the bar still stands on window 1.
    ASSERT_TRUE(RunTool(QStringLiteral("xdotool"), {"mousemove", "935", "60"}));
    ASSERT_TRUE(Sync());
    QRect snap;
    shown.restart();
    while (((snap = LocateButton(QStringLiteral("btnSnap"), 0)).isNull() || snap.left() < left2.left()) &&
           shown.elapsed() < 10000)
        QThread::msleep(200);
    ASSERT_FALSE(snap.isNull());
    ASSERT_GE(snap.left(), left2.left()) << "the title bar stays on window 1";
    ASSERT_TRUE(Click(snap.center().x(), snap.center().y()));
    ASSERT_TRUE(WaitLog(QStringLiteral("window 1 snapshot: "), 10000));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("window 1 snapshot: \\d+")).match(LogSince()).hasMatch());
    // The snapshot dialog shows the picture over window 1, which plays nothing.
    shown.restart();
    do {
        QThread::msleep(500);
        img = Shot(QStringLiteral("playback_snapshot.png"));
    } while (Near(img, QRect(450, 250, 150, 150), kLime, 90) < 50 && shown.elapsed() < 10000);
    EXPECT_GT(Near(img, QRect(450, 250, 150, 150), kLime, 90), 50);
    const QRect cancel = LocateButton(QStringLiteral("m_btnCancel"), 0);
    ASSERT_FALSE(cancel.isNull());
    ASSERT_TRUE(Click(cancel.center().x(), cancel.center().y()));
    ASSERT_TRUE(Sync());
}

TEST_F(TimePlaybackPage, DeviceRecordWindowsStopWhenTheirDeviceGoesOffline)
{
    SearchAndPlayNoon(true);
    if (HasFatalFailure())
        return;
    // Window 2 plays Roof North's device recording at 1/16 speed, window 1 Main Entrance's again.
    const QRect left2 = left.translated(535, 0);
    ASSERT_TRUE(Click(XOfHour(12.5), RowY(1), 1, 2));
    QElapsedTimer shown;
    shown.start();
    QImage img;
    do {
        QThread::msleep(300);
        img = Shot(QStringLiteral("playback_device_two.png"));
    } while (Near(img, left2, kLime, 90) < 50 && shown.elapsed() < 20000);
    ASSERT_GT(Near(img, left2, kLime, 90), 50);
    const QRect speed = LocateButton(QStringLiteral("speedSlider"), 0);
    ASSERT_FALSE(speed.isNull());
    ASSERT_TRUE(Click(speed.left() + 3, speed.center().y()));
    ASSERT_TRUE(RunTool(QStringLiteral("xdotool"), {"key", "Home"}));
    ASSERT_TRUE(Click(XOfHour(12.5), RowY(0), 1, 2));
    shown.restart();
    do {
        QThread::msleep(200);
        img = Shot(QStringLiteral("playback_device_both.png"));
    } while (Near(img, left, kLime, 90) < 50 && shown.elapsed() < 20000);
    ASSERT_GT(Near(img, left, kLime, 90), 50);

    // Main Entrance's device goes offline: its window stops and says so, Roof North's goes on.
    ASSERT_EQ(0u, Sim().command("notify fun 76 1000004 x 0 2").rfind("ok", 0));
    EXPECT_TRUE(WaitLog(QStringLiteral("device 1000004 offline: 1 device-record windows stopped"), 20000));
    img = ShotUntil([&](const QImage& i) { return Near(i, left, kLime, 90) == 0; }, 10000,
                    QStringLiteral("playback_device_offline_stopped.png"));
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(0, Near(img, left, kLime, 90));
    EXPECT_GT(Near(img, left2, kLime, 90), 50);
}

// The media server dies under a playing window: the window stops at once, says the
// stream was lost and opens it again by itself; it plays again once the server is back.
TEST_F(TimePlaybackPage, ALostStreamIsToldAndOpenedAgain)
{
    SearchAndPlayNoon();
    if (HasFatalFailure())
        return;
    ASSERT_EQ(0u, Sim().command("media kill").rfind("ok media kill", 0));
    EXPECT_TRUE(WaitLog(QStringLiteral("notice: Video disconnected"), 15000));
    EXPECT_TRUE(WaitLog(QStringLiteral("window 0: the stream of 1000004$1$0$1 was lost, reconnecting"), 1000));
    // Stopped: the last picture does not stay.
    EXPECT_FALSE(ShotUntil([&](const QImage& i) { return Near(i, left, kLime, 90) == 0; }, 5000,
                           QStringLiteral("playback_lost.png"))
                     .isNull());
    // The first attempt restarts the media side: the picture comes back.
    EXPECT_TRUE(WaitLog(QStringLiteral("window 0: reconnect attempt 1 of 1000004$1$0$1"), 10000));
    QImage img = ShotUntil([&](const QImage& i) { return Near(i, left, kLime, 90) > 50; }, 40000,
                           QStringLiteral("playback_lost_again.png"));
    ASSERT_FALSE(img.isNull());
    EXPECT_GT(Near(img, left, kLime, 90), 50);
    EXPECT_TRUE(WaitLog(QStringLiteral("window 0 plays again after 1 attempts"), 10000));
}

TEST_F(TimePlaybackPage, ARemovedChannelStopsItsWindow)
{
    SearchAndPlayNoon();
    if (HasFatalFailure())
        return;
    // Window 1 at 1/16 speed plays on; window 2 plays Roof North.
    const QRect speed = LocateButton(QStringLiteral("speedSlider"), 0);
    ASSERT_FALSE(speed.isNull());
    ASSERT_TRUE(Click(speed.left() + 3, speed.center().y()));
    ASSERT_TRUE(RunTool(QStringLiteral("xdotool"), {"key", "Home"}));
    const QRect left2 = left.translated(535, 0);
    ASSERT_TRUE(Click(XOfHour(12.5), RowY(1), 1, 2));
    QElapsedTimer shown;
    shown.start();
    QImage img;
    do {
        QThread::msleep(300);
        img = Shot(QStringLiteral("playback_channel_two.png"));
    } while (Near(img, left2, kLime, 90) < 50 && shown.elapsed() < 20000);
    ASSERT_GT(Near(img, left2, kLime, 90), 50);

    // Roof North leaves its encoder.
    ASSERT_EQ(0u, Sim().command("org remove-channel 1000001$1$0$1").rfind("ok org remove-channel", 0));
    // A full reload first (the console's model keeps channels it knew otherwise), then the
    // rights change on which the module checks its windows' channels.
    const QString parsed = QStringLiteral("end zqo prase");
    const int parsedBefore = LogSince().count(parsed);
    ASSERT_EQ(0u, Sim().command("notify org-change 14 001").rfind("ok org-change sent=1", 0));
    shown.restart();
    while (LogSince().count(parsed) == parsedBefore && shown.elapsed() < 20000)
        QThread::msleep(200);
    ASSERT_GT(LogSince().count(parsed), parsedBefore);
    ASSERT_EQ(0u, Sim().command("notify org-change 7").rfind("ok org-change sent=1", 0));
    EXPECT_TRUE(WaitLog(QStringLiteral("channel 1000001$1$0$1 removed: window 1 stopped"), 20000));
    img =
        ShotUntil([&](const QImage& i) { return Near(i, left2, kLime, 90) == 0 && Near(i, Band(1, 9.0), kGreen) == 0; },
                  10000, QStringLiteral("playback_channel_removed.png"));
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(0, Near(img, left2, kLime, 90));
    EXPECT_EQ(0, Near(img, Band(1, 9.0), kGreen));
    EXPECT_GT(Near(img, left, kLime, 90), 50);
    EXPECT_GT(Near(img, Band(0, 9.0), kGreen), 3);
}

// An organisation in which the operator may not play Roof East back: the window says so.
TEST_F(TimePlaybackPage, AChannelWithoutThePlaybackRightIsNotPlayed)
{
    QFile demo(QString::fromStdString(simtest::demoOrg()));
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    QByteArray org = demo.readAll();
    const QByteArray roofEast = "<Channel id=\"1000001$1$0$2\"";
    const int at = org.indexOf(roofEast);
    ASSERT_GE(at, 0);
    const int rights = org.indexOf("rights=\"1111111111111111\"", at);
    ASSERT_GT(rights, at);
    ASSERT_LT(rights, org.indexOf("/>", at));
    org.replace(rights, 25, "rights=\"1111111111111101\""); // the right of value 2, playback, taken
    const QString copy = m_media.path() + QStringLiteral("/org_no_playback.xml");
    QFile out(copy);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(org), org.size());
    out.close();
    ASSERT_TRUE(
        Sim().start({"--org", copy.toStdString(), "--user", "admin", "--password", "s3cret", "--records-daily"}) &&
        Sim().waitListening());
    ASSERT_TRUE(StartPage()) << Output().toStdString();
    Line(QStringLiteral("call UiMainCall(1, \"\")"));
    ASSERT_TRUE(WaitOutput(QStringLiteral("return UiMainCall"), 30000));
    ASSERT_TRUE(Sync());
    const QRect centre = LocateButton(QStringLiteral("Centre"), 0);
    ASSERT_FALSE(centre.isNull());
    ASSERT_TRUE(Click(centre.left() + 6, centre.center().y()));
    Line(QStringLiteral("dblclick-item Tolva Demo Group"));
    ASSERT_TRUE(Sync());
    Line(QStringLiteral("dblclick-item HQ Roof Encoder"));
    ASSERT_TRUE(Sync());
    QRect camera;
    QElapsedTimer shown;
    shown.start();
    while ((camera = LocateItem(QStringLiteral("Roof East"), 0)).isNull() && shown.elapsed() < 30000)
        QThread::msleep(300);
    ASSERT_FALSE(camera.isNull()) << Output().toStdString();
    QThread::msleep(500);
    camera = LocateItem(QStringLiteral("Roof East"), 0);
    ASSERT_TRUE(Click(camera.left() + 8, camera.center().y()));
    ASSERT_TRUE(Sync());
    const QRect search = LocateButton(QStringLiteral("widget_12/m_btnSearch"), 0);
    ASSERT_FALSE(search.isNull());
    ASSERT_TRUE(Click(search.center().x(), search.center().y()));
    QImage img;
    // A range at 13:00 (in the colour of its record type).
    const QRgb kBlue = qRgb(0, 0, 255);
    auto ranged = [&] { return Near(img, Band(0, 13.0), kBlue) + Near(img, Band(0, 13.0), kGreen); };
    shown.restart();
    do {
        QThread::msleep(500);
        img = Shot(QStringLiteral("playback_noright_rows.png"));
    } while (ranged() == 0 && shown.elapsed() < 30000);
    ASSERT_GT(ranged(), 3);
    ASSERT_TRUE(Click(XOfHour(12.5), RowY(0), 1, 2));
    EXPECT_TRUE(WaitLog(QStringLiteral("no playback right for 1000001$1$0$2 in window 0"), 20000));
    QThread::msleep(1500);
    img = Shot(QStringLiteral("playback_noright.png"));
    EXPECT_EQ(0, Near(img, left, kLime, 90));
    EXPECT_EQ(0, Near(img, left, kRed, 90));
    EXPECT_FALSE(WaitLog(QStringLiteral("cameraId[1000001$1$0$2]"), 100)) << "no stream asked for";
}

// The bar's full-screen button: the grid covers the screen, the bar and the rows float below
// it with a strip on screen, come up under the mouse and go down in a window; the button
// on the panel brings everything back.
TEST_F(TimePlaybackPage, FullScreenFloatsTheBarAndComesBack)
{
    ASSERT_TRUE(Sim().startDefault({}));
    ASSERT_TRUE(StartPage()) << Output().toStdString();
    Line(QStringLiteral("call UiMainCall(1, \"\")"));
    ASSERT_TRUE(WaitOutput(QStringLiteral("return UiMainCall"), 30000));
    ASSERT_TRUE(Sync());
    const QRgb kBlack = qRgb(0, 0, 0), kBar = qRgb(0x1e, 0x24, 0x2e);
    // The menu column and the query panel, the strip at the bottom edge, the bar's place when up.
    const QRect menu(10, 10, 130, 400), panel(1300, 100, 130, 300), strip(0, 856, 1440, 3), up(10, 730, 700, 20);
    auto all = [](const QRect& r) { return ((r.width() + 1) / 2) * ((r.height() + 1) / 2); };
    QImage img = Shot(QStringLiteral("playback_window.png"));
    ASSERT_LT(Near(img, menu, kBlack, 20), all(menu) / 2);
    ASSERT_LT(Near(img, panel, kBlack, 20), all(panel) / 2);

    QRect button = LocateButton(QStringLiteral("fullScreenButton"));
    ASSERT_FALSE(button.isNull());
    ASSERT_TRUE(Click(button.center().x(), button.center().y()));
    ASSERT_TRUE(RunTool(QStringLiteral("xdotool"), {"mousemove", "700", "300"}));
    QElapsedTimer shown;
    shown.start();
    do {
        QThread::msleep(300);
        img = Shot(QStringLiteral("playback_fullscreen.png"));
    } while (Near(img, menu, kBlack, 20) < all(menu) && shown.elapsed() < 10000);
    EXPECT_EQ(all(menu), Near(img, menu, kBlack, 20)) << "the grid covers the menu";
    EXPECT_EQ(all(panel), Near(img, panel, kBlack, 20)) << "the grid covers the query panel";
    EXPECT_EQ(all(strip), Near(img, strip, kBar, 20)) << "five pixels of the panel show";
    EXPECT_EQ(all(up), Near(img, up, kBlack, 20)) << "the bar is down";

    // The mouse on the strip raises the panel; a play window lowers it again.
    ASSERT_TRUE(RunTool(QStringLiteral("xdotool"), {"mousemove", "700", "858"}));
    ASSERT_TRUE(RunTool(QStringLiteral("xdotool"), {"mousemove", "702", "857"}));
    shown.restart();
    do {
        QThread::msleep(300);
        img = Shot(QStringLiteral("playback_fullscreen_bar.png"));
    } while (Near(img, up, kBar, 20) < all(up) / 2 && shown.elapsed() < 10000);
    EXPECT_GT(Near(img, up, kBar, 20), all(up) / 2) << "the bar is up";
    button = LocateButton(QStringLiteral("fullScreenButton"));
    EXPECT_GT(button.top(), 860 - 190) << "the button rides on the panel";
    ASSERT_TRUE(RunTool(QStringLiteral("xdotool"), {"mousemove", "700", "300"}));
    shown.restart();
    do {
        QThread::msleep(300);
        img = Shot(QStringLiteral("playback_fullscreen_down.png"));
    } while (Near(img, up, kBlack, 20) < all(up) && shown.elapsed() < 10000);
    EXPECT_EQ(all(up), Near(img, up, kBlack, 20)) << "the bar went down";

    // Up again, the button ends full screen: the menu and the panel are back.
    ASSERT_TRUE(RunTool(QStringLiteral("xdotool"), {"mousemove", "700", "858"}));
    ASSERT_TRUE(RunTool(QStringLiteral("xdotool"), {"mousemove", "702", "857"}));
    shown.restart();
    do {
        QThread::msleep(300);
        button = LocateButton(QStringLiteral("fullScreenButton"));
    } while (button.top() > 860 - 10 && shown.elapsed() < 10000);
    ASSERT_LT(button.top(), 860 - 10);
    ASSERT_TRUE(Click(button.center().x(), button.center().y()));
    ASSERT_TRUE(RunTool(QStringLiteral("xdotool"), {"mousemove", "700", "300"}));
    shown.restart();
    do {
        QThread::msleep(300);
        img = Shot(QStringLiteral("playback_fullscreen_left.png"));
    } while (Near(img, menu, kBlack, 20) > all(menu) / 2 && shown.elapsed() < 10000);
    EXPECT_LT(Near(img, menu, kBlack, 20), all(menu) / 2);
    EXPECT_LT(Near(img, panel, kBlack, 20), all(panel) / 2);
    const QRect home = LocateButton(QStringLiteral("fullScreenButton"));
    EXPECT_LT(home.top(), 784) << "the bar is back above the rows";
}

// The operator drags the speed knob of a playing window: from 1/16x (the short recording
// lasts) a third of the way along; the knob stays there while the window plays on.
TEST_F(TimePlaybackPage, DraggingTheSpeedKnobOfAPlayingWindow)
{
    SearchAndPlayNoon();
    if (HasFatalFailure())
        return;
    const QRect slider = LocateButton(QStringLiteral("speedSlider"));
    ASSERT_FALSE(slider.isNull());
    ASSERT_TRUE(Click(slider.left() + 3, slider.center().y()));
    ASSERT_TRUE(RunTool(QStringLiteral("xdotool"), {"key", "Home"}));
    ASSERT_TRUE(RunTool(QStringLiteral("xdotool"), {"mousemove", "400", "60"}));
    ASSERT_TRUE(Sync());
    const QRgb kKnob = qRgb(0xd8, 0xdd, 0xe6);
    const QRect start(slider.left(), slider.top(), 8, slider.height());
    const QRect third(slider.left() + slider.width() * 3 / 8 - 6, slider.top(), 12, slider.height());
    QImage img = Shot(QStringLiteral("playback_knob_before.png"));
    ASSERT_GT(Near(img, start, kKnob, 40), 0) << "the knob at 1/16x";
    const int y = slider.center().y();
    QStringList drag{"mousemove", QString::number(slider.left() + 4), QString::number(y), "mousedown", "1"};
    for (int x = slider.left() + 6; x <= slider.left() + slider.width() * 3 / 8; x += 3)
        drag << "mousemove" << QString::number(x) << QString::number(y);
    drag << "mouseup"
         << "1"
         << "mousemove"
         << "400"
         << "60";
    ASSERT_TRUE(RunTool(QStringLiteral("xdotool"), drag));
    // The knob along once the page has taken the drag; the module's next tick pushes the
    // window's record back into the bar: the knob stays.
    ShotUntil([&](const QImage& i) { return Near(i, third, kKnob, 40) > 0; }, 10000,
              QStringLiteral("playback_knob_after.png"));
    QThread::msleep(1500);
    img = Shot(QStringLiteral("playback_knob_after.png"));
    EXPECT_GT(Near(img, third, kKnob, 40), 0) << "the knob went along";
    EXPECT_EQ(0, Near(img, start, kKnob, 40)) << "the knob left the start";
    EXPECT_GT(Near(img, left, kLime, 90), 50) << "window 1 plays on";
}

} // namespace

TEST_F(TimePlaybackPage, APlayingWindowShowsItsTimeOnTheRowAndStopsAtTheEnd)
{
    SearchAndPlayNoon();
    if (HasFatalFailure())
        return;
    // Where the progress module lies: its filter button stands at (146, 20) of it and the view's
    // later button at (width - 50, 94).
    const QRect filter = LocateButton(QStringLiteral("m_btnAlarmType"), 0);
    const QRect later = LocateButton(QStringLiteral("m_btnTimeBackward"), 0);
    ASSERT_FALSE(filter.isNull());
    ASSERT_FALSE(later.isNull());
    const QPoint module = filter.topLeft() - QPoint(146, 20);
    const int w = later.left() - module.x() + 50;
    const QRect day(module + QPoint((w - 120) / 2 + 60, 2), QSize(150, 20));

    // While it plays: the day the rows show in the middle above them, and the play mark on the
    // first row near 12:30.
    const QRgb kDay = qRgb(85, 94, 131);
    QImage img = ShotUntil([&](const QImage& i) { return MarkNear(i, 12.5) > 0; }, 5000,
                           QStringLiteral("playback_mark.png"));
    ASSERT_FALSE(img.isNull());
    EXPECT_GT(Near(img, day, kDay, 60), 5) << "the day is drawn";
    EXPECT_GT(MarkNear(img, 12.5), 0) << "the play mark";
    EXPECT_EQ(0, MarkNear(img, 9.0)) << "none elsewhere";

    // The recording ends: the picture is gone and the window is blank, as any stopped one.
    const QRect middle(230, 150, 420, 40);
    img = ShotUntil([&](const QImage& i) { return Near(i, left, kLime, 90) == 0; }, 30000,
                    QStringLiteral("playback_ended.png"));
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(0, Near(img, left, kLime, 90)) << "the picture is gone";
    EXPECT_EQ(0, Near(img, middle, kWhite, 200)) << "no text on the window";
    EXPECT_EQ(0, Near(img, right, kWhite, 90));
}

// The operator moves the rows' view on while window 1 plays: the view stays where it was put,
// the play time's ticks do not take it back.
TEST_F(TimePlaybackPage, TheOperatorScrollsTheRowsWhileAWindowPlays)
{
    SearchAndPlayNoon();
    if (HasFatalFailure())
        return;
    const QRect filter = LocateButton(QStringLiteral("m_btnAlarmType"), 0);
    const QRect later = LocateButton(QStringLiteral("m_btnTimeBackward"), 0);
    ASSERT_FALSE(filter.isNull() || later.isNull());
    const QPoint module = filter.topLeft() - QPoint(146, 20);
    const int w = later.left() - module.x() + 50;
    const QRect day(module + QPoint((w - 120) / 2 + 60, 2), QSize(150, 20));
    const QImage before = Shot(QStringLiteral("playback_view_before.png"));
    // A closer look, then one span later: 12:30 leaves the view.
    const QRect zoomIn = LocateButton(QStringLiteral("m_btnRight"), 0);
    ASSERT_FALSE(zoomIn.isNull());
    for (int k = 0; k < 3; ++k)
        ASSERT_TRUE(Click(zoomIn.center().x(), zoomIn.center().y()));
    ASSERT_TRUE(Click(later.center().x(), later.center().y()));
    ASSERT_TRUE(RunTool(QStringLiteral("xdotool"), {"mousemove", "400", "60"}));
    ASSERT_TRUE(Sync());
    auto changed = [&](const QImage& a, const QImage& b) {
        int n = 0;
        for (int y = day.top(); y <= day.bottom(); ++y)
            for (int x = day.left(); x <= day.right(); ++x)
                n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    };
    // The page may take the four clicks after its answer to Sync: the view is taken once it has
    // left where it was and two screenshots in a row show it alike.
    QImage moved = Shot(QStringLiteral("playback_view_moved.png"));
    QElapsedTimer settling;
    settling.start();
    for (QImage last; settling.elapsed() < 10000; moved = Shot(QStringLiteral("playback_view_moved.png"))) {
        if (!last.isNull() && !moved.isNull() && changed(before, moved) > 5 && changed(last, moved) == 0)
            break;
        last = moved;
        QThread::msleep(300);
    }
    ASSERT_FALSE(moved.isNull());
    ASSERT_GT(changed(before, moved), 5) << "the view moved";
    // Three ticks of the play timer later the view is where the operator put it, and window 1
    // plays on.
    QThread::msleep(3000);
    const QImage after = Shot(QStringLiteral("playback_view_after.png"));
    EXPECT_EQ(0, changed(moved, after)) << "the view stays";
    EXPECT_GT(Near(after, left, kLime, 90), 50) << "window 1 plays on";
}
