// The real page host program: page calls on standard input, results and
// events on standard output, the interface description, bad input.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "tests/fakes/ControlFolder.h"
#include "tests/simulator/SimProcess.h"

namespace {

struct PageRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// The page keeps its login fields under the user's configuration folder: a private one.
QString configHome()
{
    static QTemporaryDir dir;
    return dir.path();
}

PageRun runPage(const QStringList& args, const QByteArray& input, const QProcessEnvironment& extra = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome());
    testkit::ProcessControlFolder().Apply(env);
    for (const QString& k : extra.keys())
        env.insert(k, extra.value(k));
    p.setProcessEnvironment(env);
    p.start(QString::fromLocal8Bit(qgetenv("TOLVA_BIN_DIR")) + QStringLiteral("/tolva-page"), args);
    PageRun r;
    if (!p.waitForStarted(10000))
        return r;
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// A loopback port that nothing listens on.
quint16 closedPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const quint16 port = s.serverPort();
    s.close();
    return port;
}

} // namespace

TEST(Page, VersionBeforeLoginAndAfterLogout)
{
    PageRun r = runPage({}, "call GetVersion()\n");
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("return GetVersion 3.11.000.427277\n"));

    const QByteArray script = "call Login(\"127.0.0.1\", " + QByteArray::number(closedPort()) +
                              ", \"admin\", \"pw\", \"en\")\n"
                              "call Logout()\n"
                              "call Logout()\n"
                              "call GetVersion()\n";
    r = runPage({}, script);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("return Login\nreturn Logout\nreturn Logout\nreturn GetVersion 3.11.000.427277\n"));
}

TEST(Page, DumpIdlListsTheTwelveMethodsAndFiveEvents)
{
    const PageRun r = runPage({QStringLiteral("--dump-idl")}, "");
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const char* const lines[] = {
        "[id(1)] BSTR GetVersion();",
        "[id(2)] void Login(BSTR p_strServiceIP, int p_nServicePort, BSTR p_strUserName, BSTR p_strUserPassword, BSTR "
        "p_strLanguage);",
        "[id(3)] void Logout([optional] int p_nFlags);",
        "[id(4)] void UiMainCall(int p_nCallType, BSTR p_strExternData);",
        "[id(5)] void BayLinkRecord(BSTR p_InfoStr);",
        "[id(6)] void CloseAlarmSound();",
        "[id(7)] void OnCloseCtrl(int p_nCloseType);",
        "[id(8)] void SetNetFlag(int p_nFlag);",
        "[id(9)] void SwitchTagPage(int p_nTagPageFlag);",
        "[id(10)] void CallTvWall(BSTR p_strChannelID);",
        "[id(11)] void OpenVideoWindows(BSTR p_strChannelID, int p_nPosX, int p_nPosY);",
        "[id(12)] void CloseAllVideoWindows();",
        "[id(1)] void switchMenu(int p_nCallType);",
        "[id(2)] void OnNotifyLogout();",
        "[id(3)] void EnbaleAlarmSound();",
        "[id(4)] void UpdateAlarmCount(int p_count);",
        "[id(5)] void UpLoadPicInfo(BSTR p_strInfo);",
    };
    for (const char* line : lines)
        EXPECT_TRUE(r.out.contains(QLatin1String(line))) << line;
    EXPECT_EQ(r.out.count(QStringLiteral("[id(")), 17);
    EXPECT_TRUE(r.out.contains(QStringLiteral("dispinterface ITolvaOcxQt\n")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("dispinterface ITolvaOcxQtEvents\n")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("library tolvaocxqtLib\n")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("helpstring(\"tolvaocxqt 1.00 Type Library\")")));
}

TEST(Page, BadCallsFailCleanlyAndTheControlStaysUsable)
{
    const QByteArray script = "call Nothing()\n"
                              "call GetVersion(1)\n"
                              "call Logout(1, 2)\n"
                              "call OnCloseCtrl(\"abc\")\n"
                              "call UiMainCall(0)\n"
                              "call Login(\"\", 0, \"a\", \"b\", \"en\")\n"
                              "call Login(\"127.0.0.1\", 70000, \"a\", \"b\", \"en\")\n"
                              "call Login(\"127.0.0.1\", -5, \"a\", \"b\", \"en\")\n"
                              "call OpenVideoWindows(\"\", 0, 0)\n"
                              "call BayLinkRecord(\"only-one-part\")\n"
                              "call OnCloseCtrl(99)\n"
                              "call Login(\"unterminated)\n"
                              "hello\n"
                              "call GetVersion()\n";
    const PageRun r = runPage({}, script);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList expected = {"return Nothing error -3",
                                  "return GetVersion error -4",
                                  "return Logout error -4",
                                  "return OnCloseCtrl error -5",
                                  "return UiMainCall error -4",
                                  "return Login",
                                  "return Login",
                                  "return Login",
                                  "return OpenVideoWindows",
                                  "return BayLinkRecord",
                                  "return OnCloseCtrl",
                                  "return error -6",
                                  "return error -6",
                                  "return GetVersion 3.11.000.427277"};
    QStringList returns, progress;
    for (const QString& line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        (line.startsWith(QLatin1String("progress ")) ? progress : returns) << line;
    EXPECT_EQ(returns, expected);
    EXPECT_TRUE(progress.contains(QStringLiteral("progress Login Fail - Invalid server address")))
        << r.out.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("unknown method")));
    EXPECT_TRUE(r.err.contains(QStringLiteral("wrong number of arguments")));
}

TEST(Page, AbsurdOptionsAreRefused)
{
    const QList<QStringList> cases = {
        {"--server", "127.0.0.1", "--port", "0"},
        {"--server", "127.0.0.1", "--port", "65536"},
        {"--server", "127.0.0.1", "--port", "12ab"},
        {"--server", "", "--port", "80"},
        {"--language", "fr"},
    };
    for (const QStringList& args : cases) {
        const PageRun r = runPage(args, "");
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("tolva-page: "))) << r.err.toStdString();
    }
}

TEST(Page, ThePasswordIsNeverEchoedNorLogged)
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("TOLVA_PASSWORD"), QStringLiteral("Secret-From-Env-93"));
    env.insert(QStringLiteral("TOLVA_LOG_STDERR"), QStringLiteral("1"));
    const QStringList args = {"--server", "127.0.0.1", "--port",     QString::number(closedPort()),
                              "--user",   "admin",     "--language", "en"};
    PageRun r = runPage(args, "call GetVersion()\n", env);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("return Login\n"))) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains(QStringLiteral("Secret-From-Env-93")));
    EXPECT_FALSE(r.err.contains(QStringLiteral("Secret-From-Env-93")));

    // The password is never taken from the command line, where every local user reads it.
    r = runPage(args + QStringList{"--password", "Secret-On-Line-17"}, "");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("--password is not taken"))) << r.err.toStdString();
    EXPECT_FALSE(r.out.contains(QStringLiteral("return Login")));

    // The first line of standard input, with --password-stdin; the lines after it are page calls.
    r = runPage(args + QStringList{"--password-stdin"},
                "Secret-On-Stdin-17\ncall Login(\"127.0.0.1\", 1, \"u\", \"Secret-In-Call-5\", \"en\")\n"
                "call GetVersion()\n",
                env);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("return Login\n"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("return GetVersion 3.11.000.427277\n"))) << r.out.toStdString();
    for (const char* secret : {"Secret-On-Stdin-17", "Secret-In-Call-5", "Secret-From-Env-93"}) {
        EXPECT_FALSE(r.out.contains(QLatin1String(secret)));
        EXPECT_FALSE(r.err.contains(QLatin1String(secret)));
    }
    QFile log(testkit::ProcessControlFolder().LogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << log.fileName().toStdString();
    const QByteArray text = log.readAll();
    EXPECT_TRUE(text.contains("base library started"));
    EXPECT_FALSE(text.contains("Secret-On-Stdin-17"));
    EXPECT_FALSE(text.contains("Secret-In-Call-5"));
    EXPECT_FALSE(text.contains("Secret-From-Env-93"));
}

// TOLVA_PASSWORD is wiped from the page's environment block, which every
// process of the same user reads in /proc/PID/environ for the page's whole life.
TEST(Page, ThePasswordLeavesTheEnvironmentAsItIsRead)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome());
    testkit::ProcessControlFolder().Apply(env);
    env.insert(QStringLiteral("TOLVA_PASSWORD"), QStringLiteral("Secret-In-Environ-41"));
    p.setProcessEnvironment(env);
    p.start(QString::fromLocal8Bit(qgetenv("TOLVA_BIN_DIR")) + QStringLiteral("/tolva-page"),
            {"--server", "127.0.0.1", "--port", QString::number(closedPort()), "--user", "admin"});
    ASSERT_TRUE(p.waitForStarted(10000));
    // Its standard input stays open: the page runs, waiting for calls.
    QByteArray out;
    for (int i = 0; i < 300 && !out.contains("return Login\n"); ++i)
        if (p.waitForReadyRead(200))
            out += p.readAllStandardOutput();
    ASSERT_TRUE(out.contains("return Login\n")) << out.toStdString();
    QFile environ(QStringLiteral("/proc/%1/environ").arg(p.processId()));
    ASSERT_TRUE(environ.open(QIODevice::ReadOnly));
    const QByteArray block = environ.readAll();
    EXPECT_TRUE(block.contains("QT_QPA_PLATFORM=offscreen"));
    EXPECT_FALSE(block.contains("Secret-In-Environ-41"));
    p.closeWriteChannel();
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
    }
}

// Runs the page logged in to tolva-sim until `until` appears in its output or the time is up;
// the password comes from TOLVA_PASSWORD or, with viaStdin, the first line of standard input.
QString pageAgainstSim(const char* password, const QString& until, bool viaStdin = false)
{
    simtest::SimProcess sim;
    if (!sim.startDefault())
        return QStringLiteral("tolva-sim did not start");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome());
    env.remove(QStringLiteral("TOLVA_PASSWORD"));
    if (!viaStdin)
        env.insert(QStringLiteral("TOLVA_PASSWORD"), QString::fromLatin1(password));
    p.setProcessEnvironment(env);
    QStringList args = {QStringLiteral("--server"),   QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                        QString::number(sim.port()),  QStringLiteral("--user"),    QStringLiteral("admin"),
                        QStringLiteral("--language"), QStringLiteral("en")};
    if (viaStdin)
        args << QStringLiteral("--password-stdin");
    p.start(QString::fromLocal8Bit(qgetenv("TOLVA_BIN_DIR")) + QStringLiteral("/tolva-page"), args);
    if (viaStdin && p.waitForStarted(10000))
        p.write(QByteArray(password) + '\n');
    QString out;
    QElapsedTimer t;
    t.start();
    while (!out.contains(until) && t.elapsed() < 55000 && p.state() != QProcess::NotRunning) {
        p.waitForReadyRead(200);
        out += QString::fromUtf8(p.readAllStandardOutput());
    }
    p.closeWriteChannel();
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished();
    }
    out += QString::fromUtf8(p.readAllStandardOutput());
    return out;
}

TEST(Page, LoginAgainstTheSimulatorPrintsEveryStepThenTheMenuSwitch)
{
    const QString out = pageAgainstSim("s3cret", QStringLiteral("event switchMenu(-1)"));
    const QStringList steps = {"progress Login OK", "progress Initing DeviceInfo", "progress Init DeviceInfo OK",
                               "progress Client Init OK", "event switchMenu(-1)"};
    int at = 0;
    for (const QString& step : steps) {
        const int found = out.indexOf(step + QLatin1Char('\n'), at);
        ASSERT_GE(found, 0) << step.toStdString() << " missing or out of order in:\n" << out.toStdString();
        at = found + step.size();
    }
    EXPECT_FALSE(out.contains(QLatin1String("Login Fail"))) << out.toStdString();
}

TEST(Page, APasswordOnStandardInputLogsIn)
{
    const QString out = pageAgainstSim("s3cret", QStringLiteral("event switchMenu(-1)"), true);
    EXPECT_TRUE(out.contains(QLatin1String("progress Client Init OK\n"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QLatin1String("event switchMenu(-1)\n"))) << out.toStdString();
}

TEST(Page, AWrongPasswordPrintsItsFailureAndNoMenuSwitch)
{
    const QString out = pageAgainstSim("wrong", QStringLiteral("progress Login Fail"));
    EXPECT_TRUE(out.contains(QLatin1String("progress Login Fail - Invalid Password\n"))) << out.toStdString();
    EXPECT_FALSE(out.contains(QLatin1String("switchMenu"))) << out.toStdString();
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
