// Successes as the operator meets them, on a 1440 x 860 screen against tolva-sim: the PTZ
// panel's lock of the Yard PTZ camera, a snapshot of its window saved, a recording of it
// started, a voice talk with the demo IPC opened (a private PulseAudio server as the sound
// card) and a checkpoint bay's car pictures saved each rise a notice with the neutral title
// ("Notice", "提示") and the neutral blue mark, not the warning's amber triangle under
// "Warning information". Screenshots under screens/.
#include <QImage>
#include <functional>

#include "tests/fakes/PictureLook.h"
#include "tests/page/PageWalk.h"
#include "tests/ui_talk/PulseServer.h"

namespace {

class PageNotice : public pagewalk::PageWalk {
public:
    // For the table's steps.
    using PageWalk::ByMenu;
    using PageWalk::MenuEntry;
    using PageWalk::page;
    using PageWalk::Press;
    using PageWalk::PtzPanel;
    using PageWalk::Show;
    using PageWalk::Wait;

    // Where the notice stands once it has risen and stands still; null when none rose in ms.
    QRect RisenNotice(int ms = 30000)
    {
        QRect at, last;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            at = WindowOf(QStringLiteral("QNotifyDlg"));
            if (!at.isNull() && at == last)
                return at;
            last = at;
            QThread::msleep(300);
        }
        return QRect();
    }
    // Waits until no notice shows, so that the next one to rise is the step's own.
    bool NoNotice(int ms = 60000)
    {
        QElapsedTimer t;
        t.start();
        while (!WindowOf(QStringLiteral("QNotifyDlg")).isNull() && t.elapsed() < ms)
            QThread::msleep(300);
        return WindowOf(QStringLiteral("QNotifyDlg")).isNull();
    }

protected:
    void SetUp() override
    {
        // The talk's microphone and speakers.
        ASSERT_TRUE(m_pulse.Start()) << "the private PulseAudio server did not start";
        page.Env() = m_pulse.Environment();
        page.Env().insert(QStringLiteral("PULSE_SERVER"), m_pulse.Server());
    }
    // The page goes before the sound server.
    void TearDown() override { page.Stop(); }

    talktest::PulseServer m_pulse;
};

struct Case {
    const char* shown;
    // Brings the success about; false when it could not be made.
    std::function<bool(PageNotice&)> make;
    // The notice's text as the control logs it, en and zh; null where it logs none.
    const char* en;
    const char* zh;
};

const QPoint kWindow1(420, 200);

TEST_P(PageNotice, ASuccessShowsTheNeutralPictureAndTitle)
{
    LogIn();
    if (HasFatalFailure())
        return;
    const Case cases[] = {
        {"PTZ locked", [](PageNotice& t) { return t.PtzPanel() && t.Press("m_btnLock"); }, nullptr, nullptr},
        // The window's menu: "Snapshot" (fourth entry) opens the snapshot manager; saved.
        {"Snapshot saved",
         [](PageNotice& t) {
             const QRect save = t.ByMenu(kWindow1, 4, "m_btnSave");
             return !save.isNull() && t.page.Click(save.center());
         },
         "Snapshot saved", "\xe4\xbf\x9d\xe5\xad\x98\xe6\x8a\x93\xe5\x9b\xbe\xe6\x88\x90\xe5\x8a\x9f"},
        // "Start Record", the sixth entry.
        {"Recording started", [](PageNotice& t) { return t.Show("Live view") && t.MenuEntry(kWindow1, 6); },
         "Recording started.", "\xe5\xbd\x95\xe5\x83\x8f\xe5\xbc\x80\xe5\xa7\x8b\xef\xbc\x81"},
        // The demo IPC's channel, three departments deep, chosen in the talk tree; the talk
        // button (under the video) opens the format dialog, whose OK starts the talk.
        {"Voice talk opened",
         [](PageNotice& t) {
             if (!t.Show("Talk") || !t.Press("m_pTalkRadioBtn"))
                 return false;
             for (const char* department : {"Tolva Demo Group", "Headquarters", "Lobby and Entrances"}) {
                 t.page.Line(QStringLiteral("dblclick-item %1").arg(QLatin1String(department)));
                 t.page.Sync();
             }
             for (int attempt = 0; attempt < 3; ++attempt) {
                 t.page.Line(QStringLiteral("dblclick-item Main Entrance"));
                 t.page.Sync();
                 t.page.Click(829, 820);
                 if (t.Press("m_BtnOk", 15000))
                     return true;
             }
             return false;
         },
         "Voice talk opened", "\xe6\x89\x93\xe5\xbc\x80\xe5\xaf\xb9\xe8\xae\xb2\xe6\x88\x90\xe5\x8a\x9f"},
        // A checkpoint lane opened in a bay of the plates view; once its car has come, the
        // bay's menu: "save" (third entry) saves its pictures.
        {"Picture saved",
         [](PageNotice& t) {
             if (!t.Show("Plates") || t.page.LocateItem(QStringLiteral("Access Road"), 60000).isNull())
                 return false;
             t.page.Line(QStringLiteral("dblclick-item Access Road"));
             return t.page.Sync() && t.page.WaitLog(QStringLiteral("car list row 1 | "), 60000) &&
                    t.MenuEntry(kWindow1, 3);
         },
         nullptr, nullptr},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString shown = QLatin1String(c.shown);
        ASSERT_TRUE(NoNotice()) << "a notice stays before " << c.shown;
        page.MarkLog();
        ASSERT_TRUE(c.make(*this)) << "could not make " << c.shown;
        const char* text = Language() == QLatin1String("zh") ? c.zh : c.en;
        if (text && !page.WaitLog(QStringLiteral("notice: ") + QString::fromUtf8(text), 30000)) {
            report << QStringLiteral("%1: not noticed").arg(shown);
            continue;
        }
        const QRect at = RisenNotice();
        if (at.isNull()) {
            report << QStringLiteral("%1: no notice").arg(shown);
            continue;
        }
        const QImage shot = page.Shot(QStringLiteral("notice_success_%1_%2.png").arg(++n).arg(Language()));
        const QString title = page.LabelText(QStringLiteral("m_labelTitle"));
        const QString neutral = Language() == QLatin1String("zh") ? QString::fromUtf8("\xe6\x8f\x90\xe7\xa4\xba")
                                                                  : QStringLiteral("Notice");
        if (title != neutral)
            report << QStringLiteral("%1: titled \"%2\"").arg(shown, title);
        // The mark's place in the notice: no amber of the warning triangle, the neutral blue.
        const QRect mark = QRect(10, 40, 67, 57).translated(at.topLeft()).intersected(shot.rect());
        if (looktest::Near(shot, mark, qRgb(0xf0, 0xb3, 0x5a), 40) > 0)
            report << QStringLiteral("%1: a warning triangle").arg(shown);
        if (looktest::Near(shot, mark, qRgb(0x3b, 0x82, 0xc4), 40) <= 30)
            report << QStringLiteral("%1: no neutral mark").arg(shown);
    }
    EXPECT_TRUE(report.isEmpty()) << report.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, PageNotice, ::testing::Values("en", "zh"));

} // namespace
