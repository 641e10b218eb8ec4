// The alarm linkage window as a demo alarm brings it up in tolva-page, in
// English and in Chinese under Xvfb against tolva-sim: its alarm-output list
// holds the site's alarm outputs, its command buttons lie whole inside the
// window at the form's height, and no text of it is cut. Screenshots of the
// window under screens/, the whole screen and the window alone.
#include <QImage>
#include <cstring>

#include "tests/page/PageWalk.h"

namespace {

class PageAlarmLinkage : public pagewalk::PageWalk {};

TEST_P(PageAlarmLinkage, OpensWithItsOutputsAndItsButtonsWhole)
{
    LogIn();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(Show("Alarm centre"));
    const int from = page.Output().size();
    ASSERT_TRUE(page.Sim().send("demo alarm"));
    ASSERT_GE(page.WaitOutputFrom(from, QStringLiteral("event UpdateAlarmCount("), 60000), 0);
    QRect window;
    ASSERT_TRUE(page.WindowGeometry(QStringLiteral("QAlarmLinkCtrl|Alarm linkage|报警联动"), 30000, &window));
    // The outputs of the demo's alarm host, listed for the alarm's source.
    QStringList outputs;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 30000) {
        bool inList = false;
        outputs.clear();
        for (const QString& line : page.TableRows()) {
            if (line.startsWith(QLatin1String("table ")))
                inList = line.startsWith(QLatin1String("table m_listOutCtrl "));
            else if (inList)
                outputs << line;
        }
        if (outputs.join(QLatin1Char('\n')).contains(QLatin1String("Siren")))
            break;
        QThread::msleep(200);
    }
    EXPECT_TRUE(outputs.join(QLatin1Char('\n')).contains(QLatin1String("Siren"))) << outputs.join('\n').toStdString();
    EXPECT_TRUE(outputs.join(QLatin1Char('\n')).contains(QLatin1String("Strobe Light")));
    for (const char* name : {"m_btnTalk", "m_btnAlarmManager", "m_btnOpenVideo", "m_chbLockAlarm", "m_btnSplitOne",
                             "m_btnSplitSixteen", "m_btnLockScreen"}) {
        const QRect b = page.LocateButton(QStringLiteral("m_pAlarmLinkControlBtnDlg/") + QLatin1String(name));
        ASSERT_FALSE(b.isNull()) << name;
        EXPECT_TRUE(window.contains(b)) << name << " at " << b.y() << "+" << b.height() << " in " << window.y() << "+"
                                        << window.height();
        // The form's 23 pixels of the buttons; the pause box takes the height of its text.
        if (std::strcmp(name, "m_chbLockAlarm") != 0)
            EXPECT_GE(b.height(), 23) << name;
    }
    for (const QString& f : SettledFaults())
        if (f.contains(QLatin1String("QAlarmLink")))
            report << f;
    // Whole, not elided with only its tool tip to show it whole.
    for (const QString& f : page.Ask(QStringLiteral("text-fit tipped"), {QStringLiteral("tipped")}))
        if (f.contains(QLatin1String("QAlarmLink")))
            report << f;
    const QImage shot = page.Shot(QStringLiteral("alarmlinkage_%1.png").arg(Language()));
    ASSERT_FALSE(shot.isNull());
    shot.copy(window).save(testkit::ScreenPath(QStringLiteral("alarmlinkage_window_%1.png").arg(Language())));
    EXPECT_TRUE(report.isEmpty()) << report.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, PageAlarmLinkage, ::testing::Values("en", "zh"));

} // namespace
