// tolva-page under Xvfb against tolva-sim, its window closed as a window
// manager closes it (WM_DELETE_WINDOW) while two live pop-ups the page opened
// play: the page ends, and the session ends with a logout the server sees.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <string>

#include "tests/fakes/PageDriver.h"

// After Qt's headers: Xlib's macros (Bool, Status) clash with them.
#include <X11/Xlib.h>

namespace {

// Asks the window to close, as a window manager's close button does.
bool SendDeleteWindow(const QByteArray& display, unsigned long window)
{
    Display* d = XOpenDisplay(display.constData());
    if (!d)
        return false;
    XEvent e = {};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(d, window, False, NoEventMask, &e) != 0;
    XSync(d, False);
    XCloseDisplay(d);
    return sent;
}

// The next line of the simulator that holds what, within ms; the lines read go to seen.
bool SimEvent(simtest::SimProcess& sim, const std::string& what, int ms, std::string* line)
{
    static std::string seen;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms && sim.readLine(*line, ms)) {
        seen += *line + "\n";
        if (line->find(what) != std::string::npos)
            return true;
    }
    *line = seen;
    return false;
}

TEST(PageClose, ClosingThePageWithTwoPopupsEndsThePageAndLogsOut)
{
    testkit::PageDriver page;
    ASSERT_TRUE(page.StartX());
    ASSERT_TRUE(page.Sim().startDefault({"--verbose"}));
    ASSERT_TRUE(page.StartPage()) << page.Output().toStdString();
    ASSERT_TRUE(page.WaitOutput(QStringLiteral("event switchMenu(-1)"), 60000));
    std::string line;
    ASSERT_TRUE(SimEvent(page.Sim(), " login ok", 30000, &line));
    const std::string session = line.substr(0, line.size() - 9);

    page.Line(QStringLiteral("call OpenVideoWindows(\"1000001$1$0$1\", 60, 120)"));
    ASSERT_TRUE(SimEvent(page.Sim(), " video 1000001$1 stream ", 30000, &line)) << line;
    page.Line(QStringLiteral("call OpenVideoWindows(\"1000004$1$0$1\", 460, 120)"));
    ASSERT_TRUE(SimEvent(page.Sim(), " video 1000004$1 stream ", 30000, &line)) << line;
    ASSERT_TRUE(page.Sync());
    page.Shot(QStringLiteral("page_close_popups.png"));

    QByteArray ids;
    ASSERT_TRUE(page.RunTool(QStringLiteral("xdotool"),
                             {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                              QStringLiteral("^Tolva operator console$")},
                             &ids));
    const QList<QByteArray> windows = ids.trimmed().split('\n');
    ASSERT_EQ(1, windows.size()) << ids.toStdString();
    ASSERT_TRUE(SendDeleteWindow(page.Env().value(QStringLiteral("DISPLAY")).toLocal8Bit(), windows[0].toULong()));

    ASSERT_TRUE(page.Process()->waitForFinished(30000)) << "the page still runs after its window was closed";
    EXPECT_EQ(QProcess::NormalExit, page.Process()->exitStatus());
    EXPECT_EQ(0, page.Process()->exitCode());
    EXPECT_TRUE(SimEvent(page.Sim(), session + " logout", 10000, &line)) << line;
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
