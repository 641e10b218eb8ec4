// Talk as the operator does it: tolva-page logged in to tolva-sim under a
// private Xvfb, a private PulseAudio server as the sound card (a null sink the
// speakers, whose monitor parec records, the monitor of a second null sink the
// microphone, which a test tone is played into), clicks given with xdotool (the
// broadcast window's "Close All Video" asks first, and cancelling keeps the video),
// screenshots with import.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QThread>
#include <cmath>
#include <cstring>
#include <memory>

#include "PulseServer.h"
#include "tests/fakes/PageDriver.h"
#include "tests/fakes/PictureLook.h"

namespace {

// Rough frequency of a sound file as sox measures it, after the effects given; -1 when sox fails.
double SoxFrequency(const QStringList& input, const QStringList& effects = {})
{
    QProcess p;
    p.start(QStringLiteral("sox"), input + QStringList{"-n"} + effects + QStringList{"stat"});
    if (!p.waitForFinished(30000))
        return -1;
    const QString err = QString::fromUtf8(p.readAllStandardError());
    const int at = err.indexOf(QLatin1String("Rough   frequency:"));
    return at < 0 ? -1 : err.mid(at + 18).section(QLatin1Char('\n'), 0, 0).trimmed().toDouble();
}

// Non-black pixels in a rectangle of the screen (every fourth pixel).
int Lit(const QImage& img, const QRect& r)
{
    int lit = 0;
    for (int y = r.top(); y <= r.bottom() && y < img.height(); y += 4)
        for (int x = r.left(); x <= r.right() && x < img.width(); x += 4)
            lit += qGray(img.pixel(x, y)) > 40;
    return lit;
}

class TalkPage : public ::testing::Test, public testkit::PageDriver {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_pulse.Start()) << "the private PulseAudio server did not start";
        // The microphone: the monitor of a sink that the test plays into.
        ASSERT_TRUE(m_pulse.Pactl({"load-module", "module-null-sink", "sink_name=mic_feed"}));
        ASSERT_TRUE(m_pulse.Pactl({"set-default-source", "mic_feed.monitor"}));
        Env() = m_pulse.Environment();
        Env().insert(QStringLiteral("PULSE_SERVER"), m_pulse.Server());
        Env().insert(QStringLiteral("TOLVA_MEDIA_CACHE"), m_media.path());
        qputenv("TOLVA_MEDIA_CACHE", m_media.path().toUtf8()); // the simulator keeps what the device hears there
        ASSERT_TRUE(StartX());
    }
    // The page goes before the sound server.
    void TearDown() override { Stop(); }
    // Closes the notices left open (389 x 202, their close button at the top right).
    void CloseNotices()
    {
        QByteArray ids;
        RunTool(QStringLiteral("xdotool"), {"search", "--name", "^Tolva"}, &ids);
        for (const QByteArray& id : ids.trimmed().split('\n')) {
            QRect r;
            if (!id.isEmpty() && Geometry(id, &r) && r.width() == 389 && r.height() == 202)
                Click(r.x() + 369, r.y() + 15);
        }
    }

    // The format dialog's OK button, clicked until the dialog takes the click and closes.
    void ConfirmFormat()
    {
        bool closed = false;
        for (int attempt = 0; attempt < 3 && !closed; ++attempt) {
            const QRect ok = LocateButton(QStringLiteral("m_BtnOk"), 15000);
            ASSERT_FALSE(ok.isNull()) << "the format dialog has no OK button";
            ASSERT_TRUE(Click(ok.center()));
            QElapsedTimer t;
            t.start();
            while (!(closed = LocateButton(QStringLiteral("m_BtnOk"), 0).isNull()) && t.elapsed() < 10000)
                QThread::msleep(200);
        }
        ASSERT_TRUE(closed) << "the format dialog stays";
    }

    // A button of the mode pane (talk or broadcast), clicked where the page lays it out.
    bool ClickMode(const char* button)
    {
        const QRect r = LocateButton(QLatin1String(button), 20000);
        return !r.isNull() && Click(r.center());
    }

    talktest::PulseServer m_pulse;
    QTemporaryDir m_media;
};

TEST_F(TalkPage, TalkWithTheDemoIpc)
{
    ASSERT_TRUE(Sim().startDefault({}));
    ASSERT_TRUE(StartPage()) << Output().toStdString();
    Line(QStringLiteral("call UiMainCall(8, \"\")"));
    ASSERT_TRUE(WaitOutput(QStringLiteral("return UiMainCall"), 30000));
    // The page window is 1440 x 860 at the top left, its module menu 170 pixels wide left
    // of the control; the mode pane stands over the trees on the right.
    ASSERT_TRUE(ClickMode("m_pTalkRadioBtn"));
    ASSERT_TRUE(WaitLog(QStringLiteral("status line: Voice talk is free"), 10000));
    // The demo IPC stands three departments deep, all closed at first: a double click opens
    // each. A double click on its channel ("Main Entrance") selects it and opens its video;
    // the talk button then opens the format dialog (OK is its default button). On a loaded
    // machine the tree may not have drawn the channel yet: the selection and the click are
    // tried again.
    for (const char* department : {"Tolva Demo Group", "Headquarters", "Lobby and Entrances"}) {
        Line(QStringLiteral("dblclick-item %1").arg(QLatin1String(department)));
        ASSERT_TRUE(Sync());
    }
    QByteArray id;
    for (int attempt = 0; attempt < 3 && id.trimmed().isEmpty(); ++attempt) {
        // A tree reloaded meanwhile has lost the selection: its refusal is closed first.
        CloseNotices();
        Line(QStringLiteral("dblclick-item Main Entrance"));
        ASSERT_TRUE(Sync());
        ASSERT_TRUE(Click(829, 820)); // the talk button
        QElapsedTimer t;
        t.start();
        while (!RunTool(QStringLiteral("xdotool"), {"search", "--name", "QTalkMediaTranDlg"}, &id) && t.elapsed() < 15000)
            QThread::msleep(100);
    }
    if (id.trimmed().isEmpty()) {
        Shot(QStringLiteral("no_dialog.png"));
        Process()->waitForReadyRead(1000);
    }
    ASSERT_FALSE(id.trimmed().isEmpty())
        << "no format dialog; the page said: " << Process()->readAllStandardError().toStdString();
    ConfirmFormat();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(WaitLog(
        QStringLiteral("status line: Device IP:127.0.0.1   Device Name:Main Entrance IPC       Talking"), 60000));
    // The device's video plays in the talk window.
    QImage img;
    QElapsedTimer t;
    t.start();
    do {
        img = Shot(QStringLiteral("talk.png"));
    } while (Lit(img, QRect(210, 40, 1000, 500)) < 200 && t.elapsed() < 30000);
    EXPECT_GE(Lit(img, QRect(210, 40, 1000, 500)), 200);

    // The device's voice comes out of the speakers: the sink's monitor carries its 440 Hz.
    // Leading silence (before the player's first block) is cut off before measuring; on a
    // loaded machine the voice may start late, so up to three recordings of four seconds.
    const QString speaker = m_media.path() + QStringLiteral("/speaker.wav");
    double voice = -1;
    for (int attempt = 0; attempt < 3 && std::abs(voice - 440) > 30; ++attempt) {
        QProcess rec;
        rec.setProcessEnvironment(Env());
        rec.start(QStringLiteral("parec"), {"--device=talk_sink.monitor", "--rate=8000", "--channels=1",
                                            "--format=s16le", "--file-format=wav", speaker});
        ASSERT_TRUE(rec.waitForStarted(10000));
        QThread::sleep(4);
        rec.terminate();
        ASSERT_TRUE(rec.waitForFinished(10000));
        voice = SoxFrequency({speaker}, {"silence", "1", "0.05", "1%"});
    }
    EXPECT_NEAR(440, voice, 30);

    // A 1 kHz tone into the microphone reaches the simulated device.
    const QString tone = m_media.path() + QStringLiteral("/tone.wav");
    ASSERT_TRUE(
        RunTool(QStringLiteral("sox"), {"-n", "-r", "8000", "-c", "1", "-b", "16", tone, "synth", "3", "sine", "1000"}));
    ASSERT_TRUE(RunTool(QStringLiteral("paplay"), {"--device=mic_feed", tone}));
    ASSERT_TRUE(Click(829, 820)); // stop
    ASSERT_TRUE(WaitLog(QStringLiteral("notice: Voice talk closed"), 30000));
    const QString amr = m_media.path() + QStringLiteral("/talk_1000004.raw");
    t.restart();
    while (!QFile::exists(amr) && t.elapsed() < 30000)
        QThread::msleep(100);
    QFile f(amr);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "the device heard nothing";
    const QString file = m_media.path() + QStringLiteral("/heard.amr"), wav = m_media.path() + "/heard.wav";
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("#!AMR\n");
        out.write(f.readAll());
    }
    ASSERT_TRUE(
        RunTool(QStringLiteral("ffmpeg"), {"-nostdin", "-y", "-loglevel", "error", "-i", file, "-ar", "8000", wav}));
    EXPECT_NEAR(1000, SoxFrequency({wav}), 80);
}

TEST_F(TalkPage, BroadcastedDeviceGoingOfflineIsMarked)
{
    // The broadcast takes a device's talk right from its channel 0: the demo organisation
    // with the demo IPC's channel numbered 0.
    QFile demo(QString::fromStdString(simtest::demoOrg()));
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    const QString org = m_media.path() + QStringLiteral("/org.xml");
    QFile copy(org);
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(demo.readAll().replace("1000004$1$0$1", "1000004$1$0$0"));
    copy.close();
    ASSERT_TRUE(Sim().startDefault({"--org", org.toStdString()}));
    ASSERT_TRUE(StartPage()) << Output().toStdString();
    Line(QStringLiteral("call UiMainCall(8, \"\")"));
    ASSERT_TRUE(WaitOutput(QStringLiteral("return UiMainCall"), 30000));
    ASSERT_TRUE(Sync());
    ASSERT_TRUE(ClickMode("m_pBroadcastRadioBtn"));
    // The simulator's organisation change a few seconds after login makes the trees fetch
    // the organisation again and rebuild, closed: the ticking waits for that.
    WaitLog(QStringLiteral("organisation to be fetched again"), 20000);
    Line(QStringLiteral("wait 3000"));
    ASSERT_TRUE(Sync());
    // The channel of the demo IPC is ticked in the broadcast tree (its check box left of the
    // picture, three departments deep): the broadcast table then shows its row.
    const QRect firstRow(180, 606, 900, 20);
    // The list's light text on its dark ground.
    auto lightText = [](const QImage& img, const QRect& r) {
        int light = 0;
        for (int y = r.top(); y <= r.bottom() && y < img.height(); ++y)
            for (int x = r.left(); x <= r.right() && x < img.width(); ++x)
                light += qGray(img.pixel(x, y)) > 170;
        return light;
    };
    // The mode choice and the tree read against their ground (WCAG AA).
    const QImage modes = Shot(QStringLiteral("broadcast_mode.png"));
    const struct {
        const char* button;
        const char* text;
    } modeButtons[] = {{"m_pTalkRadioBtn", "Voice talk"}, {"m_pBroadcastRadioBtn", "Broadcast"}};
    for (const auto& m : modeButtons) {
        // Found by its English as shown, and it is the mode button.
        const QRect r = LocateButton(QLatin1String(m.text), 10000);
        ASSERT_FALSE(r.isNull()) << m.text;
        EXPECT_EQ(r, LocateButton(QLatin1String(m.button), 0)) << m.text;
        EXPECT_GE(looktest::TextContrast(modes.copy(r)), 4.5) << m.text;
    }
    const QRect top = LocateItem(QStringLiteral("Tolva Demo Group"), 10000);
    ASSERT_FALSE(top.isNull());
    EXPECT_GE(looktest::TextContrast(modes.copy(top)), 4.5) << "the tree's top item";
    // The demo IPC's department opened, whichever departments the tree shows open: a located
    // item has its parents opened.
    LocateItem(QStringLiteral("Main Entrance"), 10000);
    ASSERT_TRUE(Sync());
    // The pointer rests on the box a moment before the click, as an operator's would.
    ASSERT_TRUE(RunTool(QStringLiteral("xdotool"), {"mousemove", "1342", "139", "sleep", "0.5", "click", "1"}));
    QThread::sleep(1);
    ASSERT_TRUE(Sync());
    const QImage img = Shot(QStringLiteral("broadcast_ticked.png"));
    ASSERT_GE(lightText(img, firstRow), 20) << "the ticked channel has no row in the broadcast table";

    // The broadcast button opens the format dialog; OK starts the broadcast.
    QByteArray id;
    for (int attempt = 0; attempt < 3 && id.trimmed().isEmpty(); ++attempt) {
        ASSERT_TRUE(Click(829, 820));
        QElapsedTimer t;
        t.start();
        while (!RunTool(QStringLiteral("xdotool"), {"search", "--name", "QTalkMediaTranDlg"}, &id) && t.elapsed() < 15000)
            QThread::msleep(100);
    }
    ASSERT_FALSE(id.trimmed().isEmpty()) << "no format dialog after the broadcast button";
    ConfirmFormat();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(WaitLog(QStringLiteral("broadcast device 1000004: Opened"), 60000));
    Shot(QStringLiteral("broadcast_opened.png"));

    // The device goes offline at the server: its row reads "Device is offline".
    EXPECT_EQ("ok", Sim().command("peer dms-02 device-status 1000004 0").substr(0, 2));
    EXPECT_TRUE(WaitLog(QStringLiteral("broadcast device 1000004: Device is offline"), 30000));
    ASSERT_TRUE(Sync());
    Shot(QStringLiteral("broadcast_offline.png"));
}

// In the demo organisation as it ships, the hall camera of building one has its
// first video channel numbered 0, where the broadcast reads the talk right: a
// broadcast to it is requested and opened, never "No Right to Talk".
TEST_F(TalkPage, TheDemoHallCameraHasTheRightToBroadcast)
{
    ASSERT_TRUE(Sim().startDefault({}));
    ASSERT_TRUE(StartPage()) << Output().toStdString();
    Line(QStringLiteral("call UiMainCall(8, \"\")"));
    ASSERT_TRUE(WaitOutput(QStringLiteral("return UiMainCall"), 30000));
    ASSERT_TRUE(Sync());
    ASSERT_TRUE(ClickMode("m_pBroadcastRadioBtn"));
    WaitLog(QStringLiteral("organisation to be fetched again"), 20000);
    Line(QStringLiteral("wait 3000"));
    ASSERT_TRUE(Sync());
    // Located once to open its parents (whichever the tree shows open), then where it stands.
    LocateItem(QStringLiteral("大厅"));
    ASSERT_TRUE(Sync());
    const QRect hall = LocateItem(QStringLiteral("大厅"));
    ASSERT_FALSE(hall.isNull()) << "the hall camera is not in the broadcast tree";
    // Its check box lies left of its picture.
    ASSERT_TRUE(RunTool(QStringLiteral("xdotool"), {"mousemove", QString::number(hall.x() + 9),
                                                    QString::number(hall.center().y()), "sleep", "0.5", "click", "1"}));
    QThread::sleep(1);
    ASSERT_TRUE(Sync());
    QByteArray id;
    for (int attempt = 0; attempt < 3 && id.trimmed().isEmpty(); ++attempt) {
        ASSERT_TRUE(Click(829, 820));
        QElapsedTimer t;
        t.start();
        while (!RunTool(QStringLiteral("xdotool"), {"search", "--name", "QTalkMediaTranDlg"}, &id) && t.elapsed() < 15000)
            QThread::msleep(100);
    }
    ASSERT_FALSE(id.trimmed().isEmpty()) << "no format dialog after the broadcast button";
    ConfirmFormat();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(WaitLog(QStringLiteral("broadcast device 1000011: Opened"), 60000)) << LogSince().toStdString();
    EXPECT_FALSE(LogSince().contains(QStringLiteral("No right to talk")));
    EXPECT_FALSE(LogSince().contains(QStringLiteral("No Right to Talk")));
    Shot(QStringLiteral("broadcast_hall_opened.png"));
}

TEST_F(TalkPage, BroadcastWindowAsksBeforeClosingAllVideo)
{
    ASSERT_TRUE(Sim().startDefault({}));
    ASSERT_TRUE(StartPage()) << Output().toStdString();
    Line(QStringLiteral("call UiMainCall(8, \"\")"));
    ASSERT_TRUE(WaitOutput(QStringLiteral("return UiMainCall"), 30000));
    ASSERT_TRUE(Sync());
    ASSERT_TRUE(ClickMode("m_pBroadcastRadioBtn"));
    // The channel of the demo IPC opens in the broadcast window's focused window.
    Line(QStringLiteral("dblclick-item Main Entrance"));
    ASSERT_TRUE(Sync());
    const QRect first(200, 40, 400, 220);
    QImage img;
    QElapsedTimer t;
    t.start();
    do {
        img = Shot(QStringLiteral("broadcast_video.png"));
    } while (Lit(img, first) < 200 && t.elapsed() < 30000);
    ASSERT_GE(Lit(img, first), 200);

    // Its right-click menu: "Close Video", then "Close All Video", which asks first.
    ASSERT_TRUE(RunTool(QStringLiteral("xdotool"), {"mousemove", "440", "150", "click", "3"}));
    QByteArray question;
    for (int attempt = 0; attempt < 3 && question.trimmed().isEmpty(); ++attempt) {
        QThread::msleep(500);
        ASSERT_TRUE(RunTool(QStringLiteral("xdotool"), {"key", "Down", "Down", "Return"}));
        t.restart();
        while (!RunTool(QStringLiteral("xdotool"), {"search", "--name", "^Close All Video$"}, &question) &&
               t.elapsed() < 10000)
            QThread::msleep(100);
    }
    ASSERT_FALSE(question.trimmed().isEmpty()) << "no question before closing all video";
    Shot(QStringLiteral("close_all_question.png"));
    // Cancel (the question's default button) keeps every video open.
    ASSERT_TRUE(RunTool(QStringLiteral("xdotool"), {"key", "Escape"}));
    t.restart();
    while (RunTool(QStringLiteral("xdotool"), {"search", "--name", "^Close All Video$"}) && t.elapsed() < 10000)
        QThread::msleep(100);
    ASSERT_TRUE(Sync());
    QThread::sleep(1); // a closed video would be black by now
    img = Shot(QStringLiteral("close_all_cancelled.png"));
    EXPECT_GE(Lit(img, first), 200);
}
} // namespace
