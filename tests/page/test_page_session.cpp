// tolva-page's session under Xvfb against tolva-sim: a login whose server
// lists are all empty, and the window closed as a window manager closes it
// (WM_DELETE_WINDOW) while two live pop-ups the page opened play: the page
// ends, and the session ends with a logout the server sees.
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

// Empty server lists (the list element without servers) are no servers of
// their types: the login completes and no failure is shown or logged.
TEST(PageSession, EmptyServerListsLogInWithoutAFailure)
{
    testkit::PageDriver page;
    ASSERT_TRUE(page.StartX());
    // Its log of every request on standard error.
    ASSERT_TRUE(page.Sim().start({"--org", simtest::demoOrg(), "--user", "admin", "--password", "s3cret",
                                  "--empty-server-lists", "--verbose"},
                                 {"TOLVA_LOG_STDERR=1"}) &&
                page.Sim().waitListening());
    ASSERT_TRUE(page.StartPage(0, QStringLiteral("s3cret"), QStringLiteral("progress Client Init OK")))
        << page.Output().toStdString();
    // Every list the console asks for at the login: two for the tree, six after the login.
    int lists = 0;
    std::string line;
    QElapsedTimer t;
    t.start();
    while (lists < 8 && t.elapsed() < 30000 && page.Sim().readErrLine(line, 30000))
        lists += line.find(": cuGetServerList ") != std::string::npos;
    ASSERT_EQ(8, lists);
    ASSERT_TRUE(page.Sync());
    EXPECT_FALSE(page.WaitOutput(QStringLiteral("Get Server List Fail"), 2000)) << page.Output().toStdString();
    EXPECT_TRUE(page.LabelText(QStringLiteral("notice")).isEmpty());
    const QStringList unread = page.LogSince().split(QLatin1Char('\n')).filter(QStringLiteral("server list of type"));
    EXPECT_TRUE(unread.isEmpty()) << unread.join(QLatin1Char('\n')).toStdString();
    page.Shot(QStringLiteral("page_session_empty_lists.png"));
}

TEST(PageSession, ClosingThePageWithTwoPopupsEndsThePageAndLogsOut)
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
