#pragma once
// tolva-page walked as the operator walks it, for the text tests: logged in to
// tolva-sim (demo organisation, its alarms and daily recordings) in a language
// under a private Xvfb at the console's default 1440 x 860, modules shown from
// the menu, the page's "text-fit" asked once what is shown has settled, and
// the faults gathered with the place they were seen.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QPair>
#include <QRect>
#include <QStringList>
#include <QThread>
#include <string>
#include <vector>

#include "tests/fakes/PageDriver.h"

namespace pagewalk {

// A module as its menu entry (the English text) names it, with its screenshot's name.
struct Module {
    const char* entry;
    const char* shot;
};

inline const Module kModules[] = {
    {"Live view", "liveview"},
    {"Playback", "playback"},
    {"Plates", "plates"},
    {"Map", "map"},
    {"Tasks", "tasks"},
    {"Alarm schemes", "schemes"},
    {"Alarm centre", "alarmcentre"},
    {"TV wall", "tvwall"},
    {"Talk", "talk"},
    {"Behaviour analysis", "behaviour"},
    {"Face recognition", "face"},
    {"Tracking", "tracking"},
    {"People count", "peoplecount"},
    {"Local resources", "localres"},
    {"Settings", "settings"},
};

// The page's menu column at the left of the screen.
const int kMenuWidth = 170;

class PageWalk : public ::testing::TestWithParam<const char*> {
protected:
    // Logged in in the test's language, the first module shown; more goes to tolva-sim.
    void LogIn(const std::vector<std::string>& more = {})
    {
        ASSERT_TRUE(page.StartX());
        std::vector<std::string> args = {"--demo-alarms", "--records-daily"};
        args.insert(args.end(), more.begin(), more.end());
        ASSERT_TRUE(page.Sim().startDefault(args));
        ASSERT_TRUE(page.StartProcess());
        page.Line(QStringLiteral("call Login(\"127.0.0.1\", %1, \"admin\", \"s3cret\", \"%2\")")
                      .arg(page.Sim().port())
                      .arg(Language()));
        ASSERT_TRUE(page.WaitOutput(QStringLiteral("event switchMenu(-1)"), 90000))
            << page.Output().toStdString() << QString::fromUtf8(page.Process()->readAllStandardError()).toStdString()
            << " exit " << page.Process()->exitCode() << " status " << page.Process()->exitStatus();
        ASSERT_TRUE(page.WaitOutput(QStringLiteral("return UiMainCall"), 60000));
    }
    QString Language() const { return QLatin1String(GetParam()); }

    // The page's "text-fit" answer: one line per fault of the kinds asked.
    QStringList Faults() { return page.Ask(QStringLiteral("text-fit"), m_kinds); }
    // The faults once what is shown has settled: three answers alike, a second apart.
    QStringList SettledFaults()
    {
        QStringList last = Faults();
        int alike = 1;
        QElapsedTimer t;
        t.start();
        while (alike < 3 && t.elapsed() < 30000) {
            QThread::msleep(1000);
            const QStringList now = Faults();
            alike = now == last ? alike + 1 : 1;
            last = now;
        }
        return last;
    }
    // The settled faults noted under shown, and a screenshot named shot_LANGUAGE.png.
    void Check(const QString& shown, const QString& shot)
    {
        for (const QString& f : SettledFaults())
            report << QStringLiteral("%1: %2").arg(shown, f);
        page.Shot(QStringLiteral("%1_%2.png").arg(shot, Language()));
    }
    // Where the shown tabs lie on the screen, with their texts.
    QList<QPair<QRect, QString>> Tabs()
    {
        QList<QPair<QRect, QString>> tabs;
        for (const QString& l : page.Ask(QStringLiteral("tabs"), {QStringLiteral("tab")})) {
            const QStringList v = l.split(QLatin1Char(' '));
            if (v.size() >= 5)
                tabs.append(
                    {QRect(v[1].toInt(), v[2].toInt(), v[3].toInt(), v[4].toInt()), v.mid(5).join(QLatin1Char(' '))});
        }
        return tabs;
    }
    // The module of that menu entry (its English text) shown.
    bool Show(const char* entry)
    {
        const int from = page.Output().size();
        page.Line(QStringLiteral("menu %1").arg(QLatin1String(entry)));
        return page.WaitOutputFrom(from, QStringLiteral("return UiMainCall"), 60000) >= 0 && page.Sync();
    }

    // The visible widget of that object name (or button text), waited for up to ms.
    QRect Wait(const char* name, int ms = 20000) { return page.LocateButton(QLatin1String(name), ms); }
    // Clicks the visible widget of that object name; false when none shows.
    bool Press(const char* name, int ms = 20000)
    {
        const QRect r = Wait(name, ms);
        return !r.isNull() && page.Click(r.center()) && page.Sync();
    }
    // Where the shown window whose class name ends with cls lies, from the page's "windows"; null for none.
    QRect WindowOf(const QString& cls)
    {
        for (const QString& l : page.Ask(QStringLiteral("windows"), {QStringLiteral("window")})) {
            const QStringList v = l.split(QLatin1Char(' '));
            if (v.size() >= 15 && v[14].endsWith(cls))
                return QRect(v[1].toInt(), v[2].toInt(), v[3].toInt(), v[4].toInt());
        }
        return QRect();
    }
    // The PTZ camera in window 1 and its panel's pages shown; false when the panel never shows.
    bool PtzPanel()
    {
        if (!Show("Live view"))
            return false;
        page.Line(QStringLiteral("dblclick-item Yard PTZ"));
        page.Sync();
        QRect more;
        QElapsedTimer t;
        t.start();
        while ((more = Wait("btnMoreFun", 0)).isNull() && t.elapsed() < 40000) {
            page.Click(QPoint(420, 200));
            QThread::msleep(1000);
        }
        return !more.isNull() && page.Click(more.center()) && page.Sync();
    }
    // A right click at a point, then the menu's entry downs entries down, by keys.
    bool MenuEntry(const QPoint& at, int downs)
    {
        if (!page.Click(at, 3) || !page.Sync())
            return false;
        QThread::msleep(300);
        for (int i = 0; i < downs; ++i)
            if (!page.Key(QStringLiteral("Down")))
                return false;
        return page.Key(QStringLiteral("Return")) && page.Sync();
    }
    // The menu's entry (as MenuEntry) until the widget of that name shows: a menu opened on a
    // loaded machine may take the keys late. The widget, or null.
    QRect ByMenu(const QPoint& at, int downs, const char* name)
    {
        for (int attempt = 0; attempt < 4; ++attempt) {
            if (!MenuEntry(at, downs))
                return QRect();
            const QRect shown = Wait(name, 5000);
            if (!shown.isNull())
                return shown;
            page.Key(QStringLiteral("Escape"));
            page.Sync();
        }
        return QRect();
    }
    // The style sheets the control's log names as missing from the skin.
    QStringList MissingSkinFiles()
    {
        QFile log(page.Folder().LogPath());
        QStringList missing;
        if (!log.open(QIODevice::ReadOnly))
            return {QStringLiteral("no log of the control")};
        for (const QString& line : QString::fromUtf8(log.readAll()).split(QLatin1Char('\n')))
            if (line.contains(QLatin1String("file not found: skin/")))
                missing << line.mid(line.indexOf(QLatin1String("skin/")));
        return missing;
    }
    // Playback shown, Roof North checked in its tree (located once to open its
    // parents, whichever the tree shows open, then where it stands) and its
    // recordings searched.
    void SearchRoofNorth()
    {
        ASSERT_TRUE(Show("Playback"));
        page.LocateItem(QStringLiteral("Roof North"));
        ASSERT_TRUE(page.Sync());
        const QRect north = page.LocateItem(QStringLiteral("Roof North"));
        ASSERT_FALSE(north.isNull());
        QThread::msleep(500);
        ASSERT_TRUE(page.Click(north.left() + 8, north.center().y()));
        ASSERT_TRUE(page.Sync());
        ASSERT_TRUE(Press("widget_12/m_btnSearch"));
    }

    testkit::PageDriver page{"1440x860x24"};
    // The text-fit kinds the test takes for faults.
    QStringList m_kinds{QStringLiteral("cut"), QStringLiteral("key"), QStringLiteral("alike")};
    QStringList report;
};

} // namespace pagewalk
