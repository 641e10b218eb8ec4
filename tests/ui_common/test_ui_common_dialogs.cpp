// Message boxes answer with the button clicked; notices come in turn; and the
// skinned widgets, drawn offscreen, carry the title colours their style sheets set.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QStandardItemModel>
#include <QTimer>

#include "KitTestEnv.h"
#include "tests/fakes/PictureLook.h"
#include "ui/common/QBmpDialog.h"
#include "ui/common/QBtnMgr.h"
#include "ui/common/QCalendarCtrl.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QMessageBoxEx.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/common/QPlaybackProgressBar.h"
#include "ui/common/QThumbContainer.h"
#include "ui/common/QThumbWidget.h"
#include "ui/common/QTimeBarHoverWidget.h"
#include "ui/common/QTimeInputDlg.h"

namespace QCommon = Wyn::QCommon;

TEST(MessageBox, ReturnsTheButtonClicked)
{
    kittest::UseLanguage(QStringLiteral("en"));
    struct Case {
        int buttons;
        const char* click;
        int result;
    } cases[] = {
        {1, "ok", 1},     {1, "close", 2}, {2, "cancel", 2}, {3, "ok", 1},
        {3, "cancel", 2}, {3, "close", 2}, {0, "close", 2},
    };
    for (const Case& c : cases) {
        kittest::MessageBoxAnswerer answers({c.click});
        EXPECT_EQ(QCommon::ShowMessageBox(nullptr, QStringLiteral("question %1").arg(c.buttons), c.buttons), c.result)
            << c.buttons << " " << c.click;
        EXPECT_EQ(answers.Texts(), QStringList{QStringLiteral("question %1").arg(c.buttons)});
    }
}

TEST(MessageBox, ShowsTheButtonsAsked)
{
    struct Case {
        int buttons;
        bool ok, cancel;
    } cases[] = {{1, true, false}, {2, false, true}, {3, true, true}, {7, false, false}};
    for (const Case& c : cases) {
        QMessageBoxEx box;
        bool ok = false, cancel = false;
        QTimer::singleShot(0, [&] {
            ok = box.m_btnOk->isVisible();
            cancel = box.m_btnCancel->isVisible();
            QTest::mouseClick(c.ok ? box.m_btnOk : box.m_btnClose, Qt::LeftButton);
        });
        EXPECT_EQ(box.ShowMessage(QStringLiteral("text"), c.buttons), c.ok ? 1 : 0);
        EXPECT_EQ(ok, c.ok) << c.buttons;
        EXPECT_EQ(cancel, c.cancel) << c.buttons;
    }
}

TEST(Notice, NoticesComeInTurnAndDuplicatesWait)
{
    Wyn::QNotifyDlg notice;
    ASSERT_EQ(notice.SetInterval(0), -1);
    ASSERT_EQ(notice.SetInterval(1), 0);
    notice.ShowNotify(QStringLiteral("first"));
    notice.ShowNotify(QStringLiteral("second"));
    notice.ShowNotify(QStringLiteral("first"));
    EXPECT_EQ(notice.Notices(), (QStringList{"first", "second"}));
    EXPECT_EQ(notice.CurrentNotice(), QStringLiteral("first"));
    QElapsedTimer t;
    t.start();
    QStringList shown;
    while (t.elapsed() < 20000 && (notice.IsAnimating() || shown.isEmpty())) {
        const QString text = notice.TextBox()->toPlainText();
        if (!text.isEmpty() && (shown.isEmpty() || shown.last() != text))
            shown << text;
        QTest::qWait(1);
    }
    EXPECT_FALSE(notice.IsAnimating());
    EXPECT_EQ(shown, (QStringList{"first", "second"}));
    EXPECT_TRUE(notice.Notices().isEmpty());
}

// The pointer holds a notice it is moved onto; one resting where the notice
// rises (the operator's last click) does not, so the notice goes in its time.
TEST(Notice, APointerAtRestUnderTheRisingNoticeDoesNotHoldIt)
{
    Wyn::QNotifyDlg notice;
    ASSERT_EQ(notice.SetInterval(1), 0);
    const QPoint inside(QGuiApplication::primaryScreen()->geometry().width() - notice.width() / 2,
                        notice.BaseY() - notice.height() / 2);
    QCursor::setPos(inside);
    ASSERT_EQ(QCursor::pos(), inside);
    notice.ShowNotify(QStringLiteral("at rest"));
    notice.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !notice.IsAnimating(); }, 20000));

    QCursor::setPos(inside + QPoint(0, notice.height()));
    notice.ShowNotify(QStringLiteral("moved onto"));
    notice.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return notice.y() == notice.BaseY() - notice.height(); }, 20000));
    QCursor::setPos(inside);
    // Several whole rounds of rising, holding and sinking.
    QTest::qWait(500);
    EXPECT_TRUE(notice.IsAnimating());
    EXPECT_EQ(notice.y(), notice.BaseY() - notice.height());
    QCursor::setPos(inside + QPoint(0, notice.height()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !notice.IsAnimating(); }, 20000));
}

// Each notice is shown under the title of its kind: a warning under "Warning
// information", plain information under the neutral "Notice", in both languages.
TEST(Notice, TheTitleFollowsTheKindOfTheNoticeShown)
{
    const struct {
        const char* language;
        const char* warning;
        const char* information;
    } cases[] = {{"en", "Warning information", "Notice"},
                 {"zh", "\xe8\xad\xa6\xe5\x91\x8a\xe4\xbf\xa1\xe6\x81\xaf", "\xe6\x8f\x90\xe7\xa4\xba"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(kittest::UseLanguage(QLatin1String(c.language)));
        Wyn::QNotifyDlg notice;
        ASSERT_EQ(notice.SetInterval(1), 0);
        notice.ShowNotify(QStringLiteral("Record start!"), Wyn::QNotifyDlg::NoticeInformation);
        notice.ShowNotify(QStringLiteral("Start Record Failed"));
        notice.ShowNotify(QStringLiteral("Succeed to tag"), Wyn::QNotifyDlg::NoticeInformation);
        QElapsedTimer t;
        t.start();
        QStringList seen;
        while (t.elapsed() < 20000 && notice.IsAnimating()) {
            const QString text = notice.TextBox()->toPlainText();
            const QString line = text + QLatin1Char('|') + notice.TitleText();
            if (!text.isEmpty() && (seen.isEmpty() || seen.last() != line))
                seen << line;
            QTest::qWait(1);
        }
        const QString warning = QString::fromUtf8(c.warning), information = QString::fromUtf8(c.information);
        EXPECT_EQ(seen, (QStringList{"Record start!|" + information, "Start Record Failed|" + warning,
                                     "Succeed to tag|" + information}))
            << c.language;
        // Idle, the popup keeps the warning title of notices told no kind.
        notice.ShowNotify(QStringLiteral("Device is offline"));
        EXPECT_EQ(notice.TitleText(), warning) << c.language;
    }
    kittest::UseLanguage(QStringLiteral("en"));
}

// A success shows the neutral mark (a blue disc) and band, a warning the amber triangle
// under the rust band: the picture and the title's ground follow the kind.
TEST(Notice, ThePictureAndBandFollowTheKind)
{
    ASSERT_TRUE(kittest::UseLanguage(QStringLiteral("en")));
    const QColor amber(0xf0, 0xb3, 0x5a), blue(0x3b, 0x82, 0xc4), rust(0x8a, 0x3b, 0x12);
    auto near = [](const QImage& img, const QColor& c) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor p = img.pixelColor(x, y);
                n += qAbs(p.red() - c.red()) + qAbs(p.green() - c.green()) + qAbs(p.blue() - c.blue()) < 40;
            }
        return n;
    };
    const struct {
        const char* text;
        Wyn::QNotifyDlg::NoticeKind kind;
        bool success;
    } cases[] = {{"Snapshot saved", Wyn::QNotifyDlg::NoticeInformation, true},
                 {"Start Record Failed", Wyn::QNotifyDlg::NoticeWarning, false}};
    for (const auto& c : cases) {
        Wyn::QNotifyDlg notice;
        ASSERT_EQ(notice.SetInterval(1), 0);
        notice.ShowNotify(QLatin1String(c.text), c.kind);
        notice.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return notice.TextBox()->toPlainText() == QLatin1String(c.text); }, 5000));
        const QImage mark = notice.PictureLabel()->grab().toImage();
        const QImage whole = notice.grab().toImage();
        whole.save(kittest::ScreensDir() + QStringLiteral("/notice_%1.png").arg(c.success ? "success" : "warning"));
        const QImage band = whole.copy(QRect(0, 0, whole.width(), 20));
        if (c.success) {
            EXPECT_EQ(notice.TitleText(), QStringLiteral("Notice"));
            EXPECT_EQ(near(mark, amber), 0) << "a warning triangle for a success";
            EXPECT_GT(near(mark, blue), 100);
            EXPECT_LT(near(band, rust), band.width() * 2) << "the warning's band for a success";
        } else {
            EXPECT_EQ(notice.TitleText(), QStringLiteral("Warning information"));
            EXPECT_GT(near(mark, amber), 100);
            EXPECT_GT(near(band, rust), band.width() * 10);
        }
        notice.Withdraw();
    }
}

namespace {
// Saves the drawing under the build folder and returns it for sampling.
QImage Screen(QWidget* w, const QString& name)
{
    const QImage img = w->grab().toImage();
    EXPECT_TRUE(img.save(kittest::ScreensDir() + QLatin1Char('/') + name + QStringLiteral(".png")))
        << name.toStdString();
    return img;
}

// The share of the region's pixels that have the colour.
double ShareOf(const QImage& img, const QRect& region, const QColor& colour)
{
    const QRect r = region & img.rect();
    int hits = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            hits += img.pixelColor(x, y) == colour ? 1 : 0;
    return r.isEmpty() ? 0.0 : double(hits) / (r.width() * r.height());
}
} // namespace

// A notice, in English and in Chinese, draws its picture left of the text and shows its bold title whole.
TEST(Screens, TheNoticeDrawsItsPictureAndItsWholeTitle)
{
    for (const char* language : {"en", "zh"}) {
        kittest::UseLanguage(QLatin1String(language));
        Wyn::QNotifyDlg notice;
        notice.TextBox()->setText(QStringLiteral("Camera 3 went offline."));
        notice.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&notice));
        const QImage shot = Screen(&notice, QStringLiteral("notice_%1").arg(QLatin1String(language)));
        auto* picture = notice.findChild<QLabel*>(QStringLiteral("m_labelNotifyPic"));
        ASSERT_NE(nullptr, picture);
        const QImage drawn = shot.copy(QRect(picture->mapTo(&notice, QPoint(0, 0)), picture->size()));
        EXPECT_GT(looktest::DrawnPixels(drawn), 200) << language;
        auto* title = notice.findChild<QLabel*>(QStringLiteral("m_labelTitle"));
        ASSERT_NE(nullptr, title);
        EXPECT_LE(title->fontMetrics().horizontalAdvance(title->text()), title->contentsRect().width())
            << language << " " << title->text().toStdString();
        EXPECT_LE(title->geometry().right(), notice.width()) << language;
    }
    kittest::UseLanguage(QStringLiteral("en"));
}

// A message box draws its warning picture left of the text and a cross on its close button.
TEST(Screens, TheMessageBoxDrawsItsWarningPictureAndItsCloseCross)
{
    kittest::UseLanguage(QStringLiteral("en"));
    QMessageBoxEx box;
    box.m_txtMsg->setText(QStringLiteral("The recording is locked."));
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const QImage shot = Screen(&box, QStringLiteral("messagebox_pictures"));
    auto part = [&](QWidget* w) { return shot.copy(QRect(w->mapTo(&box, QPoint(0, 0)), w->size())); };
    EXPECT_GT(looktest::DrawnPixels(part(box.m_labelWarningPic)), 200);
    EXPECT_GT(looktest::DrawnPixels(part(box.m_btnClose)), 10);
}

// Under the console's sheet (its buttons' padding) the message box's buttons stand whole in their band.
TEST(Screens, TheMessageBoxButtonsStandWholeInTheirBandUnderTheConsoleSheet)
{
    kittest::UseLanguage(QStringLiteral("en"));
    QWidget console;
    console.setStyleSheet(QString::fromUtf8(kittest::ReadFile(QStringLiteral("skin/theme/style.qss"))));
    ASSERT_FALSE(console.styleSheet().isEmpty());
    auto* box = new QMessageBoxEx(&console);
    box->m_txtMsg->setText(QStringLiteral("Save the settings?"));
    console.show();
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    for (QPushButton* button : {box->m_btnOk, box->m_btnCancel}) {
        const QRect band = button->parentWidget()->rect();
        EXPECT_TRUE(band.contains(button->geometry()))
            << button->text().toStdString() << " at y " << button->y() << " height " << button->height()
            << " in a band " << band.height();
    }
}

TEST(Screens, TitleBarsCarryTheirStyleSheetColours)
{
    kittest::UseLanguage(QStringLiteral("en"));

    QBmpDialog dialog;
    dialog.setObjectName(QStringLiteral("QBmpDialog"));
    ASSERT_TRUE(QCommon::LoadSkin(&dialog, QStringLiteral("QCommonCtrl")));
    dialog.resize(320, 200);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The title bars, beside their titles.
    EXPECT_GT(ShareOf(Screen(&dialog, QStringLiteral("dialog")), QRect(8, 2, 304, 18), QColor(0x31, 0x50, 0x7a)), 0.95);

    QMessageBoxEx box;
    box.m_txtMsg->setText(QStringLiteral("The recording is locked."));
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    EXPECT_GT(ShareOf(Screen(&box, QStringLiteral("messagebox")), QRect(120, 1, box.width() - 130, 6),
                      QColor(0x1e, 0x60, 0x91)),
              0.95);

    Wyn::QNotifyDlg notice;
    notice.TextBox()->setText(QStringLiteral("Camera 3 went offline."));
    notice.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&notice));
    EXPECT_GT(ShareOf(Screen(&notice, QStringLiteral("notice")), QRect(120, 1, notice.width() - 130, 6),
                      QColor(0x8a, 0x3b, 0x12)),
              0.95);

    Wyn::QPlaybackProgressBar bar;
    bar.SetBarGeometry(600, 13, 130, true, 1, 0);
    bar.resize(600 + 130 + 26, 33);
    bar.SetCentreTime(QNoDstDateTime(QDate(2024, 1, 15), QTime(12, 0, 0)));
    QPixmap strip(4, 4);
    strip.fill(QColor(60, 170, 90));
    bar.AddRecordType(1, strip);
    bar.AddRecordRange(1, bar.CentreTime().toTime_t() - 7200, bar.CentreTime().toTime_t() + 3600);
    bar.SetPlayTime(bar.CentreTime());
    bar.RedrawBar();
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    // The channel's name field, right of its text.
    EXPECT_GT(ShareOf(Screen(&bar, QStringLiteral("timebar")), QRect(70, 20, 55, 10), QColor(0x3a, 0x44, 0x66)), 0.95);

    Wyn::QCalendarCtrl calendar;
    calendar.SetDate(2024, 2, 29);
    calendar.SetDayMark(2024, 2, 12, true);
    calendar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&calendar));
    // The month button, round its arrow.
    EXPECT_GT(ShareOf(Screen(&calendar, QStringLiteral("calendar")),
                      calendar.m_PreviewBtn->geometry().adjusted(1, 1, -1, -1), QColor(0x3f, 0x4a, 0x5e)),
              0.5);

    Wyn::QThumbContainer thumbs(nullptr, 1);
    thumbs.resize(420, 140);
    thumbs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&thumbs));
    for (int i = 0; i < 3; ++i) {
        auto* t = new QLabel(QStringLiteral("Task %1").arg(i + 1), thumbs.GetThumbWidget());
        t->setAlignment(Qt::AlignCenter);
        t->setStyleSheet(QStringLiteral("background-color:#dcdde1;color:black;"));
        t->resize(120, 90);
        thumbs.AddThumb(t);
    }
    // The container's own margin right of the strip.
    EXPECT_GT(ShareOf(Screen(&thumbs, QStringLiteral("thumbnails")), QRect(thumbs.width() - 6, 20, 5, 80),
                      QColor(0x39, 0x43, 0x55)),
              0.95);
}

namespace {
class TitleBar : public Wyn::QBtnMgr {
public:
    int CreateButtons() override { return 0; }
    int UpdateButtons() override { return 0; }
    int LoadButtonStyle() override { return 0; }
};
} // namespace

TEST(Languages, EveryKitWidgetFollowsALanguageChange)
{
    ASSERT_TRUE(kittest::UseLanguage(QStringLiteral("en")));
    QMessageBoxEx box;
    Wyn::QNotifyDlg notice;
    Wyn::QTimeInputDlg sections;
    Wyn::QThumbContainer thumbs(nullptr, 2);
    Wyn::QTimeBarHoverWidget hover;
    TitleBar bar;
    Wyn::QCalendarCtrl calendar;
    calendar.SetDate(2024, 5, 1);
    auto texts = [&] {
        return QStringList{box.m_btnOk->text(),
                           box.m_btnCancel->text(),
                           notice.findChild<QLabel*>(QStringLiteral("m_labelTitle"))->text(),
                           sections.Model()->headerData(0, Qt::Horizontal).toString(),
                           sections.windowTitle(),
                           thumbs.windowTitle(),
                           hover.windowTitle(),
                           bar.windowTitle(),
                           calendar.m_MonthBtn->text()};
    };
    const QStringList english = texts();
    EXPECT_EQ(english.at(3), QStringLiteral("Begin time"));
    ASSERT_TRUE(kittest::UseLanguage(QStringLiteral("zh")));
    const QStringList chinese = texts();
    for (int i = 0; i < english.size(); ++i)
        EXPECT_NE(chinese.at(i), english.at(i)) << i << " " << english.at(i).toStdString();
    EXPECT_EQ(chinese.at(3), QString::fromUtf8("开始时间"));
    ASSERT_TRUE(kittest::UseLanguage(QStringLiteral("en")));
    EXPECT_EQ(texts(), english);
}
