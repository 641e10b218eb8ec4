// The page host program's operator lines, offscreen: menu and screenshot,
// against tolva-sim and with bad input.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include "bench/org_load/OrgGenerator.h"
#include "tests/fakes/ControlFolder.h"
#include "tests/simulator/SimProcess.h"

namespace {

class PageLines : public ::testing::Test {
protected:
    void start(const QStringList& args, const QString& password = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path());
        testkit::ProcessControlFolder().Apply(env);
        env.remove(QStringLiteral("TOLVA_PASSWORD"));
        if (defaultLogLevel)
            env.remove(QStringLiteral("TOLVA_LOG_LEVEL"));
        if (!password.isEmpty())
            env.insert(QStringLiteral("TOLVA_PASSWORD"), password);
        page.setProcessEnvironment(env);
        page.start(qEnvironmentVariable("TOLVA_BIN_DIR") + QStringLiteral("/tolva-page"), args);
        ASSERT_TRUE(page.waitForStarted(10000));
    }
    // Sends the line and waits until the output holds `until` (or standard error `error`).
    bool send(const QByteArray& line, const QString& until, const QString& error = QString())
    {
        page.write(line + '\n');
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 60000 && page.state() == QProcess::Running) {
            page.waitForReadyRead(100);
            out += QString::fromUtf8(page.readAllStandardOutput());
            err += QString::fromUtf8(page.readAllStandardError());
            if ((!until.isEmpty() && out.contains(until)) || (!error.isEmpty() && err.contains(error)))
                return true;
        }
        return false;
    }
    void TearDown() override
    {
        if (page.state() == QProcess::Running) {
            page.write("quit\n");
            if (!page.waitForFinished(20000)) {
                page.kill();
                page.waitForFinished();
            }
        }
    }

    QTemporaryDir dir;
    QProcess page;
    QString out, err;
    // The page logs at its default level (tests run it at the trace level).
    bool defaultLogLevel = false;
};

TEST_F(PageLines, BadMenuAndScreenshotLinesGetAMessageAndThePageGoesOn)
{
    start({});
    struct Case {
        const char* line;
        const char* error;
    } cases[] = {
        {"menu Live view", "tolva-page: the menu is not shown (not logged in)"},
        {"menu", "tolva-page: menu takes the English text of an entry"},
        {"screenshot", "tolva-page: screenshot takes a file name"},
        {"screenshot /nonexistent-folder/a.png", "tolva-page: no folder for the screenshot /nonexistent-folder/a.png"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(send(c.line, QString(), QLatin1String(c.error))) << c.line << "\n" << err.toStdString();
    const QString path = dir.filePath(QStringLiteral("form.png"));
    ASSERT_TRUE(send("screenshot " + path.toUtf8(), QStringLiteral("screenshot ") + path + QLatin1Char('\n')));
    // The window takes the whole screen: the offscreen platform's 800 x 600 less its 2-pixel window frame.
    EXPECT_EQ(QImage(path).size(), QSize(796, 596));
    ASSERT_TRUE(send("call GetVersion()", QStringLiteral("return GetVersion 3.11.000.427277\n")));
}

TEST_F(PageLines, AServerThatRefusesShowsTheControlsFailureAndThePageStays)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    start({QStringLiteral("--server"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"), QString::number(port),
           QStringLiteral("--user"), QStringLiteral("admin")},
          QStringLiteral("pw"));
    ASSERT_TRUE(send("", QStringLiteral("progress Login Fail"))) << out.toStdString();
    ASSERT_TRUE(send("call GetVersion()", QStringLiteral("return GetVersion 3.11.000.427277\n")));
    EXPECT_FALSE(out.contains(QLatin1String("switchMenu")));
}

TEST_F(PageLines, MenuLinesClickTheEntriesOfTheLoggedInConsole)
{
    simtest::SimProcess sim;
    ASSERT_TRUE(sim.startDefault());
    start({QStringLiteral("--server"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
           QString::number(sim.port()), QStringLiteral("--user"), QStringLiteral("admin")},
          QStringLiteral("s3cret"));
    // The console is ready: the page shows live view.
    ASSERT_TRUE(send("", QStringLiteral("event switchMenu(-1)\nreturn UiMainCall\n"))) << out.toStdString();
    // What ps shows of the running page holds no password.
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(page.processId()));
    ASSERT_TRUE(cmdline.open(QIODevice::ReadOnly));
    const QByteArray args = cmdline.readAll();
    EXPECT_TRUE(args.contains("--server"));
    EXPECT_FALSE(args.contains("s3cret"));
    ASSERT_TRUE(send("menu Behaviour analysis", QStringLiteral("return UiMainCall\nreturn UiMainCall\n")));
    ASSERT_TRUE(send("menu Face recognition", QStringLiteral("return UiMainCall\n")));
    EXPECT_TRUE(send("menu Weather", QString(), QStringLiteral("tolva-page: no menu entry \"Weather\"")));
    ASSERT_TRUE(send("menu Logout", QStringLiteral("return Logout\n")));
    EXPECT_TRUE(send("menu Live view", QString(), QStringLiteral("the menu is not shown (not logged in)")));
    EXPECT_EQ(out.count(QStringLiteral("return UiMainCall")), 3) << out.toStdString();
}

// An organisation of 200,000 channels (12,500 devices of 16 channels in 100
// departments): once the live view's tree holds the last device's last
// camera, the page process keeps under 2 kB a channel.
TEST_F(PageLines, AnOrganisationOf200000ChannelsKeepsThePageUnder2kBAChannel)
{
    const std::string path = dir.filePath(QStringLiteral("org200k.xml")).toStdString();
    ASSERT_TRUE(orgbench::WriteOrganisation(orgbench::LargeSite(200000), path));
    simtest::SimProcess sim;
    ASSERT_TRUE(sim.start({"--org", path, "--user", "admin", "--password", "s3cret", "--quiet"}) &&
                sim.waitListening(120000));
    // As an operator runs it: the trace writes the whole organisation to the log.
    defaultLogLevel = true;
    start({QStringLiteral("--server"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
           QString::number(sim.port()), QStringLiteral("--user"), QStringLiteral("admin")},
          QStringLiteral("s3cret"));
    ASSERT_TRUE(send("", QStringLiteral("event switchMenu(-1)\n"))) << err.toStdString();
    const QString last = QStringLiteral("Camera 1012499-15");
    QElapsedTimer t;
    t.start();
    bool found = false;
    while (!found && t.elapsed() < 120000 && page.state() == QProcess::Running) {
        err.clear();
        ASSERT_TRUE(send("locate-item " + last.toUtf8(), QStringLiteral("item ") + last + QLatin1Char(' '),
                         QStringLiteral("no visible tree item")));
        found = out.contains(QStringLiteral("item ") + last + QLatin1Char(' '));
    }
    ASSERT_TRUE(found) << err.toStdString();
    QFile status(QStringLiteral("/proc/%1/status").arg(page.processId()));
    ASSERT_TRUE(status.open(QIODevice::ReadOnly));
    double rss = 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            rss = line.mid(6).trimmed().split(' ').first().toDouble() * 1024.0;
    ASSERT_GT(rss, 0);
    EXPECT_LT(rss / 200000, 2048.0) << rss / 1e6 << " MB";
}

// The login form's fields located by object name, a combo box too, and by the widget they lie in.
TEST_F(PageLines, LocateButtonFindsFieldsByNameAndByTheWidgetTheyLieIn)
{
    start({});
    const struct Case {
        const char* name;
        bool found;
    } cases[] = {
        {"login", true},
        {"server", true},
        {"language", true},
        {"loginBox/language", true},
        {"LoginForm/server", true},
        {"controlArea/language", false},
        {"loginBox/nosuch", false},
        {"/language", false},
    };
    for (const Case& c : cases) {
        const QByteArray line = QByteArray("locate-button ") + c.name;
        const QString answer = QStringLiteral("button %1 ").arg(QLatin1String(c.name));
        const QString refusal = QStringLiteral("tolva-page: no visible button \"%1\"").arg(QLatin1String(c.name));
        ASSERT_TRUE(send(line, answer, refusal)) << c.name;
        EXPECT_EQ(out.contains(answer), c.found) << c.name << "\n" << out.toStdString();
        EXPECT_EQ(err.contains(refusal), !c.found) << c.name << "\n" << err.toStdString();
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

TEST_F(PageLines, TheShownModulesEntryIsMarkedWhetherAMenuLineOrACallShowedIt)
{
    simtest::SimProcess sim;
    ASSERT_TRUE(sim.startDefault());
    start({QStringLiteral("--server"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
           QString::number(sim.port()), QStringLiteral("--user"), QStringLiteral("admin")},
          QStringLiteral("s3cret"));
    ASSERT_TRUE(send("", QStringLiteral("event switchMenu(-1)\nreturn UiMainCall\n"))) << out.toStdString();
    const struct {
        int type;
        const char* text;
    } modules[] = {{1, "Playback"},
                   {2, "Plates"},
                   {3, "Map"},
                   {4, "Tasks"},
                   {5, "Alarm schemes"},
                   {6, "Alarm centre"},
                   {7, "TV wall"},
                   {8, "Talk"},
                   {9, "Behaviour analysis"},
                   {10, "Face recognition"},
                   {11, "Tracking"},
                   {12, "People count"},
                   {14, "Local resources"},
                   {16, "Settings"}};
    auto marked = [this](const QByteArray& line) {
        out.clear();
        if (!send(line, QStringLiteral("return UiMainCall\n")))
            return -2;
        out.clear();
        if (!send("marked", QStringLiteral("\n")))
            return -2;
        const int at = out.indexOf(QLatin1String("marked "));
        return at < 0 ? -2 : out.mid(at + 7).section(QLatin1Char('\n'), 0, 0).toInt();
    };
    for (const auto& m : modules) {
        const QByteArray call = "call UiMainCall(" + QByteArray::number(m.type) + ", \"\")";
        EXPECT_EQ(marked(call), m.type) << m.text;
        EXPECT_EQ(marked("menu Live view"), 0) << m.text;
        EXPECT_EQ(marked(QByteArray("menu ") + m.text), m.type) << m.text;
        EXPECT_EQ(marked("call UiMainCall(0, \"\")"), 0) << m.text;
    }
}
