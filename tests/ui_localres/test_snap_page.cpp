// A snapshot as the operator takes it: tolva-page logged in to tolva-sim
// under a private Xvfb, the first demo camera opened from the tree, the live
// window's menu entry "Snapshot" clicked with xdotool, the dialog's Save
// pressed; the file, its catalogue row (read with the sqlite3 shell) and the
// notice on screen. Also continuous snapshots, silent snapshots, local
// recordings and uploads through the same menu.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <memory>

#include "player/CLumoPlayer.h"
#include "tests/simulator/SimFtp.h"

namespace {

int g_argc = 1;
char g_name[] = "ui_localres_page";
char* g_argv[] = {g_name, nullptr};

QString BinDir()
{
    return qEnvironmentVariable("TOLVA_BIN_DIR");
}

QString ScreenPath(const QString& name)
{
    const QString dir = qEnvironmentVariable("TOLVA_SCREEN_DIR");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

class Xvfb {
public:
    bool Start()
    {
        struct stat st;
        for (int n = 480; n < 520 && m_display < 0; ++n) {
            const std::string sock = "/tmp/.X11-unix/X" + std::to_string(n);
            const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
            if (stat(sock.c_str(), &st) != 0 && stat(lock.c_str(), &st) != 0)
                m_display = n;
        }
        if (m_display < 0)
            return false;
        m_process.start(QStringLiteral("Xvfb"), {Name(), "-screen", "0", "1600x900x24", "-nolisten", "tcp"});
        const std::string sock = "/tmp/.X11-unix/X" + std::to_string(m_display);
        QElapsedTimer t;
        t.start();
        while (stat(sock.c_str(), &st) != 0 && t.elapsed() < 10000)
            QThread::msleep(20);
        return stat(sock.c_str(), &st) == 0;
    }
    ~Xvfb()
    {
        m_process.terminate();
        m_process.waitForFinished(5000);
    }
    QString Name() const { return QStringLiteral(":%1").arg(m_display); }

private:
    int m_display = -1;
    QProcess m_process;
};

class SnapPage : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!QCoreApplication::instance())
            new QCoreApplication(g_argc, g_argv);
    }
    void SetUp() override
    {
        ASSERT_TRUE(m_x.Start());
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("DISPLAY"), m_x.Name());
        m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_log = BinDir() + QStringLiteral("/tolvac3_log.log");
        QFile log(m_log);
        m_logStart = log.exists() ? log.size() : 0;
        m_pictures = QDir(BinDir() + QStringLiteral("/Picture")).entryList(QDir::Files);
        m_records = QDir(BinDir() + QStringLiteral("/Record")).entryList(QDir::Files);
    }
    void TearDown() override
    {
        if (m_page) {
            Line(QStringLiteral("call Logout()"));
            Line(QStringLiteral("quit"));
            if (!m_page->waitForFinished(20000)) {
                m_page->kill();
                m_page->waitForFinished(5000);
            }
        }
        m_sim.stop();
        for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
            QFile f(BinDir() + QLatin1Char('/') + it.key());
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                f.write(it.value());
        }
        // Only the pictures this test wrote go.
        for (const QString& f : NewPictures())
            QFile::remove(BinDir() + QStringLiteral("/Picture/") + f);
        for (const QString& f : NewRecords())
            QFile::remove(BinDir() + QStringLiteral("/Record/") + f);
    }
    static QStringList Fresh(const QString& folder, const QStringList& before)
    {
        QStringList fresh;
        for (const QString& f : QDir(BinDir() + QLatin1Char('/') + folder).entryList(QDir::Files))
            if (!before.contains(f))
                fresh << f;
        return fresh;
    }
    // Replaces a file next to the control for this test; TearDown puts it back.
    bool Replace(const QString& name, const QByteArray& bytes)
    {
        QFile f(BinDir() + QLatin1Char('/') + name);
        if (!m_kept.contains(name)) {
            if (!f.open(QIODevice::ReadOnly))
                return false;
            m_kept[name] = f.readAll();
            f.close();
        }
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        return f.write(bytes) == bytes.size();
    }
    // The text of one element of "Config.xml" replaced.
    bool SetConfig(const char* element, const QByteArray& value)
    {
        QFile f(BinDir() + QStringLiteral("/Config.xml"));
        if (!f.open(QIODevice::ReadOnly))
            return false;
        QByteArray xml = f.readAll();
        const QByteArray open = QByteArray("<") + element + ">", close = QByteArray("</") + element + ">";
        const int from = xml.indexOf(open), to = xml.indexOf(close);
        if (from < 0 || to < from)
            return false;
        xml.replace(from + open.size(), to - from - open.size(), value);
        return Replace(QStringLiteral("Config.xml"), xml);
    }
    QStringList NewPictures() const { return Fresh(QStringLiteral("Picture"), m_pictures); }
    QStringList NewRecords() const { return Fresh(QStringLiteral("Record"), m_records); }
    // Opens the first demo encoder's four channels in the live view.
    void OpenCameras()
    {
        Line(QStringLiteral("call UiMainCall(0, \"\")"));
        ASSERT_TRUE(WaitOutput(QStringLiteral("return UiMainCall"), 30000));
        // The page window stands at the top left; its first video window spans about
        // (170, 0) to (660, 395).
        Line(QStringLiteral("wait 1000"));
        Line(QStringLiteral("dblclick-item HQ Roof Encoder"));
        ASSERT_TRUE(WaitLog(QStringLiteral("IsRight"), 30000));
    }
    // The first video window's menu, opened with a right click, and its entry on the given
    // line (from 0): Close Video, Close All Video, Stream, Snapshot, Continuous Snapshot,
    // Start Record, ...
    enum MenuLine { LineSnapshot = 3, LineContinuous = 4, LineRecord = 5 };
    void ClickWindowMenu(int line)
    {
        ASSERT_TRUE(Click(420, 200, 3));
        QThread::msleep(800);
        const int lineY[] = {216, 240, 272, 297, 322, 347};
        ASSERT_TRUE(Click(486, lineY[line]));
    }
    // Clicks an entry until the log shows what it does (entries are enabled once the
    // video shows, which takes a while on a loaded machine).
    bool ClickUntilLogged(int line, const QString& text)
    {
        for (int attempt = 0; attempt < 6; ++attempt) {
            QThread::msleep(3000);
            ClickWindowMenu(line);
            if (WaitLog(text, 8000))
                return true;
            Run(QStringLiteral("xdotool"), {"key", "Escape"});
        }
        return false;
    }
    QString Sql(const QString& statement)
    {
        QByteArray out;
        // The console may be writing meanwhile: the shell waits for its lock.
        if (!Run(QStringLiteral("sqlite3"),
                 {"-cmd", ".timeout 10000", BinDir() + QStringLiteral("/LocalRes/127.0.0.1.db"), statement}, &out))
            return QStringLiteral("sqlite3 failed");
        return QString::fromUtf8(out).trimmed();
    }
    bool StartPage()
    {
        m_page.reset(new QProcess);
        m_page->setProcessEnvironment(m_env);
        m_page->setWorkingDirectory(BinDir());
        m_page->start(BinDir() + QStringLiteral("/tolva-page"), QStringList());
        if (!m_page->waitForStarted(10000))
            return false;
        Line(QStringLiteral("call Login(\"127.0.0.1\", %1, \"admin\", \"s3cret\", \"en\")")
                 .arg(m_simPort > 0 ? m_simPort : m_sim.port()));
        return WaitOutput(QStringLiteral("event switchMenu("), 90000);
    }
    void Line(const QString& text)
    {
        m_page->write(text.toUtf8() + '\n');
        m_page->waitForBytesWritten(5000);
    }
    bool WaitOutput(const QString& text, int ms)
    {
        QElapsedTimer t;
        t.start();
        while (!m_out.contains(text)) {
            if (t.elapsed() > ms || m_page->state() != QProcess::Running)
                return false;
            m_page->waitForReadyRead(200);
            m_out += QString::fromUtf8(m_page->readAllStandardOutput());
        }
        return true;
    }
    QString LogSince() const
    {
        QFile f(m_log);
        if (f.open(QIODevice::ReadOnly) && f.seek(m_logStart))
            return QString::fromUtf8(f.readAll());
        return QString();
    }
    bool WaitLog(const QString& text, int ms)
    {
        QElapsedTimer t;
        t.start();
        do {
            if (LogSince().contains(text))
                return true;
            QThread::msleep(100);
        } while (t.elapsed() < ms);
        return false;
    }
    bool Run(const QString& program, const QStringList& args, QByteArray* out = nullptr)
    {
        QProcess p;
        p.setProcessEnvironment(m_env);
        p.start(program, args);
        if (!p.waitForFinished(30000))
            return false;
        if (out)
            *out = p.readAllStandardOutput();
        return p.exitCode() == 0;
    }
    bool Click(int x, int y, int button = 1)
    {
        return Run(QStringLiteral("xdotool"),
                   {"mousemove", QString::number(x), QString::number(y), "click", QString::number(button)});
    }
    // The top-left corner of the first window whose name matches, or (-1, -1).
    QPoint WindowAt(const QString& name, int ms)
    {
        QByteArray id;
        QElapsedTimer t;
        t.start();
        while (!Run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", name}, &id) && t.elapsed() < ms)
            QThread::msleep(100);
        if (id.trimmed().isEmpty())
            return QPoint(-1, -1);
        QByteArray geometry;
        if (!Run(QStringLiteral("xdotool"),
                 {"getwindowgeometry", "--shell", QString::fromLatin1(id.trimmed().split('\n').last())}, &geometry))
            return QPoint(-1, -1);
        QPoint at(-1, -1);
        for (const QByteArray& l : geometry.split('\n')) {
            if (l.startsWith("X="))
                at.setX(l.mid(2).toInt());
            if (l.startsWith("Y="))
                at.setY(l.mid(2).toInt());
        }
        return at;
    }
    QImage Shot(const QString& name)
    {
        const QString file = ScreenPath(name);
        if (!Run(QStringLiteral("import"), {"-window", "root", file}))
            return QImage();
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    }

    // A file port of the player shows the first camera's pattern from the file:
    // a black field with a white ball.
    static void ExpectPlaysTheFirstCamerasPattern(const QString& file)
    {
        CLumoPlayer player;
        ASSERT_EQ(player.openFile(file.toUtf8().constData()), LUMO_OK);
        ASSERT_EQ(player.play(nullptr), LUMO_OK);
        QImage picture;
        QElapsedTimer t;
        t.start();
        while (picture.isNull() && t.elapsed() < 30000) {
            QThread::msleep(50);
            picture = player.currentPicture();
        }
        player.stop();
        player.close();
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(352, 288));
        int black = 0, white = 0;
        for (int y = 0; y < picture.height(); y += 4)
            for (int x = 0; x < picture.width(); x += 4) {
                const QColor c = picture.pixelColor(x, y);
                black += c.value() < 40;
                white += c.red() > 215 && c.green() > 215 && c.blue() > 215;
            }
        EXPECT_GT(black, 4000) << black << " " << white;
        EXPECT_GT(white, 20) << black << " " << white;
    }

    Xvfb m_x;
    QProcessEnvironment m_env;
    simtest::SimProcess m_sim;
    std::unique_ptr<QProcess> m_page;
    QString m_out, m_log;
    qint64 m_logStart = 0;
    int m_simPort = 0;
    QStringList m_pictures, m_records;
    QMap<QString, QByteArray> m_kept;
};

TEST_F(SnapPage, SnapshotOfTheFirstCameraIsSavedCataloguedAndNoticed)
{
    ASSERT_TRUE(m_sim.startDefault({}));
    ASSERT_TRUE(StartPage()) << m_out.toStdString();
    OpenCameras();
    // The window's menu entry "Snapshot" is enabled once its video shows: on a loaded
    // machine the menu is opened again until the dialog comes.
    QPoint dialog(-1, -1);
    for (int attempt = 0; attempt < 6 && dialog.x() < 0; ++attempt) {
        QThread::msleep(3000);
        ClickWindowMenu(LineSnapshot);
        dialog = WindowAt(QStringLiteral("QSnapPicCtrl"), 8000);
        if (dialog.x() < 0)
            Run(QStringLiteral("xdotool"), {"key", "Escape"});
    }
    ASSERT_GE(dialog.x(), 0) << "no snapshot dialog";
    QThread::msleep(1000);
    const QImage shown = Shot(QStringLiteral("snapshot.png"));
    ASSERT_FALSE(shown.isNull());
    // The picture area shows the first camera's pattern: a black field with a white ball.
    int black = 0, white = 0, other = 0;
    for (int y = dialog.y() + 40; y < dialog.y() + 480; y += 4)
        for (int x = dialog.x() + 20; x < dialog.x() + 480; x += 4) {
            const QColor c = shown.pixelColor(x, y);
            if (c.value() < 40)
                ++black;
            else if (c.red() > 215 && c.green() > 215 && c.blue() > 215)
                ++white;
            else
                ++other;
        }
    EXPECT_GT(black, 8 * (white + other)) << black << " " << white << " " << other;
    EXPECT_GT(white, 30);

    ASSERT_TRUE(Click(dialog.x() + 629, dialog.y() + 471)); // Save
    ASSERT_TRUE(WaitLog(QStringLiteral("notice: SaveCapPic Succeed"), 30000));
    QThread::msleep(500);
    Shot(QStringLiteral("snapshot_saved.png"));

    // One new picture, named after device, channel and time, in the default format (.bmp).
    const QStringList fresh = NewPictures();
    ASSERT_EQ(fresh.size(), 1) << fresh.join(QLatin1Char(' ')).toStdString();
    const QString name = fresh[0];
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^HQ Roof Encoder_Roof North_\\d{4}(_\\d\\d){5}\\.bmp$"))
                    .match(name)
                    .hasMatch())
        << name.toStdString();
    const QImage picture(BinDir() + QStringLiteral("/Picture/") + name);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(352, 288));
    EXPECT_LT(picture.pixelColor(20, 150).value(), 40);

    // Its catalogue row, as the sqlite3 shell reads it.
    EXPECT_EQ(Sql(QStringLiteral("SELECT nType, szDevTitle, szChnlTitle, szCatchReason FROM PicCapture WHERE "
                                 "szFileName = '%1';")
                      .arg(name)),
              QStringLiteral("0|HQ Roof Encoder|Roof North|daily maintain"));
}

TEST_F(SnapPage, ALocalRecordingIsWrittenCataloguedAndPlayableAgainAfterASecondLogin)
{
    const qint64 since = QDateTime::currentSecsSinceEpoch() - 1;
    const QString rows = QStringLiteral("SELECT szChnlTitle || '|' || szFileName || '|' || (nEndTime - nStartTime) "
                                        "FROM LocalRec WHERE nStartTime >= %1 ORDER BY nID;")
                             .arg(since);
    ASSERT_TRUE(m_sim.startDefault({}));
    for (int login = 0; login < 2; ++login) {
        if (login == 0) {
            ASSERT_TRUE(StartPage()) << m_out.toStdString();
        } else {
            Line(QStringLiteral("call Logout()"));
            ASSERT_TRUE(WaitOutput(QStringLiteral("return Logout"), 60000));
            m_out.clear();
            Line(QStringLiteral("call Login(\"127.0.0.1\", %1, \"admin\", \"s3cret\", \"en\")").arg(m_sim.port()));
            ASSERT_TRUE(WaitOutput(QStringLiteral("event switchMenu("), 90000)) << m_out.toStdString();
            m_logStart = QFile(m_log).size();
        }
        OpenCameras();
        // "Start Record", tried again until the session's file is made (the entry is
        // enabled once the video shows).
        const QString opened = QStringLiteral("CreateRecordSession:: Open file success");
        bool started = false;
        for (int attempt = 0; attempt < 6 && !started; ++attempt) {
            QThread::msleep(3000);
            ClickWindowMenu(LineRecord);
            started = WaitLog(opened, 8000);
            if (!started)
                Run(QStringLiteral("xdotool"), {"key", "Escape"});
        }
        ASSERT_TRUE(started) << "login " << login << ": no recording started";
        QThread::msleep(10000);
        ClickWindowMenu(LineRecord); // "Stop Record"
        QElapsedTimer t;
        t.start();
        while (Sql(rows).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size() < login + 1 && t.elapsed() < 30000)
            QThread::msleep(200);
        const QStringList lines = Sql(rows).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), login + 1) << Sql(rows).toStdString();
        const QStringList fields = lines.last().split(QLatin1Char('|'));
        ASSERT_EQ(fields.size(), 3);
        EXPECT_EQ(fields[0], QStringLiteral("Roof North"));
        EXPECT_NEAR(fields[2].toInt(), 10, 3);
        // The file carries the extension of the format found in the stream: the demo
        // cameras send plain MPEG-TS, whose frames are kept as they come (".zav"), which
        // ffprobe reads as H.264 352 x 288, about 25 pictures a second.
        const QString name = fields[1];
        EXPECT_TRUE(name.endsWith(QStringLiteral(".zav"))) << name.toStdString();
        const QString file = BinDir() + QStringLiteral("/Record/") + name;
        ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
        QByteArray probe;
        ASSERT_TRUE(Run(QStringLiteral("ffprobe"),
                        {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                         "stream=codec_name,width,height,nb_read_frames", "-of", "default=noprint_wrappers=1", file},
                        &probe));
        EXPECT_TRUE(probe.contains("codec_name=h264")) << probe.constData();
        EXPECT_TRUE(probe.contains("width=352")) << probe.constData();
        EXPECT_TRUE(probe.contains("height=288")) << probe.constData();
        const int at = probe.indexOf("nb_read_frames=");
        ASSERT_GE(at, 0) << probe.constData();
        const int frames = probe.mid(at + 15).split('\n').first().toInt();
        EXPECT_GT(frames, 150) << probe.constData();
        EXPECT_LT(frames, 400) << probe.constData();
        ExpectPlaysTheFirstCamerasPattern(file);
    }
}

TEST_F(SnapPage, WithMaxTimeOneARecordingEndsAfterSixtySeconds)
{
    // MaxTime is read from "Config.xml" next to the control at login: one minute here.
    ASSERT_TRUE(SetConfig("MaxTime", "1"));
    ASSERT_TRUE(m_sim.startDefault({}));
    ASSERT_TRUE(StartPage()) << m_out.toStdString();
    OpenCameras();
    bool started = false;
    for (int attempt = 0; attempt < 6 && !started; ++attempt) {
        QThread::msleep(3000);
        ClickWindowMenu(LineRecord);
        started = WaitLog(QStringLiteral("CreateRecordSession:: Open file success"), 8000);
        if (!started)
            Run(QStringLiteral("xdotool"), {"key", "Escape"});
    }
    ASSERT_TRUE(started);
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(WaitLog(QStringLiteral("notice: Record is Finished"), 120000));
    EXPECT_NEAR(t.elapsed() / 1000.0, 60.0, 6.0);
    const QString rows = Sql(QStringLiteral("SELECT nEndTime - nStartTime FROM LocalRec WHERE szFileName = '%1';")
                                 .arg(NewRecords().value(0)));
    EXPECT_NEAR(rows.toInt(), 60, 3) << rows.toStdString();
}

TEST_F(SnapPage, AnUploadReachesTheSimulatorsFtpServerAndThePageGetsItsEvent)
{
    // The simulator's picture FTP server, and the console's FTP settings pointing at it.
    simtest::SimFtp ftp;
    ASSERT_TRUE(ftp.Start());
    ASSERT_TRUE(SetConfig("FtpPath", QByteArray::fromStdString(ftp.Url("pictures/1"))));
    ASSERT_TRUE(SetConfig("FtpUseName", QByteArray::fromStdString(ftp.user)));
    ASSERT_TRUE(Replace(QStringLiteral("Config.xml.ftp"), QByteArray::fromStdString(ftp.password)));
    // The Upload button is shown by the test switch.
    m_env.insert(QStringLiteral("TOLVA_SNAP_UPLOAD"), QStringLiteral("1"));
    m_simPort = ftp.sim.port();
    ASSERT_TRUE(StartPage()) << m_out.toStdString();
    OpenCameras();
    QPoint dialog(-1, -1);
    for (int attempt = 0; attempt < 6 && dialog.x() < 0; ++attempt) {
        QThread::msleep(3000);
        ClickWindowMenu(LineSnapshot);
        dialog = WindowAt(QStringLiteral("QSnapPicCtrl"), 8000);
        if (dialog.x() < 0)
            Run(QStringLiteral("xdotool"), {"key", "Escape"});
    }
    ASSERT_GE(dialog.x(), 0) << "no snapshot dialog";
    QThread::msleep(1000);
    Shot(QStringLiteral("upload_dialog.png"));
    ASSERT_TRUE(Click(dialog.x() + 544, dialog.y() + 471)); // Upload
    const QPoint form = WindowAt(QStringLiteral("QUploadPicDlg"), 15000);
    ASSERT_GE(form.x(), 0) << "no event form";
    QThread::msleep(800);
    Shot(QStringLiteral("upload_form.png"));
    ASSERT_TRUE(Click(form.x() + 147, form.y() + 302)); // Ok
    ASSERT_TRUE(WaitOutput(QStringLiteral("event UpLoadPicInfo("), 60000)) << m_out.toStdString();
    ASSERT_TRUE(WaitLog(QStringLiteral("notice: Upload Pic Success"), 30000));
    Shot(QStringLiteral("upload_done.png"));

    // The event's one argument is the JSON text, quoted by the page.
    const int from = m_out.indexOf(QStringLiteral("event UpLoadPicInfo(\"")) + 21;
    const int to = m_out.indexOf(QStringLiteral("\")"), from);
    QString text = m_out.mid(from, to - from);
    text.replace(QStringLiteral("\\n"), QStringLiteral("\n")).replace(QStringLiteral("\\\""), QStringLiteral("\""));
    const QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
    EXPECT_EQ(o.keys(),
              QStringList({"address", "eventDesc", "eventSource", "eventType", "fileName", "path", "screenTime"}))
        << text.toStdString();
    const QStringList fresh = NewPictures();
    ASSERT_EQ(fresh.size(), 1);
    const QString name = fresh[0];
    EXPECT_EQ(o.value("fileName").toString(), name);
    EXPECT_EQ(o.value("path").toString(), QStringLiteral("pictures/1/") + name);
    QFile local(BinDir() + QStringLiteral("/Picture/") + name);
    QFile sent(QString::fromStdString(ftp.Path("pictures/1/")) + name);
    ASSERT_TRUE(local.open(QIODevice::ReadOnly));
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly)) << sent.fileName().toStdString();
    EXPECT_EQ(sent.readAll(), local.readAll());
}

TEST_F(SnapPage, AContinuousSnapshotSavesAndCataloguesThreePicturesAndRefusesASecondMeanwhile)
{
    ASSERT_TRUE(m_sim.startDefault({}));
    ASSERT_TRUE(StartPage()) << m_out.toStdString();
    OpenCameras();
    ASSERT_TRUE(ClickUntilLogged(LineContinuous, QStringLiteral("CaptureMulti:: index = 1,")));
    // Asked again while the first runs (pictures about 0, 2 and 4 s apart): refused.
    ClickWindowMenu(LineContinuous);
    ASSERT_TRUE(WaitLog(QStringLiteral("notice: Be multisnaping ,please wait!"), 15000));
    QThread::msleep(300);
    Shot(QStringLiteral("multisnap_busy.png"));
    ASSERT_TRUE(WaitLog(QStringLiteral("notice: Continue Capture Pic Succeed"), 60000));
    EXPECT_FALSE(LogSince().contains(QStringLiteral("CaptureMulti:: index = 2,")));

    // Three pictures, named after device, channel and time, and their rows.
    const QStringList fresh = NewPictures();
    ASSERT_EQ(fresh.size(), 3) << fresh.join(QLatin1Char(' ')).toStdString();
    for (const QString& name : fresh) {
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^HQ Roof Encoder-Roof North-\\d{4}(-\\d\\d){5}-\\d{3}\\.bmp$"))
                        .match(name)
                        .hasMatch())
            << name.toStdString();
        const QImage picture(BinDir() + QStringLiteral("/Picture/") + name);
        EXPECT_EQ(picture.size(), QSize(352, 288)) << name.toStdString();
        EXPECT_EQ(Sql(QStringLiteral("SELECT szDevTitle || '|' || szChnlTitle FROM PicCapture WHERE szFileName = "
                                     "'%1';")
                          .arg(name)),
                  QStringLiteral("HQ Roof Encoder|Roof North"))
            << name.toStdString();
    }
}

TEST_F(SnapPage, WithSilenceSavedASnapshotIsSavedAtOnceWithoutTheDialog)
{
    // Silence as saved in "Config.xml" by an earlier run: no dialog, no reason.
    ASSERT_TRUE(SetConfig("Silence", "1"));
    ASSERT_TRUE(m_sim.startDefault({}));
    ASSERT_TRUE(StartPage()) << m_out.toStdString();
    OpenCameras();
    ASSERT_TRUE(ClickUntilLogged(LineSnapshot, QStringLiteral("notice: SaveCapPic Succeed")))
        << "dialog shown: " << (WindowAt(QStringLiteral("QSnapPicCtrl"), 100).x() >= 0);
    EXPECT_LT(WindowAt(QStringLiteral("QSnapPicCtrl"), 1000).x(), 0);
    const QStringList fresh = NewPictures();
    ASSERT_EQ(fresh.size(), 1) << fresh.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(Sql(QStringLiteral("SELECT szChnlTitle || '|' || szCatchReason || '|' || szRemark FROM PicCapture "
                                 "WHERE szFileName = '%1';")
                      .arg(fresh[0])),
              QStringLiteral("Roof North||"));
}

} // namespace
