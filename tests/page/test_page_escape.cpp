// Escape, pressed as the operator presses it (a real key to the window in front), on the
// dialogs and pop-ups the modules open, on a 1440 x 860 screen against tolva-sim: the live
// view's custom layout box closes; the TV wall's save-task dialog, the PTZ panel's preset
// and cruise dialogs and the page's live pop-up take every key and stay. Screenshots under
// screens/.
#include <functional>

#include "tests/page/PageWalk.h"

namespace {

class PageEscape : public pagewalk::PageWalk {
public:
    // For the table's steps.
    using PageWalk::page;
    using PageWalk::Press;
    using PageWalk::PtzPanel;
    using PageWalk::Show;
    using PageWalk::Wait;

    bool WindowShown(const QString& cls) { return !WindowOf(cls).isNull(); }
};

struct Case {
    const char* shown;
    // Opens it; false when it could not be opened.
    std::function<bool(PageEscape&)> open;
    // Whether it still shows.
    std::function<bool(PageEscape&)> showing;
    // The button that closes it when Escape does not.
    const char* close;
    // Whether Escape closes it.
    bool closes;
};

TEST_P(PageEscape, EscapeClosesTheDialogsThatLetItAndNoOther)
{
    LogIn();
    if (HasFatalFailure())
        return;
    auto widget = [](const char* name) {
        return [name](PageEscape& t) { return !t.Wait(name, 0).isNull(); };
    };
    const Case cases[] = {
        {"Live view / custom layout",
         [](PageEscape& t) { return t.Show("Live view") && t.Press("m_btnCustom") && !t.Wait("Merge", 5000).isNull(); },
         widget("Merge"), "Cancel", true},
        {"TV wall / save task",
         [](PageEscape& t) {
             if (!t.Show("TV wall"))
                 return false;
             // The editor lays its bar out again after it shows: a press that missed is made again.
             for (int attempt = 0; attempt < 3; ++attempt)
                 if (t.Press("m_btnSaveTask") && !t.Wait("m_lineEdit", 5000).isNull())
                     return true;
             return false;
         },
         widget("m_lineEdit"), "m_btnCancel", false},
        {"Live view / PTZ preset",
         [](PageEscape& t) { return t.PtzPanel() && t.Press("addButton") && !t.Wait("cancelButton", 5000).isNull(); },
         widget("cancelButton"), "cancelButton", false},
        {"Live view / PTZ cruise",
         [](PageEscape& t) {
             // The cruise page, from the panel's list of pages.
             return t.Press("cmbPtzOptions") && t.page.Key(QStringLiteral("Down")) &&
                    t.page.Key(QStringLiteral("Return")) && t.page.Sync() && t.Press("m_btnCruiseTabWndAdd") &&
                    !t.Wait("m_btnAddPresetpos", 5000).isNull();
         },
         widget("m_btnAddPresetpos"), "m_btnCancel", false},
        {"Live pop-up",
         [](PageEscape& t) {
             t.page.Line(QStringLiteral("call OpenVideoWindows(\"1000001$1$0$1\", 500, 200)"));
             QElapsedTimer shown;
             shown.start();
             while (!t.WindowShown(QStringLiteral("QRealPlayWnd")) && shown.elapsed() < 20000)
                 QThread::msleep(300);
             return t.WindowShown(QStringLiteral("QRealPlayWnd"));
         },
         [](PageEscape& t) { return t.WindowShown(QStringLiteral("QRealPlayWnd")); }, nullptr, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString shown = QLatin1String(c.shown);
        ASSERT_TRUE(c.open(*this)) << "could not open " << c.shown;
        page.Shot(QStringLiteral("escape_%1_%2.png").arg(++n).arg(Language()));
        ASSERT_TRUE(page.Key(QStringLiteral("Escape")));
        ASSERT_TRUE(page.Sync());
        if (c.closes) {
            QElapsedTimer closing;
            closing.start();
            while (c.showing(*this) && closing.elapsed() < 5000)
                QThread::msleep(200);
            if (!c.showing(*this))
                continue;
            report << QStringLiteral("%1: Escape does not close it").arg(shown);
        } else {
            // Given the time a close would take, it still shows.
            QElapsedTimer staying;
            staying.start();
            while (c.showing(*this) && staying.elapsed() < 1500)
                QThread::msleep(200);
            if (!c.showing(*this)) {
                report << QStringLiteral("%1: Escape closed it").arg(shown);
                continue;
            }
        }
        if (c.close)
            ASSERT_TRUE(Press(c.close));
    }
    EXPECT_TRUE(report.isEmpty()) << report.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, PageEscape, ::testing::Values("en"));

} // namespace
