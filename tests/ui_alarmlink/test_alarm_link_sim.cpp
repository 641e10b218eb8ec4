// The alarm-linkage window in the operator's window under Xvfb, the control
// loaded as tolva-page loads it and logged in to tolva-sim: an alarm whose
// scheme links the reception dome (preset 2, 10 s) and the alarm host's siren
// (auto start, 10 s) raises the window, plays the dome in window 0, calls the
// preset after the stream opened and switches the siren on and off again.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QSound>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <memory>

#include "PageWindow.h"
#include "ProgressPanel/ProgressPanel.h"
#include "axserver/QAxFactory.h"
#include "tests/fakes/XvfbEnvironment.h"
#include "tests/page/ControlFixture.h"
#include "tests/simulator/SimProcess.h"

namespace {

const ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new testkit::XvfbEnvironment("alarm_link_sim", "1600x900x24"));

const char kCamera[] = "1000002$1$0$1";
const char kSiren[] = "1000001$4$0$1";

template <typename Pred>
bool WaitFor(Pred pred, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > ms)
            return false;
        QTest::qWait(50);
    }
    return true;
}

void ClickAt(QWidget* w)
{
    const QPoint at = w->mapToGlobal(w->rect().center());
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                       QStringLiteral("click"), QStringLiteral("1")});
}

// One rule: motion detection (type 3) on the reception dome, linking the dome
// at preset 2 for 10 s and the roof siren for 10 s; nothing spoken.
std::string SchemeText(int id, const std::string& name, int type)
{
    const std::string sid = std::to_string(id), t = std::to_string(type);
    return "<Alarm><AlarmMetadata schemeID=\"" + sid + "\" templateID=\"1\" schemeName=\"" + name +
           "\"/><AlarmLink schemeID=\"" + sid +
           "\"><Todo><![CDATA[<AlarmConfig><Other><LoopCount value=\"0\"/><TimePeriod defaultlevel=\"1\" "
           "divide=\"0\"/></Other><LinkAction><Action ruleID=\"0\"><Content deviceid=\"" +
           kSiren +
           "\" devicename=\"Siren\" staytime=\"10\" autoopen=\"1\"/></Action></LinkAction><LinkVideo><Video "
           "ruleID=\"0\"><Content deviceid=\"" +
           kCamera +
           "\" devicename=\"Reception Dome\" staytime=\"10\" prepoint=\"2\"/></Video></LinkVideo></AlarmConfig>]]>"
           "</Todo></AlarmLink><AlarmEnable schemeID=\"" +
           sid + "\" ruleID=\"0\"><Type><AlarmType type=\"" + t + "\" baseType=\"" + t +
           "\"/></Type><Object><Device id=\"1000002\"><Channel num=\"1\"/></Device></Object></AlarmEnable></Alarm>";
}

// Video masking (type 4) on the reception dome, with a sound of its own that
// the scheme's configuration loops until the alarm is handled; no links.
std::string LoopingSchemeText(int id, const std::string& name)
{
    const std::string sid = std::to_string(id);
    return "<Alarm><AlarmMetadata schemeID=\"" + sid + "\" templateID=\"1\" schemeName=\"" + name +
           "\"/><AlarmLink schemeID=\"" + sid +
           "\"><Todo><![CDATA[<AlarmConfig><Notice><AlarmType id=\"4\" name=\"Video shelter\" "
           "file=\".\\Sound\\sound_en\\raid_degrade.wav\"/></Notice><Other><PlaySoundLoop value=\"1\"/>"
           "<LoopCount value=\"-1\"/><AlarmAlwaysFlash value=\"0\"/><AutoShowPic value=\"0\"/><TimePeriod "
           "defaultlevel=\"2\" divide=\"0\"/></Other><LinkAction/><LinkVideo/></AlarmConfig>]]></Todo></AlarmLink>"
           "<AlarmEnable schemeID=\"" +
           sid +
           "\" ruleID=\"0\"><Type><AlarmType type=\"4\" baseType=\"4\"/></Type><Object><Device id=\"1000002\">"
           "<Channel num=\"1\"/></Device></Object></AlarmEnable></Alarm>";
}

class AlarmLinkSim : public pagetest::ControlFixture {
protected:
    void SetUp() override
    {
        // The demo organisation, with a siren on the roof encoder (a device server's device).
        QFile demo(QString::fromStdString(simtest::demoOrg()));
        ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
        QByteArray org = demo.readAll();
        const QByteArray hatch = "<Channel id=\"1000001$3$0$1\" name=\"Roof Hatch Contact\" status=\"1\" "
                                 "alarmType=\"1\" alarmLevel=\"2\"/>\n      </UnitNodes>";
        ASSERT_TRUE(org.contains(hatch));
        org.replace(hatch, hatch + "\n      <UnitNodes type=\"4\" index=\"0\"><Channel id=\"1000001$4$0$1\" "
                                   "name=\"Roof Siren\" status=\"1\" alarmType=\"1\" "
                                   "rights=\"1111111111111111\"/></UnitNodes>");
        org.replace("deviceSN=\"TE4104-0001\" unitnum=\"2\"", "deviceSN=\"TE4104-0001\" unitnum=\"3\"");
        const QString orgPath = config.filePath(QStringLiteral("org.xml"));
        QFile out(orgPath);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(org);
        out.close();
        ASSERT_TRUE(sim.start({"--org", orgPath.toStdString(), "--user", "admin", "--password", "s3cret"}) &&
                    sim.waitListening());
        const std::string path = config.filePath(QStringLiteral("Linkage.xml")).toStdString();
        std::ofstream(path, std::ios::binary) << SchemeText(7001, "Linkage", 3);
        ASSERT_EQ("ok put=31", sim.command("schemes put 31 1 1 Linkage " + path));
        const std::string looping = config.filePath(QStringLiteral("Looping.xml")).toStdString();
        std::ofstream(looping, std::ios::binary) << LoopingSchemeText(7002, "Looping");
        ASSERT_EQ("ok put=32", sim.command("schemes put 32 1 1 Looping " + looping));

        ASSERT_NO_FATAL_FAILURE(LoadControl());
        ASSERT_NO_FATAL_FAILURE(OpenWindow(QSize(1200, 800)));
        clock.start();
        ASSERT_NO_FATAL_FAILURE(LogIn());
        ASSERT_TRUE(WaitFor([&] { return Link() != nullptr; }, 30000));
        // The scheme list is in once the scheme can be read back.
        ASSERT_TRUE(WaitFor([&] { return sim.command("schemes list").find("Linkage") != std::string::npos; }, 10000));
    }
    void TearDown() override
    {
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                modal->accept();
        });
        answer.start(100);
        CloseControl();
    }
    void OnEvent(const QString& name, const QVariantList& args) override
    {
        events << name + QLatin1Char('(') + (args.isEmpty() ? QString() : args.first().toString()) + QLatin1Char(')');
        if (window)
            window->OnPageEvent(name, args);
    }
    QString Events() const override { return events.join(QLatin1Char(' ')); }
    QWidget* Link() const
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qstrcmp(w->metaObject()->className(), "Wyn::QAlarmLinkCtrl") == 0)
                return w;
        return nullptr;
    }
    QStandardItemModel* Sources() const
    {
        auto* list = Link()->findChild<QWidget*>(QStringLiteral("m_pAlarmLinkListShowDlg"));
        auto* table = list->findChild<QAbstractItemView*>(QStringLiteral("m_listAlarmSource"));
        return qobject_cast<QStandardItemModel*>(table->model());
    }
    QStandardItemModel* Outputs() const
    {
        auto* list = Link()->findChild<QWidget*>(QStringLiteral("m_pAlarmLinkListShowDlg"));
        auto* table = list->findChild<QAbstractItemView*>(QStringLiteral("m_listOutCtrl"));
        return qobject_cast<QStandardItemModel*>(table->model());
    }
    QStandardItemModel* Videos() const
    {
        auto* list = Link()->findChild<QWidget*>(QStringLiteral("m_pAlarmLinkListShowDlg"));
        auto* table = list->findChild<QAbstractItemView*>(QStringLiteral("m_listLinkVideo"));
        return qobject_cast<QStandardItemModel*>(table->model());
    }
    QWidget* Grid() const
    {
        for (QWidget* w : Link()->findChildren<QWidget*>())
            if (qstrcmp(w->metaObject()->className(), "Wyn::QAlarmLinkRealMonitorWnd") == 0)
                return w;
        return nullptr;
    }
    // Requests the simulator received for the PTZ side, in order.
    QStringList PtzRequests()
    {
        QStringList out;
        const std::string count = sim.command("ptz");
        const size_t at = count.find("count=");
        const int n = at == std::string::npos ? 0 : std::atoi(count.c_str() + at + 6);
        for (int i = 0; i < n; ++i) {
            const std::string line = sim.command("ptz get " + std::to_string(i));
            out << QString::fromStdString(line.substr(std::min(line.size(), line.find(' ', 7) + 1)));
        }
        return out;
    }
    // The first line that starts with start and holds part.
    int IndexOf(const QStringList& lines, const QString& start, const QString& part = QString())
    {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith(start) && lines[i].contains(part))
                return i;
        return -1;
    }
    QImage Shot(const QString& name)
    {
        const QImage shot = Link()->screen()->grabWindow(Link()->winId()).toImage();
        const QString dir = qEnvironmentVariable("TOLVA_SCREEN_DIR");
        QDir().mkpath(dir);
        EXPECT_TRUE(shot.save(dir + QLatin1Char('/') + name));
        return shot;
    }
    std::string Report(int type, const std::string& id)
    {
        return sim.command("peer ads-01 alarm 1000002 1 " + std::to_string(type) + " " + id);
    }

    QElapsedTimer clock;
    QStringList events;
};

TEST_F(AlarmLinkSim, LinkedAlarmRaisesTheWindowPlaysTheCameraAndSwitchesTheSiren)
{
    QWidget* link = Link();
    EXPECT_FALSE(link->isVisible());
    QSignalSpy streams(Grid(), SIGNAL(sgnRealStreamResult(QString, int, long, long)));
    ASSERT_TRUE(streams.isValid());
    sim.command("ptz clear");
    ASSERT_EQ("ok alarm sent=1", Report(3, "M1"));
    ASSERT_TRUE(WaitFor([&] { return link->isVisible(); }, 30000)) << Events().toStdString();
    ASSERT_TRUE(WaitFor([&] { return Sources()->rowCount() == 1; }, 10000));
    EXPECT_EQ(Sources()->item(0, 3)->text(), QStringLiteral("1"));
    EXPECT_EQ(Sources()->item(0, 1)->text(), QStringLiteral("HQ Reception IPC-Reception Dome"));
    ASSERT_TRUE(WaitFor([&] { return streams.count() >= 1; }, 30000));
    QElapsedTimer sinceStream;
    sinceStream.start();
    // Window 0 shows the dome; the source's camera row reads window 1.
    ASSERT_TRUE(WaitFor([&] { return Videos()->rowCount() == 1 && Videos()->item(0, 1)->text() == "1"; }, 10000));
    EXPECT_EQ(Videos()->item(0, 2)->text(), QLatin1String(kCamera));
    EXPECT_EQ(Videos()->item(0, 4)->text(), QStringLiteral("Opened")); // "open success" in English

    // The preset is called once the stream opened; the siren went on.
    QStringList ptz;
    ASSERT_TRUE(WaitFor(
        [&] {
            ptz = PtzRequests();
            return IndexOf(ptz, "cuPrePoint camera=1000002$1 ", " point=2 ") >= 0 &&
                   IndexOf(ptz, "cuControlOut output=1000001$1 command=1") >= 0;
        },
        20000))
        << ptz.join(" | ").toStdString() << " outputs listed: " << Outputs()->rowCount();

    // The dome's test picture (75% colour bars: yellow second, blue last) fills window 0.
    QImage shot;
    const QRect cell = [&] {
        QWidget* g = Grid();
        return QRect(g->mapTo(link, QPoint(0, 0)), g->size());
    }();
    auto near = [](const QColor& c, int r, int g, int b) {
        return std::abs(c.red() - r) < 60 && std::abs(c.green() - g) < 60 && std::abs(c.blue() - b) < 60;
    };
    const bool painted = WaitFor(
        [&] {
            shot = link->screen()->grabWindow(link->winId()).toImage();
            const int y = cell.top() + cell.height() / 3;
            const QColor yellow = shot.pixelColor(cell.left() + cell.width() * 3 / 14, y);
            const QColor blue = shot.pixelColor(cell.left() + cell.width() * 13 / 14 - 2, y);
            return near(yellow, 191, 191, 0) && near(blue, 0, 0, 191);
        },
        20000);
    Shot(QStringLiteral("linkage.png"));
    EXPECT_TRUE(painted);

    // A repeat: times 2, window 0 kept, its stay time restarted.
    ASSERT_EQ("ok alarm sent=1", Report(3, "M2"));
    ASSERT_TRUE(WaitFor([&] { return Sources()->item(0, 3) && Sources()->item(0, 3)->text() == "2"; }, 20000));
    sinceStream.restart();
    EXPECT_EQ(Sources()->rowCount(), 1);
    EXPECT_EQ(Videos()->item(0, 1)->text(), QStringLiteral("1"));

    // The siren goes off and window 0 closes 10 to 11 s after the repeat (whole seconds: at least 9 s).
    ASSERT_TRUE(WaitFor([&] { return Videos()->item(0, 1)->text().isEmpty(); }, 30000));
    const qint64 closedAfter = sinceStream.elapsed();
    EXPECT_GE(closedAfter, 9000);
    EXPECT_LE(closedAfter, 12500);
    ASSERT_TRUE(WaitFor([&] { return IndexOf(PtzRequests(), "cuControlOut output=1000001$1 command=2") >= 0; }, 15000))
        << PtzRequests().join(" | ").toStdString();
    ptz = PtzRequests();
    EXPECT_LT(IndexOf(ptz, "cuControlOut output=1000001$1 command=1"),
              IndexOf(ptz, "cuControlOut output=1000001$1 command=2"));
    EXPECT_EQ(Videos()->item(0, 4)->text(), QStringLiteral("Close")); // "close" in English

    // No speech asked, yet the page hears of the alarm sound; closing it there greys the window's
    // sound button; the alarm-manager button asks for the centre.
    EXPECT_TRUE(WaitFor([&] { return events.contains("EnbaleAlarmSound()"); }, 10000)) << Events().toStdString();
    auto* sound = Link()->findChild<QAbstractButton*>(QStringLiteral("m_btnSound"));
    ASSERT_TRUE(sound->isEnabled());
    factory->invoke(control, QStringLiteral("CloseAlarmSound"), {}, nullptr);
    EXPECT_TRUE(WaitFor([&] { return !sound->isEnabled(); }, 10000));
    auto* manager = Link()->findChild<QAbstractButton*>(QStringLiteral("m_btnAlarmManager"));
    ClickAt(manager);
    EXPECT_TRUE(WaitFor([&] { return events.contains("switchMenu(6)"); }, 10000)) << Events().toStdString();
}

// The scheme's "PlaySoundLoop" reaches the window's sound: its file plays
// round after round until the operator handles the alarm.
TEST_F(AlarmLinkSim, SchemeThatLoopsItsSoundPlaysItUntilHandled)
{
    QWidget* link = Link();
    QSound* sound = nullptr;
    QElapsedTimer since;
    int sent = 0;
    ASSERT_TRUE(WaitFor(
        [&] {
            // Reports before the scheme is in are not analysed: send again, once a second, until one is.
            sound = link->findChild<QSound*>();
            if (!sound && (sent == 0 || since.elapsed() > 1000)) {
                Report(4, "S" + std::to_string(++sent));
                since.start();
            }
            return sound != nullptr;
        },
        40000))
        << Events().toStdString();
    EXPECT_TRUE(sound->fileName().endsWith(QStringLiteral("/sound_en/raid_degrade.wav")))
        << sound->fileName().toStdString();
    EXPECT_EQ(sound->loops(), int(QSound::Infinite));
    EXPECT_TRUE(WaitFor([&] { return events.contains("EnbaleAlarmSound()"); }, 10000)) << Events().toStdString();
    // Handled from the page: the sound stops and the window's sound button greys.
    auto* button = link->findChild<QAbstractButton*>(QStringLiteral("m_btnSound"));
    ASSERT_TRUE(button->isEnabled());
    factory->invoke(control, QStringLiteral("CloseAlarmSound"), {}, nullptr);
    EXPECT_TRUE(WaitFor([&] { return !button->isEnabled(); }, 10000));
    EXPECT_TRUE(sound->isFinished());
}

TEST_F(AlarmLinkSim, CentralServerLostHidesTheWindowAndDisablesItsControls)
{
    QWidget* link = Link();
    ASSERT_EQ("ok alarm sent=1", Report(3, "K1"));
    ASSERT_TRUE(WaitFor([&] { return link->isVisible(); }, 30000));
    auto* talk = link->findChild<QWidget*>(QStringLiteral("m_btnAlarmManager"));
    ASSERT_TRUE(talk->isEnabled());
    sim.command("kick");
    ASSERT_TRUE(WaitFor([&] { return !link->isVisible(); }, 30000));
    EXPECT_FALSE(talk->isEnabled());
    // The hub's reconnection ends with the login-complete call, which enables them again.
    EXPECT_TRUE(WaitFor([&] { return talk->isEnabled(); }, 120000));
}

} // namespace
