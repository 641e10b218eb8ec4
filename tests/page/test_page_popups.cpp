// The page's live pop-ups under Xvfb with the control loaded as tolva-page
// loads it, against tolva-sim: logging out while pop-ups opened by the page
// still play leaves the console running, and the operator logs in again.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "PageMenu.h"
#include "tests/fakes/XvfbEnvironment.h"
#include "tests/page/ControlFixture.h"

namespace {

const ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new testkit::XvfbEnvironment("page_popups", "1600x900x24"));

// Share of sampled points of the picture that differ from its first colour.
double Drawn(const QImage& shot)
{
    if (shot.isNull())
        return 0;
    const QColor first = shot.pixelColor(shot.width() / 2, shot.height() / 2);
    int hits = 0, total = 0;
    for (int y = 30; y < shot.height() - 40; y += 5)
        for (int x = 5; x < shot.width() - 5; x += 5) {
            const QColor p = shot.pixelColor(x, y);
            ++total;
            hits += std::abs(p.red() - first.red()) + std::abs(p.green() - first.green()) +
                        std::abs(p.blue() - first.blue()) >
                    30;
        }
    return total ? double(hits) / total : 0;
}

class PagePopups : public pagetest::ControlFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.startDefault());
        ASSERT_NO_FATAL_FAILURE(LoadControl());
        ASSERT_NO_FATAL_FAILURE(OpenWindow());
        // The hub asks at logout whether changed favourites are kept: no.
        // Skinned boxes are read, then closed.
        QObject::connect(&answer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal->objectName() == QLatin1String("QMessageBoxEx"))
                if (auto* text = modal->findChild<QLabel*>(QStringLiteral("m_txtMsg")))
                    told << text->text();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
        });
        answer.start(100);
    }
    void TearDown() override { CloseControl(); }

    // The page's live pop-ups on the screen.
    QList<QWidget*> Popups() const
    {
        QList<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qstrcmp(w->metaObject()->className(), "Wyn::QRealPlayWnd") == 0 && w->isVisible())
                out << w;
        return out;
    }
    void OpenPopup(const QString& channel, int x, int y)
    {
        QVariant result;
        ASSERT_EQ(0, factory->invoke(control, QStringLiteral("OpenVideoWindows"), {channel, x, y}, &result));
    }

    QTimer answer;
    QStringList told;
};

} // namespace

TEST_F(PagePopups, LoggingOutWithTwoPlayingPopupsKeepsTheConsoleAndLogsInAgain)
{
    for (int round = 0; round < 2; ++round) {
        ASSERT_NO_FATAL_FAILURE(LogIn());
        ASSERT_NO_FATAL_FAILURE(OpenPopup(QStringLiteral("1000001$1$0$1"), 60, 120));
        ASSERT_NO_FATAL_FAILURE(OpenPopup(QStringLiteral("1000004$1$0$1"), 460, 120));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Popups().size() == 2; }, 20000)) << round;
        // Both show their camera's picture.
        for (QWidget* popup : Popups()) {
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return Drawn(popup->screen()->grabWindow(popup->winId()).toImage()) > 0.2; }, 30000))
                << round;
        }
        if (round == 0) {
            // An empty id, an unknown one of 255 bytes of Chinese and the extreme positions
            // open nothing more; the unknown one is told in the skinned box on the control.
            const QString chinese(85, QChar(0x6d4b));
            ASSERT_EQ(255, chinese.toUtf8().size());
            told.clear();
            ASSERT_NO_FATAL_FAILURE(OpenPopup(QString(), 0, 0));
            EXPECT_TRUE(told.isEmpty());
            ASSERT_NO_FATAL_FAILURE(OpenPopup(chinese, 0, 0));
            EXPECT_EQ(QStringList{QStringLiteral("This channel does not exist.")}, told);
            ASSERT_NO_FATAL_FAILURE(OpenPopup(QStringLiteral("1000001$1$0$1"), 2147483647, -2147483647 - 1));
            EXPECT_EQ(2, Popups().size());
        }
        const QString dir = qEnvironmentVariable("TOLVA_SCREEN_DIR");
        QDir().mkpath(dir);
        EXPECT_TRUE(window->screen()->grabWindow(0).toImage().save(dir + QStringLiteral("/popups_before_logout.png")));

        // The menu's Logout while they play.
        QAbstractButton* logout = window->Menu()->ButtonOfText(QStringLiteral("Logout"));
        ASSERT_NE(nullptr, logout);
        logout->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->IsConsoleShown(); }, 20000)) << round;
        // The pop-ups went with the logout; the page stays up for a while after.
        EXPECT_TRUE(Popups().isEmpty()) << round;
        QTest::qWait(1500);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(Popups().isEmpty()) << round;
    }
    // A third login on the same control shows the console again.
    ASSERT_NO_FATAL_FAILURE(LogIn());
}

// Closing the page destroys the control while its pop-ups play: they go with
// it, and a new control on the page logs in.
TEST_F(PagePopups, ClosingThePageWithTwoPlayingPopupsLeavesNone)
{
    ASSERT_NO_FATAL_FAILURE(LogIn());
    ASSERT_NO_FATAL_FAILURE(OpenPopup(QStringLiteral("1000001$1$0$1"), 60, 120));
    ASSERT_NO_FATAL_FAILURE(OpenPopup(QStringLiteral("1000004$1$0$1"), 460, 120));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Popups().size() == 2; }, 20000));
    for (QWidget* popup : Popups())
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return Drawn(popup->screen()->grabWindow(popup->winId()).toImage()) > 0.2; }, 30000));

    setObserver(nullptr, nullptr);
    window.reset();
    factory->unadvise(control, cookie);
    factory->destroyObject(control);
    control = nullptr;
    EXPECT_TRUE(Popups().isEmpty());
    QTest::qWait(1500);
    EXPECT_TRUE(Popups().isEmpty());

    ASSERT_NO_FATAL_FAILURE(LoadControl());
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    ASSERT_NO_FATAL_FAILURE(LogIn());
}
