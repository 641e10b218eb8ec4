#pragma once
// tolva-page as the operator runs it, for tests: a private Xvfb, the page in a
// folder of its own (its settings, catalogue, pictures and log apart from any
// other test), logged in to tolva-sim; lines sent to the page and its output
// awaited, the control's log awaited, widgets located and clicked with
// xdotool, screenshots taken with ImageMagick's import.
//
//   testkit::PageDriver page;
//   ASSERT_TRUE(page.StartX());
//   ASSERT_TRUE(page.Sim().startDefault());
//   ASSERT_TRUE(page.StartPage()) << page.Output().toStdString();
//   page.Line("call UiMainCall(0, \"\")");
//   ASSERT_TRUE(page.WaitOutput("return UiMainCall", 30000));
//   ASSERT_TRUE(page.WaitLog("IsRight", 30000));
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QThread>
#include <memory>
#include <string>
#include <vector>

#include "tests/fakes/ControlFolder.h"
#include "tests/fakes/ControlLog.h"
#include "tests/fakes/PrivateXvfb.h"
#include "tests/simulator/SimProcess.h"

namespace testkit {

inline QString BinDir()
{
    return qEnvironmentVariable("TOLVA_BIN_DIR");
}

// A file under the test's screenshot folder (TOLVA_SCREEN_DIR).
inline QString ScreenPath(const QString& name)
{
    const QString dir = qEnvironmentVariable("TOLVA_SCREEN_DIR");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

class PageDriver {
public:
    // screen as Xvfb takes it; the page fills it, at the console's default 1440 x 860.
    explicit PageDriver(const std::string& screen = "1440x860x24") : m_x(screen)
    {
        static int argc = 1;
        static char name[] = "page_test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        m_log.Mark(m_folder.LogPath());
    }
    ~PageDriver() { Stop(); }
    PageDriver(const PageDriver&) = delete;
    PageDriver& operator=(const PageDriver&) = delete;

    // The private X server; the page and the programs Run starts use it.
    bool StartX()
    {
        if (!m_folder.IsValid() || !m_x.Start())
            return false;
        m_env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(m_x.Name()));
        m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return true;
    }
    // The environment of the page and of Run's programs (the system's, plus the display).
    QProcessEnvironment& Env() { return m_env; }
    simtest::SimProcess& Sim() { return m_sim; }
    // The page's own folder: its "Config.xml", "Localcfg.ini", LocalRes/, Picture/, Record/, log.
    const ControlFolder& Folder() const { return m_folder; }
    QString FilePath(const QString& name) const { return m_folder.FilePath(name); }

    // Starts the page (through launcher, a command and its arguments, when given) and
    // logs in to the simulator on port (0: Sim()'s); true once until is in its output.
    bool StartPage(int port = 0, const QString& password = QStringLiteral("s3cret"),
                   const QString& until = QStringLiteral("event switchMenu("), const QStringList& launcher = {})
    {
        if (!StartProcess(launcher))
            return false;
        Line(QStringLiteral("call Login(\"127.0.0.1\", %1, \"admin\", \"%2\", \"en\")")
                 .arg(port > 0 ? port : m_sim.port())
                 .arg(password));
        return WaitOutput(until, 90000);
    }
    // The simulator (with more options) and the page, logged in.
    bool StartLoggedIn(const std::vector<std::string>& simArgs = {})
    {
        return m_sim.startDefault(simArgs) && StartPage();
    }
    // The page started without a login.
    bool StartProcess(const QStringList& launcher = {})
    {
        m_page.reset(new QProcess);
        QProcessEnvironment env = m_env;
        m_folder.Apply(env);
        m_page->setProcessEnvironment(env);
        m_page->setProcessChannelMode(QProcess::SeparateChannels);
        m_page->setWorkingDirectory(m_folder.Path());
        const QString page = BinDir() + QStringLiteral("/tolva-page");
        if (launcher.isEmpty())
            m_page->start(page, QStringList());
        else
            m_page->start(launcher.first(), launcher.mid(1) + QStringList{page});
        return m_page->waitForStarted(10000);
    }
    // Logs out and quits the page; the simulator and the X server stay.
    void StopPage()
    {
        if (!m_page)
            return;
        Line(QStringLiteral("call Logout()"));
        Line(QStringLiteral("quit"));
        if (!m_page->waitForFinished(20000)) {
            m_page->kill();
            m_page->waitForFinished(5000);
        }
        m_out += QString::fromUtf8(m_page->readAllStandardOutput());
        m_page.reset();
    }
    void Stop()
    {
        StopPage();
        m_sim.stop();
        m_x.Stop();
    }
    bool IsRunning() const { return m_page && m_page->state() == QProcess::Running; }
    QProcess* Process() { return m_page.get(); }

    void Line(const QString& text)
    {
        if (!m_page)
            return;
        m_page->write(text.toUtf8() + '\n');
        m_page->waitForBytesWritten(5000);
    }
    // Waits for text anywhere in the page's output so far.
    bool WaitOutput(const QString& text, int ms) { return WaitOutputFrom(0, text, ms) >= 0; }
    // Waits for text after what earlier WaitNext calls matched.
    bool WaitNext(const QString& text, int ms)
    {
        const int at = WaitOutputFrom(m_next, text, ms);
        if (at < 0)
            return false;
        m_next = at + text.size();
        return true;
    }
    // Where text stands in the output from position from on, or -1 after ms.
    int WaitOutputFrom(int from, const QString& text, int ms)
    {
        QElapsedTimer t;
        t.start();
        for (;;) {
            const int at = m_out.indexOf(text, from);
            if (at >= 0)
                return at;
            if (t.elapsed() > ms || !IsRunning())
                return -1;
            m_page->waitForReadyRead(200);
            m_out += QString::fromUtf8(m_page->readAllStandardOutput());
        }
    }
    const QString& Output() const { return m_out; }
    // Forgets the output so far (before a new login of the same page, say).
    void ClearOutput()
    {
        m_out.clear();
        m_next = 0;
    }
    // True once the page has handled every line sent so far: it answers a screenshot
    // line when the lines before it are done.
    bool Sync()
    {
        const QString file = m_folder.FilePath(QStringLiteral("sync%1.png").arg(++m_syncs));
        Line(QStringLiteral("screenshot %1").arg(file));
        const bool done = WaitOutput(QStringLiteral("screenshot %1").arg(file), 30000);
        QFile::remove(file);
        return done;
    }

    // The lines of the page's answer to line that begin with one of the prefixes.
    QStringList Ask(const QString& line, const QStringList& prefixes)
    {
        m_out += QString::fromUtf8(m_page ? m_page->readAllStandardOutput() : QByteArray());
        const int from = m_out.size();
        Line(line);
        QStringList out;
        if (!Sync())
            return out;
        for (const QString& l : m_out.mid(from).split(QLatin1Char('\n')))
            for (const QString& p : prefixes)
                if (l == p || l.startsWith(p + QLatin1Char(' ')) || l.startsWith(p + QLatin1Char(':')))
                    out << l;
        return out;
    }
    // The tool tip on screen, asked until one shows or ms; empty when none did.
    QString ToolTip(int ms)
    {
        QElapsedTimer t;
        t.start();
        do {
            const QStringList lines = Ask(QStringLiteral("tooltip"), {QStringLiteral("tooltip")});
            if (!lines.isEmpty() && lines.last().size() > 8)
                return lines.last().mid(8);
            QThread::msleep(100);
        } while (t.elapsed() < ms);
        return QString();
    }
    // The text of the first visible label of that object name; null when none shows.
    QString LabelText(const QString& name)
    {
        const QString head = QStringLiteral("label ") + name;
        const QStringList lines = Ask(QStringLiteral("label-text ") + name, {head});
        if (lines.isEmpty() || lines.last().size() <= head.size())
            return QString();
        return lines.last().mid(head.size() + 1);
    }
    // The rows of every visible table: "table NAME ROWS COLUMNS" and "row N: CELL | ..." lines.
    QStringList TableRows()
    {
        return Ask(QStringLiteral("table-rows"), {QStringLiteral("table"), QStringLiteral("row")});
    }

    // The control's log since the driver was made (or since MarkLog).
    QString LogSince() const { return m_log.Since(); }
    void MarkLog() { m_log.Mark(); }
    bool WaitLog(const QString& text, int ms) const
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

    // A program (xdotool, import, sqlite3, ...) run in the page's environment; true when it exits with 0.
    bool RunTool(const QString& program, const QStringList& args, QByteArray* out = nullptr)
    {
        QProcess p;
        p.setProcessEnvironment(m_env);
        p.start(program, args);
        if (!p.waitForFinished(30000))
            return false;
        if (out)
            *out = p.readAllStandardOutput();
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    bool Click(int x, int y, int button = 1, int repeat = 1)
    {
        return RunTool(QStringLiteral("xdotool"),
                       {QStringLiteral("mousemove"), QString::number(x), QString::number(y), QStringLiteral("click"),
                        QStringLiteral("--repeat"), QString::number(repeat), QString::number(button)});
    }
    bool Click(const QPoint& at, int button = 1) { return Click(at.x(), at.y(), button); }
    bool MoveMouse(const QPoint& at)
    {
        return RunTool(QStringLiteral("xdotool"),
                       {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
    }
    // Presses keys on the X server ("Up", "Return", "ctrl+a", ...).
    bool Key(const QString& keys) { return RunTool(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}); }
    // Types text on the X server.
    bool Type(const QString& text) { return RunTool(QStringLiteral("xdotool"), {QStringLiteral("type"), text}); }
    // The whole screen, also kept under name; null when it could not be taken.
    QImage Shot(const QString& name)
    {
        const QString file = ScreenPath(name);
        if (!RunTool(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), file}))
            return QImage();
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    }
    // Screenshots until pred holds for one, or ms; the last one.
    template <typename Pred>
    QImage ShotUntil(Pred pred, int ms, const QString& name)
    {
        QElapsedTimer t;
        t.start();
        QImage img;
        do {
            img = Shot(name);
            if (!img.isNull() && pred(img))
                break;
            QThread::msleep(100);
        } while (t.elapsed() < ms);
        return img;
    }

    // Where the page's "locate-item" (tree item) or "locate-button" (button, tab or
    // object name) line puts text on the screen, asked again until ms; null when
    // nothing visible reads it.
    QRect LocateItem(const QString& text, int ms = 20000) { return Locate(QStringLiteral("item"), text, ms); }
    QRect LocateButton(const QString& text, int ms = 20000) { return Locate(QStringLiteral("button"), text, ms); }
    // The top-left corner of the last visible window whose name matches, or (-1, -1) after ms.
    QPoint WindowAt(const QString& name, int ms)
    {
        QRect r;
        return WindowGeometry(name, ms, &r) ? r.topLeft() : QPoint(-1, -1);
    }
    bool WindowGeometry(const QString& name, int ms, QRect* r)
    {
        QByteArray ids;
        QElapsedTimer t;
        t.start();
        while (!RunTool(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", name}, &ids) &&
               t.elapsed() < ms)
            QThread::msleep(100);
        const QByteArray id = ids.trimmed().split('\n').last();
        return !id.isEmpty() && Geometry(id, r);
    }
    // Top left corner and size of a window by its X id.
    bool Geometry(const QByteArray& window, QRect* r)
    {
        QByteArray out;
        if (!RunTool(QStringLiteral("xdotool"), {"getwindowgeometry", "--shell", QString::fromLatin1(window)}, &out))
            return false;
        int v[4] = {-1, -1, -1, -1};
        const char* keys[4] = {"X=", "Y=", "WIDTH=", "HEIGHT="};
        for (const QByteArray& l : out.split('\n'))
            for (int k = 0; k < 4; ++k)
                if (l.startsWith(keys[k]))
                    v[k] = l.mid(int(qstrlen(keys[k]))).toInt();
        *r = QRect(v[0], v[1], v[2], v[3]);
        return v[0] >= 0 && v[1] >= 0;
    }

    // A file of the page's folder written with bytes.
    bool WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(m_folder.FilePath(name));
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    }
    QByteArray ReadFile(const QString& name) const
    {
        QFile f(m_folder.FilePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // One setting of the page's "Config.xml" given before the page starts: the element
    // of that section set (the file, the section and the element added when missing; the
    // control takes its defaults for the rest).
    bool SetConfig(const char* section, const char* element, const QByteArray& value)
    {
        QByteArray xml = ReadFile(QStringLiteral("Config.xml"));
        if (xml.isEmpty())
            xml = "<?xml Version=\"2.0\" Encoding=\"UTF-8\"?>\n<WndShowInfo>\n</WndShowInfo>\n";
        const QByteArray sOpen = QByteArray("<") + section + ">", sClose = QByteArray("</") + section + ">";
        if (!xml.contains(sOpen))
            xml += sOpen + "\n" + sClose + "\n";
        const int sFrom = xml.indexOf(sOpen), sTo = xml.indexOf(sClose, sFrom);
        const QByteArray open = QByteArray("<") + element + ">", close = QByteArray("</") + element + ">";
        int from = xml.indexOf(open, sFrom);
        if (from < 0 || from > sTo) {
            xml.insert(sTo, "\t" + open + close + "\n");
            from = xml.indexOf(open, sFrom);
        }
        const int to = xml.indexOf(close, from);
        xml.replace(from + open.size(), to - from - open.size(), value);
        return WriteFile(QStringLiteral("Config.xml"), xml);
    }
    // The sqlite3 shell's answer on the page's catalogue for the simulator's server.
    QString Sql(const QString& statement)
    {
        QByteArray out;
        // The console may be writing meanwhile: the shell waits for its lock.
        if (!RunTool(QStringLiteral("sqlite3"),
                     {"-cmd", ".timeout 10000", m_folder.FilePath(QStringLiteral("LocalRes/127.0.0.1.db")), statement},
                     &out))
            return QStringLiteral("sqlite3 failed");
        return QString::fromUtf8(out).trimmed();
    }
    // The files of a folder of the page's own ("Picture", "Record", ...).
    QStringList Files(const QString& folder) const
    {
        return QDir(m_folder.FilePath(folder)).entryList(QDir::Files, QDir::Name);
    }

private:
    QRect Locate(const QString& kind, const QString& text, int ms)
    {
        const QString reply = kind + QLatin1Char(' ') + text + QLatin1Char(' ');
        QElapsedTimer t;
        t.start();
        for (;;) {
            const int from = m_out.size();
            Line(QStringLiteral("locate-") + kind + QLatin1Char(' ') + text);
            // A call's return line follows the locate line's answer, or its refusal on standard error.
            Line(QStringLiteral("call GetVersion()"));
            const int end = WaitOutputFrom(from, QStringLiteral("return GetVersion"), 10000);
            if (end < 0)
                return QRect();
            const int at = m_out.indexOf(reply, from);
            if (at >= 0 && at < end) {
                const QStringList v =
                    m_out.mid(at + reply.size()).section(QLatin1Char('\n'), 0, 0).split(QLatin1Char(' '));
                if (v.size() == 4)
                    return QRect(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt());
            }
            if (t.elapsed() >= ms)
                return QRect();
            QThread::msleep(200);
        }
    }

    ControlFolder m_folder;
    PrivateXvfb m_x;
    QProcessEnvironment m_env = QProcessEnvironment::systemEnvironment();
    simtest::SimProcess m_sim;
    std::unique_ptr<QProcess> m_page;
    QString m_out;
    ControlLog m_log;
    int m_next = 0;
    int m_syncs = 0;
};

} // namespace testkit
