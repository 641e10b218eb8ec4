// The live view in a real window under Xvfb: the control loaded as the page
// host loads it, logged in to tolva-sim, the page asking for live view with
// UiMainCall(0, ""), three demo cameras opened by double clicks on the
// organisation tree; each window shows its camera's test colour.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QSignalSpy>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "tests/fakes/ControlFolder.h"
#include "tests/fakes/XvfbEnvironment.h"
#include "axserver/QAxFactory.h"
#include "tests/simulator/SimProcess.h"

namespace {

const ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new testkit::XvfbEnvironment("ui_realmonitor_screen", "1600x900x24"));

typedef long (*DllGetClassObjectFn)(const char*, QAxFactory**);

template <typename Pred>
bool WaitFor(Pred pred, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > ms)
            return false;
        QTest::qWait(50);
    }
    return true;
}

struct Rgb {
    int r, g, b;
};

// Share of sampled points in the rectangle's lower half near the colour.
double ColourShare(const QImage& shot, const QRect& cell, Rgb want)
{
    int hits = 0, total = 0;
    for (int y = cell.top() + cell.height() / 2; y < cell.bottom() - 4; y += 9) {
        for (int x = cell.left() + 4; x < cell.right() - 4; x += 11) {
            const QColor c = shot.pixelColor(x, y);
            ++total;
            if (std::abs(c.red() - want.r) < 12 && std::abs(c.green() - want.g) < 12 &&
                std::abs(c.blue() - want.b) < 12)
                ++hits;
        }
    }
    return total ? double(hits) / total : 0.0;
}

// Share of sampled points of the rectangle's lower half (under the camera's name) that pass the test.
template <typename Pred>
double Share(const QImage& shot, const QRect& cell, Pred pred)
{
    int hits = 0, total = 0;
    for (int y = cell.top() + cell.height() / 2; y < cell.bottom() - 4; y += 9) {
        for (int x = cell.left() + 4; x < cell.right() - 4; x += 11) {
            ++total;
            hits += pred(shot.pixelColor(x, y)) ? 1 : 0;
        }
    }
    return total ? double(hits) / total : 0.0;
}

// The media side draws each camera's test picture by its device number plus
// channel: Roof North (1000001, channel 1) a moving ball on black, Roof East
// (channel 2) and Reception Dome (1000002, channel 1) colour bars at 75 %.
bool Dark(const QColor& c)
{
    return c.red() < 40 && c.green() < 40 && c.blue() < 40;
}
bool Saturated(const QColor& c)
{
    return c.hsvSaturation() > 120 && c.value() > 120;
}
class LiveViewScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.startDefault());
        ASSERT_TRUE(testkit::ProcessControlFolder().IsValid());
        const QString lib = QString::fromLocal8Bit(qgetenv("TOLVA_BIN_DIR")) + QStringLiteral("/libTolvaOcxQt.so");
        handle = dlopen(lib.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(nullptr, handle) << dlerror();
        auto get = reinterpret_cast<DllGetClassObjectFn>(dlsym(handle, "DllGetClassObject"));
        ASSERT_NE(nullptr, get);
        ASSERT_EQ(AX_OK, get("TolvaOcxQt", &factory));
        control = qobject_cast<QWidget*>(factory->createObject(QStringLiteral("TolvaOcxQt")));
        ASSERT_NE(nullptr, control);
        control->resize(1280, 800);
        control->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(control));
    }
    void TearDown() override
    {
        // The hub asks at logout whether changed favourites are kept: that question is answered no.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                modal->reject();
        });
        answer.start(100);
        if (control) {
            call("Logout", {});
            factory->destroyObject(control);
        }
    }
    int call(const char* method, const QVariantList& args)
    {
        return factory->invoke(control, QLatin1String(method), args, nullptr);
    }
    QImage Shot()
    {
        QWidget* top = shotWindow ? shotWindow : control->window();
        return top->screen()->grabWindow(top->winId()).toImage();
    }
    QWidget* shotWindow = nullptr;

    simtest::SimProcess sim;
    void* handle = nullptr;
    QAxFactory* factory = nullptr;
    QWidget* control = nullptr;
};

TEST_F(LiveViewScreen, HubShowsTheLiveViewAndThreeCamerasPlayInTheirColours)
{
    ASSERT_EQ(0, call("Login", {QStringLiteral("127.0.0.1"), int(sim.port()), QStringLiteral("admin"),
                                QStringLiteral("s3cret"), QStringLiteral("en")}));
    // The page asks for live view once the login is through; earlier calls are dropped.
    QWidget* live = nullptr;
    ASSERT_TRUE(WaitFor(
        [&] {
            call("UiMainCall", {0, QString()});
            live = control->findChild<QWidget*>(QStringLiteral("QRealMonitorCtrl"));
            return live && live->isVisible();
        },
        60000));
    QAbstractItemView* tree = nullptr;
    for (QAbstractItemView* v :
         live->findChild<QWidget*>(QStringLiteral("m_pTreeWnd"))->findChildren<QAbstractItemView*>()) {
        if (v->inherits("QTreeView"))
            tree = v;
    }
    ASSERT_NE(nullptr, tree);
    QWidget* grid = live->findChild<QWidget*>(QStringLiteral("m_pPlayerWnd"));
    ASSERT_NE(nullptr, grid);
    ASSERT_NE(nullptr, live->findChild<QWidget*>(QStringLiteral("m_pBar")));

    auto itemOf = [&](const char* name) {
        QModelIndexList found;
        WaitFor(
            [&] {
                found = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, QString::fromUtf8(name), 1,
                                             Qt::MatchStartsWith | Qt::MatchRecursive);
                return !found.isEmpty();
            },
            30000);
        return found.isEmpty() ? QModelIndex() : found.first();
    };
    // A playing window shows its camera's test picture; a free window keeps the grid's own colour.
    struct Camera {
        const char* name;
        Rgb colour;
        bool (*content)(const QColor&);
        double share; // of the lower half that shows the content
    } cameras[] = {{"Roof North", {0, 0, 0}, &Dark, 0.7},
                   {"Roof East", {0, 0, 0}, &Saturated, 0.6},
                   {"Reception Dome", {0, 0, 0}, &Saturated, 0.6}};
    // The layout is done (the trees hold the cameras, the grid stands left of them) and drawn before the
    // grid's own colour is read.
    ASSERT_TRUE(itemOf(cameras[0].name).isValid());
    QWidget* top = grid->window();
    ASSERT_TRUE(WaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            return grid->isVisible() && tree->isVisible() &&
                   grid->mapTo(top, QPoint(grid->width() - 1, 0)).x() < tree->mapTo(top, QPoint(0, 0)).x();
        },
        10000));
    top->repaint();
    const QRect g0(grid->mapTo(top, QPoint(0, 0)), grid->size());
    const QColor idle = top->screen()
                            ->grabWindow(top->winId())
                            .toImage()
                            .pixelColor(g0.center() + QPoint(g0.width() / 4, g0.height() / 4));
    for (Camera& c : cameras)
        c.colour = {idle.red(), idle.green(), idle.blue()};
    shotWindow = grid->window();
    const QRect g(grid->mapTo(shotWindow, QPoint(0, 0)), grid->size());
    ASSERT_GT(g.width(), 600) << "grid " << g.width() << "x" << g.height();
    const QRect cells[] = {QRect(g.left(), g.top(), g.width() / 2, g.height() / 2),
                           QRect(g.left() + g.width() / 2, g.top(), g.width() / 2, g.height() / 2),
                           QRect(g.left(), g.top() + g.height() / 2, g.width() / 2, g.height() / 2)};
    for (int i = 0; i < 3; ++i) {
        const QModelIndex index = itemOf(cameras[i].name);
        ASSERT_TRUE(index.isValid()) << cameras[i].name;
        tree->scrollTo(index);
        // The part of the item the narrow column shows.
        const QRect rect = tree->visualRect(index).intersected(tree->viewport()->rect());
        // The operator's double click; the view reports it as its doubleClicked signal.
        QSignalSpy dbl(tree, SIGNAL(doubleClicked(QModelIndex)));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        ASSERT_EQ(1, dbl.count()) << "the double click on " << cameras[i].name << " did not reach the view";
        EXPECT_EQ(index, dbl.first().first().toModelIndex());
        EXPECT_TRUE(WaitFor([&] { return ColourShare(Shot(), cells[i], cameras[i].colour) < 0.3; }, 30000))
            << cameras[i].name << " does not play in window " << i;
    }
    // All three windows play at once, each its own camera's picture.
    QImage shot;
    WaitFor(
        [&] {
            shot = Shot();
            for (int i = 0; i < 3; ++i) {
                if (ColourShare(shot, cells[i], cameras[i].colour) >= 0.3 ||
                    Share(shot, cells[i], cameras[i].content) <= cameras[i].share)
                    return false;
            }
            return true;
        },
        30000);
    const QString dir = qEnvironmentVariable("TOLVA_SCREEN_DIR");
    ASSERT_TRUE(QDir().mkpath(dir));
    ASSERT_TRUE(shot.save(dir + QStringLiteral("/liveview.png")));
    for (int i = 0; i < 3; ++i)
        EXPECT_LT(ColourShare(shot, cells[i], cameras[i].colour), 0.3)
            << cameras[i].name << " cell " << cells[i].x() << "," << cells[i].y() << " " << cells[i].width() << "x"
            << cells[i].height() << " centre " << qPrintable(shot.pixelColor(cells[i].center()).name());
    // Each window shows its own camera's picture.
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(Share(shot, cells[i], cameras[i].content), cameras[i].share)
            << cameras[i].name << " does not show its own picture in window " << i;
    // The trees stand right of the grid.
    const QRect treeRect(tree->mapTo(shotWindow, QPoint(0, 0)), tree->size());
    EXPECT_GE(treeRect.left(), g.right());

    // Message boxes that open on the way are closed and recorded, so they cannot hold the test.
    QStringList boxes;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() != QLatin1String("QSaveVideoTaskDlg")) {
            QStringList texts;
            for (QLabel* l : modal->findChildren<QLabel*>())
                texts << l->text();
            boxes << texts.join(QLatin1Char(' '));
            modal->close();
        }
    });
    closer.start(100);
    // The TV-wall button: the pop-up's task editor shows the simulator's first wall with its
    // screens and tasks, and the playing channels in its temporary tree.
    QMetaObject::invokeMethod(live, "OnTvWallClicked");
    QWidget* tvWall = nullptr;
    ASSERT_TRUE(WaitFor(
        [&] {
            tvWall = live->findChild<QWidget*>(QStringLiteral("QEmapTVMatrixWnd"));
            return tvWall && tvWall->isVisible();
        },
        10000));
    auto* editor = tvWall->findChild<QWidget*>(QStringLiteral("QSetMatrixTaskDlg"));
    ASSERT_TRUE(editor);
    auto* wallButton = editor->findChild<QPushButton*>(QStringLiteral("m_btnTVWallList"));
    ASSERT_TRUE(wallButton);
    EXPECT_TRUE(WaitFor(
        [&] {
            return wallButton->text() == QStringLiteral("Control Room Wall") ||
                   wallButton->toolTip() == QStringLiteral("Control Room Wall");
        },
        15000))
        << wallButton->text().toStdString();
    // The tiles of the wall's tasks carry their names.
    auto tileNames = [&] {
        QStringList names;
        for (QLineEdit* e : editor->findChildren<QLineEdit*>(QStringLiteral("m_lineInfo")))
            names << e->text();
        return names;
    };
    EXPECT_TRUE(WaitFor(
        [&] {
            const QStringList names = tileNames();
            return names.contains(QStringLiteral("Day shift")) && names.contains(QStringLiteral("Night shift"));
        },
        15000))
        << tileNames().join(QLatin1Char(',')).toStdString();
    // The temporary tree: its top item holds the playing channels.
    QWidget* tempTree = editor->findChild<QWidget*>(QStringLiteral("m_pTemTree"));
    ASSERT_TRUE(tempTree && tempTree->isVisible());
    auto* treeView = tempTree->findChild<QAbstractItemView*>();
    ASSERT_TRUE(treeView);
    auto offered = [&] {
        QStringList names;
        QAbstractItemModel* m = treeView->model();
        const QModelIndex top = m->index(0, 0);
        for (int i = 0; i < m->rowCount(top); ++i)
            names << m->index(i, 0, top).data().toString();
        names.sort();
        return names;
    };
    EXPECT_TRUE(WaitFor([&] { return offered().size() == 3; }, 15000));
    EXPECT_EQ(
        QStringList({QStringLiteral("Reception Dome"), QStringLiteral("Roof East"), QStringLiteral("Roof North")}),
        offered());
    // The chosen wall's four screens are drawn once its layout arrives.
    EXPECT_TRUE(WaitFor(
        [&] {
            // The editor's own canvas, not the one of its screen-switch window.
            int shown = 0;
            for (QWidget* screen : editor->findChildren<QWidget*>(QStringLiteral("QCommonScreenDlg")))
                shown += screen->window() == tvWall ? 1 : 0;
            return shown == 4;
        },
        15000))
        << "no screens drawn: " << editor->findChildren<QWidget*>(QStringLiteral("QCommonScreenDlg")).size()
        << " in all, wall " << wallButton->text().toStdString();
    {
        const QString dir = qEnvironmentVariable("TOLVA_SCREEN_DIR");
        const QImage shot = tvWall->grab().toImage();
        shot.save(dir + QStringLiteral("/tvwall.png"));
        // The title band of its style sheet, between the title and the buttons.
        EXPECT_EQ(QColor(0x1d, 0x4f, 0x86), shot.pixelColor(400, 10));
    }
    // A channel of the temporary tree opened in the dialog's preview through the tree's menu.
    QWidget* preview = editor->findChild<QWidget*>(QStringLiteral("m_pRealMonitorWnd"));
    ASSERT_NE(nullptr, preview);
    QSignalSpy previewFirst(preview, SIGNAL(sgnRealMonitorFirstStream(int, long, long)));
    QSignalSpy previewClosed(preview, SIGNAL(sgnRealStreamCloseResult(QString, int, int)));
    {
        QAbstractItemModel* m = treeView->model();
        const QModelIndex top = m->index(0, 0);
        QModelIndex roof;
        for (int i = 0; i < m->rowCount(top) && !roof.isValid(); ++i)
            if (m->index(i, 0, top).data().toString() == QLatin1String("Roof North"))
                roof = m->index(i, 0, top);
        ASSERT_TRUE(roof.isValid());
        treeView->scrollTo(roof);
        const QPoint at = treeView->visualRect(roof).center();
        QTest::mouseClick(treeView->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, treeView->viewport()->mapToGlobal(at));
        QApplication::sendEvent(treeView->viewport(), &event);
        QAction* openMain = nullptr;
        ASSERT_TRUE(WaitFor(
            [&] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->isVisible() && w->inherits("QMenu"))
                        for (QAction* a : w->actions())
                            if (a->menu())
                                for (QAction* sub : a->menu()->actions())
                                    if (sub->text() == QLatin1String("Open with main stream"))
                                        openMain = sub;
                return openMain != nullptr;
            },
            10000))
            << "no preview menu";
        openMain->trigger();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->inherits("QMenu"))
                w->close();
    }
    EXPECT_TRUE(WaitFor([&] { return previewFirst.count() >= 1; }, 20000)) << "the preview does not play";
    tvWall->hide();

    // The playing windows saved as a new task under the name the operator types: the bar lists it.
    QTimer namer;
    int named = 0;
    QObject::connect(&namer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != QLatin1String("QSaveVideoTaskDlg"))
            return;
        ++named;
        if (auto* edit = modal->findChild<QLineEdit*>())
            edit->setText(QStringLiteral("Three cameras"));
        QMetaObject::invokeMethod(modal, "accept");
    });
    namer.start(50);
    QMetaObject::invokeMethod(live, "OnSaveTaskClicked", Qt::QueuedConnection);
    auto* taskCombo =
        live->findChild<QWidget*>(QStringLiteral("m_pBar"))->findChild<QComboBox*>(QStringLiteral("comboBox"));
    ASSERT_NE(nullptr, taskCombo);
    EXPECT_TRUE(WaitFor([&] { return taskCombo->findText(QStringLiteral("Three cameras")) >= 0; }, 15000))
        << "named " << named;
    // The same name again is refused; the bar keeps one entry.
    QMetaObject::invokeMethod(live, "OnSaveTaskClicked", Qt::QueuedConnection);
    EXPECT_TRUE(WaitFor([&] { return named == 2; }, 10000));
    QTest::qWait(300);
    int listed = 0;
    for (int i = 0; i < taskCombo->count(); ++i)
        listed += taskCombo->itemText(i) == QLatin1String("Three cameras") ? 1 : 0;
    EXPECT_EQ(1, listed);
    namer.stop();

    // The playing channels added to the favourites through the favourite-add window.
    QMetaObject::invokeMethod(live, "onAddToFavorite", Q_ARG(bool, true));
    QWidget* favAdd = nullptr;
    ASSERT_TRUE(WaitFor(
        [&] {
            favAdd = live->findChild<QWidget*>(QStringLiteral("QFavouriteAddWnd"));
            return favAdd && favAdd->isVisible();
        },
        10000));
    auto* folders = favAdd->findChild<QComboBox*>(QStringLiteral("m_cmbFavourite"));
    ASSERT_NE(nullptr, folders);
    EXPECT_GE(folders->count(), 1);
    QTest::mouseClick(favAdd->findChild<QPushButton*>(QStringLiteral("m_btnOK")), Qt::LeftButton);
    EXPECT_TRUE(WaitFor([&] { return !favAdd->isVisible(); }, 5000));
    QAbstractItemView* favView = nullptr;
    for (QAbstractItemView* v :
         live->findChild<QWidget*>(QStringLiteral("m_pFavTreeWnd"))->findChildren<QAbstractItemView*>())
        if (v->inherits("QTreeView"))
            favView = v;
    ASSERT_NE(nullptr, favView);
    for (const char* name : {"Roof North", "Roof East", "Reception Dome"})
        EXPECT_FALSE(favView->model()
                         ->match(favView->model()->index(0, 0), Qt::DisplayRole, QString::fromUtf8(name), 1,
                                 Qt::MatchStartsWith | Qt::MatchRecursive)
                         .isEmpty())
            << name << " is not among the favourites";

    // A shared camera that is not in the organisation opens nothing and breaks nothing.
    QMetaObject::invokeMethod(live, "OnOpenShareVideoByChannelID",
                              Q_ARG(QStringList, {QStringLiteral("9999999$1$0$1")}), Q_ARG(QWidget*, live));
    QTest::qWait(200);
    EXPECT_LT(ColourShare(Shot(), cells[2], cameras[2].colour), 0.3);

    // The device of the third camera goes offline: its window closes; back online it plays again.
    ASSERT_TRUE(sim.send("peer dms-02 device-status 1000002 0"));
    EXPECT_TRUE(WaitFor([&] { return ColourShare(Shot(), cells[2], cameras[2].colour) > 0.9; }, 20000));
    EXPECT_LT(ColourShare(Shot(), cells[0], cameras[0].colour), 0.3);
    ASSERT_TRUE(sim.send("peer dms-02 device-status 1000002 1"));
    EXPECT_TRUE(WaitFor([&] { return ColourShare(Shot(), cells[2], cameras[2].colour) < 0.3; }, 30000));
    EXPECT_TRUE(WaitFor([&] { return Share(Shot(), cells[2], cameras[2].content) > cameras[2].share; }, 10000))
        << "the reopened window shows another picture";

    // The right-click menu of a playing window wears the live view's skin.
    QImage menuShot;
    QString menuSheet;
    QStringList menuTexts;
    QTimer menuCloser;
    QString menuName = QStringLiteral("QRealMonitorMenu");
    QObject::connect(&menuCloser, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == menuName && w->isVisible()) {
                menuShot = w->screen()->grabWindow(0).toImage().copy(w->geometry());
                menuSheet = w->styleSheet();
                menuTexts.clear();
                for (QAction* a : w->actions())
                    menuTexts << a->text();
                w->close();
            }
        }
    });
    menuCloser.start(200);
    QCursor::setPos(grid->mapToGlobal(cells[0].center() - g.topLeft()));
    QTest::mouseClick(grid->childAt(cells[0].center() - g.topLeft()), Qt::RightButton, Qt::NoModifier);
    WaitFor([&] { return !menuShot.isNull(); }, 20000);
    menuCloser.stop();
    if (!menuShot.isNull()) {
        menuShot.save(dir + QStringLiteral("/live_menu.png"));
        EXPECT_TRUE(menuSheet.contains(QLatin1String("QMenu"))) << "the menu has no style sheet";
        EXPECT_TRUE(Dark(menuShot.pixelColor(menuShot.width() - 3, menuShot.height() / 2)) ||
                    menuShot.pixelColor(menuShot.width() - 3, menuShot.height() / 2).lightness() < 80)
            << "the menu is not dark";
    }
    // So does the trees' menu of a channel.
    menuShot = QImage();
    menuSheet.clear();
    menuName = QStringLiteral("QDevTreeMenu");
    menuCloser.start(200);
    {
        const QModelIndex index = itemOf("Roof South");
        ASSERT_TRUE(index.isValid());
        tree->scrollTo(index);
        const QPoint at = tree->visualRect(index).center();
        QCursor::setPos(tree->viewport()->mapToGlobal(at));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        // The operator's right click, as the view reports it.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
        QApplication::sendEvent(tree->viewport(), &event);
        WaitFor([&] { return !menuShot.isNull(); }, 20000);
    }
    menuCloser.stop();
    EXPECT_FALSE(menuShot.isNull()) << "no tree menu";
    if (!menuShot.isNull()) {
        menuShot.save(dir + QStringLiteral("/tree_menu.png"));
        EXPECT_TRUE(menuSheet.contains(QLatin1String("QMenu"))) << "the tree menu has no style sheet";
        EXPECT_TRUE(menuTexts.contains(QStringLiteral("Add to Favourite"))) << qPrintable(menuTexts.join(','));
    }

    // Instant playback of the first window: the pop-up plays the camera's recording with its mark.
    QObject* liveGrid = live->findChild<QObject*>(QStringLiteral("m_pPlayerWnd"));
    ASSERT_NE(nullptr, liveGrid);
    ASSERT_TRUE(QMetaObject::invokeMethod(liveGrid, "sgnInstantPlayback", Q_ARG(int, 0),
                                          Q_ARG(QString, QStringLiteral("1000001$1$0$1")), Q_ARG(int, 15)));
    QWidget* instant = nullptr;
    ASSERT_TRUE(WaitFor(
        [&] {
            instant = live->findChild<QWidget*>(QStringLiteral("QInstantPlaybackDlg"));
            return instant && instant->isVisible();
        },
        10000));
    QWidget* playWnd = instant->findChild<QWidget*>(QStringLiteral("m_pPlayWnd"));
    ASSERT_NE(nullptr, playWnd);
    const QColor playIdle = instant->grab().toImage().pixelColor(
        playWnd->mapTo(instant, QPoint(playWnd->width() / 2, playWnd->height() * 3 / 4)));
    auto playShare = [&] {
        const QImage img = instant->screen()->grabWindow(instant->winId()).toImage();
        const QRect r(playWnd->mapTo(instant, QPoint(0, 0)), playWnd->size());
        return ColourShare(img, r, {playIdle.red(), playIdle.green(), playIdle.blue()});
    };
    EXPECT_TRUE(WaitFor([&] { return playShare() < 0.3; }, 20000)) << "the recording does not play in the pop-up";
    instant->screen()->grabWindow(instant->winId()).save(dir + QStringLiteral("/instant_playback.png"));
    instant->hide();

    // A rights change reaches the TV-wall dialog as well: its preview closes and opens its video again.
    ASSERT_GE(previewFirst.count(), 1);
    previewClosed.clear();
    const int firstBefore = previewFirst.count();
    ASSERT_EQ(0u, sim.command("notify org-change 7 001").rfind("ok", 0));
    EXPECT_TRUE(WaitFor([&] { return previewClosed.count() >= 1; }, 20000)) << "the preview kept its video";
    EXPECT_TRUE(WaitFor([&] { return previewFirst.count() > firstBefore; }, 30000)) << "the preview did not reopen";
    EXPECT_TRUE(boxes.isEmpty()) << qPrintable(boxes.join(QLatin1Char('|')));
}

// The first tree of a view whose model holds an item of that text, at any depth.
QAbstractItemView* TreeHolding(QWidget* view, const QString& text)
{
    for (QAbstractItemView* tree : view->findChildren<QAbstractItemView*>()) {
        QAbstractItemModel* model = tree->model();
        if (model && model->rowCount() > 0 &&
            !model->match(model->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly | Qt::MatchRecursive)
                 .isEmpty())
            return tree;
    }
    return nullptr;
}

// The page's module ids of the intelligent-video live views: the hub creates
// each variant, which shows its trees (holding the demo site's device of its
// kind and not the others) and grid and, for the face and speed-dome views, its tool bar.
TEST_F(LiveViewScreen, HubCreatesTheIntelligentVideoLiveViews)
{
    ASSERT_EQ(0, call("Login", {QStringLiteral("127.0.0.1"), int(sim.port()), QStringLiteral("admin"),
                                QStringLiteral("s3cret"), QStringLiteral("en")}));
    const QString dir = qEnvironmentVariable("TOLVA_SCREEN_DIR");
    ASSERT_TRUE(QDir().mkpath(dir));
    const struct {
        int moduleId;
        const char* className;
        const char* extra;  // a widget the variant adds, or null
        const char* device; // the demo device of the variant's kind
        const char* shot;
    } rows[] = {
        {9, "Wyn::QRealMonitorIVSB", nullptr, "Warehouse Behaviour Camera", "live_ivsb.png"},
        {10, "Wyn::QRealMonitorIVSF", "QRealMonitorIVSTOOL", "Lobby Face Camera", "live_ivsf.png"},
        {11, "Wyn::QRealMonitorISD", "QRealMonitorIVSTOOL", "Yard Tracking Dome", "live_isd.png"},
        {12, "Wyn::QIvsPcCtrl", "tbRealStat", "一号楼客流计数", "live_peoplecount.png"},
    };
    const char* const kDevices[] = {"Warehouse Behaviour Camera", "Lobby Face Camera", "Yard Tracking Dome",
                                    "一号楼客流计数", "HQ Reception IPC"};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.className);
        QWidget* view = nullptr;
        ASSERT_TRUE(WaitFor(
            [&] {
                call("UiMainCall", {r.moduleId, QString()});
                for (QWidget* w : control->findChildren<QWidget*>())
                    if (QLatin1String(w->metaObject()->className()) == QLatin1String(r.className) && w->isVisible())
                        view = w;
                return view != nullptr;
            },
            60000));
        EXPECT_NE(nullptr, view->findChild<QWidget*>(QStringLiteral("m_pTreeWnd")));
        EXPECT_NE(nullptr, view->findChild<QWidget*>(QStringLiteral("m_pPlayerWnd")));
        if (r.extra) {
            QWidget* extra = view->findChild<QWidget*>(QLatin1String(r.extra));
            ASSERT_NE(nullptr, extra);
            EXPECT_TRUE(extra->isVisible());
        }
        const QString device = QString::fromUtf8(r.device);
        EXPECT_TRUE(WaitFor([&] { return TreeHolding(view, device) != nullptr; }, 20000)) << r.device;
        for (const char* other : kDevices) {
            if (device == QString::fromUtf8(other))
                continue;
            EXPECT_EQ(nullptr, TreeHolding(view, QString::fromUtf8(other))) << other;
        }
        QTest::qWait(300);
        view->window()
            ->screen()
            ->grabWindow(view->window()->winId())
            .save(dir + QLatin1Char('/') + QLatin1String(r.shot));
    }
}

// Entrance 10: the face-detection live view from the hub; its face button
// shows the pop-up, and a face the simulator's face camera sends shows there.
TEST_F(LiveViewScreen, FaceViewFromItsEntranceShowsTheSimulatorsFaces)
{
    ASSERT_EQ(0, call("Login", {QStringLiteral("127.0.0.1"), int(sim.port()), QStringLiteral("admin"),
                                QStringLiteral("s3cret"), QStringLiteral("en")}));
    QWidget* view = nullptr;
    ASSERT_TRUE(WaitFor(
        [&] {
            call("UiMainCall", {10, QString()});
            for (QWidget* w : control->findChildren<QWidget*>())
                if (QLatin1String(w->metaObject()->className()) == QLatin1String("Wyn::QRealMonitorIVSF") &&
                    w->isVisible())
                    view = w;
            return view != nullptr;
        },
        60000));
    auto* button = view->findChild<QPushButton*>(QStringLiteral("m_btnFaceDection"));
    ASSERT_NE(nullptr, button);
    ASSERT_TRUE(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    QWidget* popup = view->findChild<QWidget*>(QStringLiteral("QIvsFDialog"));
    ASSERT_NE(nullptr, popup);
    ASSERT_TRUE(WaitFor([&] { return popup->isVisible(); }, 5000));

    // The simulator draws the detected face in its first colour.
    auto faceShown = [&] {
        const QImage shot = popup->grab().toImage();
        int hits = 0;
        for (int y = 0; y < shot.height(); y += 2)
            for (int x = 0; x < shot.width(); x += 2) {
                const QColor c = shot.pixelColor(x, y);
                hits += std::abs(c.red() - 230) < 12 && std::abs(c.green() - 40) < 12 && std::abs(c.blue() - 40) < 12;
            }
        return hits > 100;
    };
    EXPECT_FALSE(faceShown());
    ASSERT_TRUE(WaitFor(
        [&] {
            EXPECT_EQ(0u, sim.command("demo face 2").rfind("ok demo face sent=1", 0));
            return WaitFor(faceShown, 3000);
        },
        30000));
    const QString dir = qEnvironmentVariable("TOLVA_SCREEN_DIR");
    ASSERT_TRUE(QDir().mkpath(dir));
    popup->grab().save(dir + QStringLiteral("/live_ivsf_faces.png"));
}

} // namespace
