// tolva-page run by an ordinary user from a copy of the program folder that
// user cannot write, under Xvfb against tolva-sim: the settings, the
// catalogue, the history and the log land in the user's XDG folders, what the
// program folder held is read first, the program folder stays as it was, and
// --language en gives English although the program folder's settings say
// Chinese. Screenshots under screens/.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include "tests/fakes/XvfbEnvironment.h"
#include "tests/simulator/SimProcess.h"

namespace {

const ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new testkit::XvfbEnvironment("page_user_folder", "1280x800x24"));

const uid_t kNobody = 65534;

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Every path below folder with the digest of each file: the folder as it stands.
QStringList Listing(const QString& folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        QString line = path.mid(folder.size());
        if (info.isFile() && !info.isSymLink())
            line += QLatin1Char(' ') +
                    QString::fromLatin1(QCryptographicHash::hash(Bytes(path), QCryptographicHash::Md5).toHex());
        out << line;
    }
    out.sort();
    return out;
}

// One history record: name, channel id, item type, channel number.
QByteArray Record(const QByteArray& name, const QByteArray& id, int type, int number)
{
    QByteArray b(332, '\0');
    b.replace(0, name.size(), name);
    b.replace(260, id.size(), id);
    for (int i = 0; i < 4; ++i) {
        b[324 + i] = char((type >> (8 * i)) & 0xFF);
        b[328 + i] = char((number >> (8 * i)) & 0xFF);
    }
    return b;
}

class UserFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.startDefault());
        ASSERT_TRUE(root.isValid());
        // The temporary folder is its owner's only: the user must reach the copy in it.
        ASSERT_EQ(0, chmod(QFile::encodeName(root.path()).constData(), 0755));
        program = root.filePath(QStringLiteral("program"));
        home = root.filePath(QStringLiteral("home"));
        ASSERT_TRUE(QDir().mkpath(home));
        // The build's program folder without what a control run wrote into it.
        ASSERT_EQ(0, QProcess::execute(QStringLiteral("cp"),
                                       {QStringLiteral("-a"), qEnvironmentVariable("TOLVA_BIN_DIR"), program}));
        for (const QString& name : QDir(program).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
            if (name == QLatin1String("LocalRes") || name.startsWith(QLatin1String("Config.xml")) ||
                name.startsWith(QLatin1String("tolvac3_")) || name.endsWith(QLatin1String(".log")) ||
                name.endsWith(QLatin1String(".record")) || name == QLatin1String("Localcfg.ini")) {
                QFileInfo(QDir(program).filePath(name)).isDir()
                    ? (void)QDir(QDir(program).filePath(name)).removeRecursively()
                    : (void)QFile::remove(QDir(program).filePath(name));
            }
        }
        // What the program folder holds: Chinese stored, a split of 9, one camera in the history.
        ASSERT_TRUE(Write(program + QStringLiteral("/Localcfg.ini"), "[Language]\ntype=1\n[OEM]\napp=Tolva\n"));
        ASSERT_TRUE(Write(program + QStringLiteral("/Config.xml"),
                          "<?xml Version=\"2.0\" Encoding=\"UTF-8\"?>\n<WndShowInfo>\n\t<FPS>1</FPS>\n</WndShowInfo>\n"
                          "<BaseSettingInfo>\n\t<SplitNum>9</SplitNum>\n</BaseSettingInfo>\n"));
        history = Record("Gate In", "1000007$1$0$1", 44, 1);
        // Under the name earlier versions gave it.
        ASSERT_TRUE(Write(program + QStringLiteral("/127.0.0.1-admin--History.record"), history));
        // A catalogue with a row of its own.
        ASSERT_TRUE(QDir().mkpath(program + QStringLiteral("/LocalRes")));
        ASSERT_EQ(0,
                  QProcess::execute(QStringLiteral("sqlite3"),
                                    {program + QStringLiteral("/LocalRes/127.0.0.1.db"),
                                     QStringLiteral("CREATE TABLE Mine(x TEXT); INSERT INTO Mine VALUES('kept');")}));
        ASSERT_EQ(
            0, QProcess::execute(QStringLiteral("chmod"), {QStringLiteral("-R"), QStringLiteral("a-w,a+rX"), program}));
        before = Listing(program);
        if (getuid() == 0) {
            ASSERT_EQ(0, chown(QFile::encodeName(home).constData(), kNobody, kNobody));
        }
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
        QProcess::execute(QStringLiteral("chmod"), {QStringLiteral("-R"), QStringLiteral("u+w"), root.path()});
    }
    // tolva-page of the copy, as an ordinary user (root runs it as nobody).
    void Start(const QStringList& args)
    {
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        env.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/state"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
        env.insert(QStringLiteral("TOLVA_PASSWORD"), QStringLiteral("s3cret"));
        page.setProcessEnvironment(env);
        const QString exe = program + QStringLiteral("/tolva-page");
        if (getuid() == 0)
            page.start(QStringLiteral("setpriv"),
                       QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                   QStringLiteral("--clear-groups"), exe} +
                           args);
        else
            page.start(exe, args);
        ASSERT_TRUE(page.waitForStarted(10000));
    }
    bool Send(const QByteArray& line, const QString& until, int ms = 90000)
    {
        page.write(line + '\n');
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms && page.state() == QProcess::Running) {
            page.waitForReadyRead(100);
            out += QString::fromUtf8(page.readAllStandardOutput());
            err += QString::fromUtf8(page.readAllStandardError());
            if (out.contains(until))
                return true;
        }
        out += QString::fromUtf8(page.readAllStandardOutput());
        err += QString::fromUtf8(page.readAllStandardError());
        return false;
    }

    simtest::SimProcess sim;
    QTemporaryDir root;
    QString program, home;
    QByteArray history;
    QStringList before;
    QProcess page;
    QString out, err;
};

TEST_F(UserFolder, AProgramFolderTheUserCannotWriteLeavesEverythingWrittenToTheUsersFolders)
{
    Start({QStringLiteral("--server"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
           QString::number(sim.port()), QStringLiteral("--user"), QStringLiteral("admin"), QStringLiteral("--language"),
           QStringLiteral("en")});
    // The console is ready: the page shows live view.
    ASSERT_TRUE(Send("", QStringLiteral("event switchMenu(-1)\nreturn UiMainCall\n")))
        << out.toStdString() << err.toStdString();
    page.write("wait 1500\n");
    const QString shot = home + QStringLiteral("/console.png");
    ASSERT_TRUE(Send("screenshot " + QFile::encodeName(shot), QStringLiteral("screenshot ") + shot))
        << out.toStdString() << err.toStdString();
    page.write("quit\n");
    ASSERT_TRUE(page.waitForFinished(30000));
    out += QString::fromUtf8(page.readAllStandardOutput());
    const QString screens = qEnvironmentVariable("TOLVA_SCREEN_DIR");
    QDir().mkpath(screens);
    QFile::remove(screens + QStringLiteral("/user-folder-console.png"));
    EXPECT_TRUE(QFile::copy(shot, screens + QStringLiteral("/user-folder-console.png")));

    // English, as asked, over the Chinese the program folder's settings hold.
    EXPECT_TRUE(out.contains(QStringLiteral("progress Loading TalkMonitorCtrl\n"))) << out.toStdString();
    EXPECT_FALSE(out.contains(QString::fromUtf8("正在加载"))) << out.toStdString();
    const QString settings = home + QStringLiteral("/config/tolva");
    const QString data = home + QStringLiteral("/data/tolva");
    const QString state = home + QStringLiteral("/state/tolva");
    QSettings ini(settings + QStringLiteral("/Localcfg.ini"), QSettings::IniFormat);
    EXPECT_EQ(2, ini.value(QStringLiteral("Language/type")).toInt());
    // The program folder's settings were read first: its own value, saved in the user's folder.
    EXPECT_EQ(QStringLiteral("Tolva"), ini.value(QStringLiteral("OEM/app")).toString());
    EXPECT_TRUE(Bytes(settings + QStringLiteral("/Config.xml")).contains("<SplitNum>9</SplitNum>"))
        << Bytes(settings + QStringLiteral("/Config.xml")).toStdString();
    // The catalogue, the history (taken from the program folder) and the log.
    QProcess shell;
    shell.start(QStringLiteral("sqlite3"), {data + QStringLiteral("/LocalRes/127.0.0.1.db"),
                                            QStringLiteral("SELECT x FROM Mine; SELECT count(*) FROM sqlite_master "
                                                           "WHERE name='PicCapture';")});
    ASSERT_TRUE(shell.waitForFinished(10000));
    EXPECT_EQ(QByteArray("kept\n1\n"), shell.readAllStandardOutput());
    // The history taken from the program folder (under its present name), written again as the history document of its record.
    EXPECT_TRUE(Bytes(data + QStringLiteral("/127.0.0.1-admin-History.record"))
                    .contains("<History id=\"1000007$1$0$1\" type=\"3\" />"))
        << Bytes(data + QStringLiteral("/127.0.0.1-admin-History.record")).toStdString();
    EXPECT_TRUE(Bytes(state + QStringLiteral("/tolvac3_log.log")).contains("base library started"));
    // The user's files are the user's own.
    for (const QString& f : {settings + QStringLiteral("/Config.xml"), data + QStringLiteral("/LocalRes/127.0.0.1.db"),
                             state + QStringLiteral("/tolvac3_log.log")}) {
        struct stat st;
        ASSERT_EQ(0, stat(QFile::encodeName(f).constData(), &st)) << f.toStdString();
        EXPECT_EQ(getuid() == 0 ? kNobody : getuid(), st.st_uid) << f.toStdString();
    }
    // The program folder is as it was.
    EXPECT_EQ(before, Listing(program));

    // The console drawn: the live view's dark ground with the skin's light tree text, not a bare window.
    const QImage image(shot);
    ASSERT_FALSE(image.isNull());
    int dark = 0, total = 0;
    for (int y = 100; y < image.height() - 100; y += 17) {
        for (int x = 300; x < image.width() - 100; x += 17) {
            ++total;
            dark += image.pixelColor(x, y).value() < 90;
        }
    }
    EXPECT_GT(dark, total / 2) << dark << " of " << total;
}

} // namespace
