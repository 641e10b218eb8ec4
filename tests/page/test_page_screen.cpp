// The operator's window under Xvfb with the control loaded as tolva-page loads
// it, against tolva-sim, driven by xdotool as an operator drives it: the login
// form typed in, a wrong password, the remembered fields after a restart, each
// built module from its menu entry, the disabled entries and the demo's
// Chinese names drawn.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <signal.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTreeView>
#include <QRegularExpression>
#include <functional>
#include <iostream>
#include <memory>

#include "LoginForm.h"
#include "PageMenu.h"
#include "PageWindow.h"
#include "ProgressPanel/ProgressPanel.h"
#include "axserver/QAxFactory.h"
#include "bench/org_load/OrgGenerator.h"
#include "tests/fakes/ControlFolder.h"
#include "tests/fakes/XvfbEnvironment.h"
#include "tests/simulator/SimProcess.h"

namespace {

const ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new testkit::XvfbEnvironment("page_screen", "1600x900x24"));

typedef int (*CanShowFn)(int);
typedef void (*SetProgressObserverFn)(ProgressObserver, void*);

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

// xdotool on the test's X server; the events reach the window when the event loop runs.
void xdotool(const QStringList& args)
{
    QProcess::execute(QStringLiteral("xdotool"), args);
}
void clickAt(QWidget* w)
{
    const QPoint at = w->mapToGlobal(w->rect().center());
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
             QStringLiteral("1")});
}
void typeText(const QString& text)
{
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("10"), text});
}
void key(const char* name)
{
    xdotool({QStringLiteral("key"), QLatin1String(name)});
}

QString screenDir()
{
    const QString dir = qEnvironmentVariable("TOLVA_SCREEN_DIR");
    QDir().mkpath(dir);
    return dir;
}

// Share of sampled points of the area where two pictures differ.
double Changed(const QImage& a, const QImage& b, const QRect& area)
{
    int hits = 0, total = 0;
    for (int y = area.top() + 2; y < area.bottom() - 2; y += 7) {
        for (int x = area.left() + 2; x < area.right() - 2; x += 7) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            ++total;
            hits += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 30;
        }
    }
    return total ? double(hits) / total : 0.0;
}

// The light, grey pixels of the tree's text (the state icons are coloured).
bool Ink(const QColor& c)
{
    return c.value() > 150 && c.hsvSaturation() < 60;
}

class PageScreen : public ::testing::Test, public IAxEventSink {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.startDefault());
        ASSERT_TRUE(testkit::ProcessControlFolder().IsValid());
        const QString lib = qEnvironmentVariable("TOLVA_BIN_DIR") + QStringLiteral("/libTolvaOcxQt.so");
        handle = dlopen(lib.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(nullptr, handle) << dlerror();
        auto get = reinterpret_cast<DllGetClassObjectFn>(dlsym(handle, "DllGetClassObject"));
        canShow = reinterpret_cast<CanShowFn>(dlsym(handle, "TolvaCanShowModule"));
        setObserver = reinterpret_cast<SetProgressObserverFn>(dlsym(handle, "TolvaSetProgressObserver"));
        ASSERT_TRUE(get && canShow && setObserver);
        ASSERT_EQ(AX_OK, get("TolvaOcxQt", &factory));
        control = qobject_cast<QWidget*>(factory->createObject(QStringLiteral("TolvaOcxQt")));
        ASSERT_NE(nullptr, control);
        cookie = factory->advise(control, this);
        openWindow();
    }
    void TearDown() override
    {
        // The hub asks at logout whether changed favourites are kept: no.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                modal->reject();
        });
        answer.start(100);
        setObserver(nullptr, nullptr);
        window.reset();
        if (control) {
            factory->invoke(control, QStringLiteral("Logout"), {}, nullptr);
            factory->unadvise(control, cookie);
            factory->destroyObject(control);
        }
    }
    // The window as tolva-page opens it; again for a restart.
    void openWindow()
    {
        setObserver(nullptr, nullptr);
        window.reset();
        window = std::make_unique<PageWindow>(
            [this](const QString& method, const QVariantList& args) {
                calls << method;
                return factory->invoke(control, method, args, nullptr);
            },
            [this](int type) { return canShow(type) == 1; }, config.filePath(QStringLiteral("tolva-page/login.ini")));
        window->SetTranslationFolder(qEnvironmentVariable("TOLVA_BIN_DIR") + QStringLiteral("/Language"));
        window->SetControl(control);
        setObserver([](const char* text, int flag,
                       void* user) { static_cast<PageWindow*>(user)->OnProgress(QString::fromUtf8(text), flag); },
                    window.get());
        window->resize(1440, 860);
        window->move(0, 0);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window->winId())});
    }
    void OnEvent(const QString& name, const QVariantList& args) override
    {
        events << name + QLatin1Char('(') + (args.isEmpty() ? QString() : args.first().toString()) + QLatin1Char(')');
        if (window)
            window->OnPageEvent(name, args);
    }
    QLineEdit* field(const char* name) const { return window->Form()->findChild<QLineEdit*>(QLatin1String(name)); }
    // Clicks into a field of the form, empties it and types the text.
    void typeInto(const char* name, const QString& text)
    {
        clickAt(field(name));
        ASSERT_TRUE(WaitFor([&] { return field(name)->hasFocus(); }, 5000)) << name;
        key("ctrl+a");
        key("BackSpace");
        typeText(text);
        ASSERT_TRUE(WaitFor([&] { return field(name)->text() == text; }, 10000)) << name;
    }
    QImage Shot(const QString& name)
    {
        QTest::qWait(300); // the layout and the video settle
        const QImage shot = window->screen()->grabWindow(window->winId()).toImage();
        EXPECT_TRUE(shot.save(screenDir() + QLatin1Char('/') + name));
        return shot;
    }
    QRect ControlArea() const { return QRect(control->mapTo(window.get(), QPoint(0, 0)), control->size()); }
    // A module of the control by its class.
    QWidget* Module(const char* className) const
    {
        for (QWidget* w : control->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (qstrcmp(w->metaObject()->className(), className) == 0)
                return w;
        }
        return nullptr;
    }

    // The notice of damaged local files, while it is shown.
    static QMessageBox* DamagedFilesNotice()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box && box->objectName() == QLatin1String("DamagedFilesNotice") && box->isVisible())
                return box;
        }
        return nullptr;
    }

    simtest::SimProcess sim;
    QTemporaryDir config;
    void* handle = nullptr;
    QAxFactory* factory = nullptr;
    QWidget* control = nullptr;
    int cookie = 0;
    CanShowFn canShow = nullptr;
    SetProgressObserverFn setObserver = nullptr;
    std::unique_ptr<PageWindow> window;
    QStringList calls;
    QStringList events;
};

// A central server that asks for the password in clear text (status 424):
// the form says the console does not send it, and the server received no
// password; with [Login] AllowPlainPassword=1 in "Localcfg.ini" the console
// logs in plainly.
TEST_F(PageScreen, APlainLoginIsRefusedInTheFormUnlessAllowed)
{
    sim.stop();
    ASSERT_TRUE(sim.startDefault({"--plain-only"}));
    window->LoginWith(QStringLiteral("127.0.0.1"), sim.port(), QStringLiteral("admin"), QStringLiteral("s3cret"),
                      QStringLiteral("en"));
    const QString refused = QStringLiteral("Login Fail - The server asks for the password in clear text; this console "
                                           "does not send it");
    ASSERT_TRUE(WaitFor([&] { return window->Form()->Message() == refused; }, 30000))
        << window->Form()->Message().toStdString();
    EXPECT_FALSE(window->IsConsoleShown());
    EXPECT_EQ(window->Form()->Warning(), QString());
    Shot(QStringLiteral("plain-refused.png"));
    EXPECT_EQ(sim.command("logins"), "ok logins plain=0 cleartext=0 prelogin=1 digest=0");

    const QString ini = QDir::current().filePath(QStringLiteral("Localcfg.ini"));
    QSettings settings(ini, QSettings::IniFormat);
    settings.setValue(QStringLiteral("Login/AllowPlainPassword"), 1);
    settings.sync();
    window->LoginWith(QStringLiteral("127.0.0.1"), sim.port(), QStringLiteral("admin"), QStringLiteral("s3cret"),
                      QStringLiteral("en"));
    const bool shown = WaitFor([&] { return window->IsConsoleShown(); }, 60000);
    settings.remove(QStringLiteral("Login"));
    settings.sync();
    ASSERT_TRUE(shown) << window->Form()->Message().toStdString();
    EXPECT_EQ(sim.command("logins"), "ok logins plain=1 cleartext=1 prelogin=2 digest=0");
    // The form said so at that login, and did not at the refused one before.
    EXPECT_EQ(window->Form()->Warning(),
              QStringLiteral("Warning: AllowPlainPassword is on in Localcfg.ini: a server that asks for it gets the "
                             "password in clear text"));
}

// A local catalogue whose header was overwritten: at "Client Init OK" the
// operator is told where the damaged file was kept, and it is kept whole.
TEST_F(PageScreen, ADamagedCatalogueIsToldAndKept)
{
    QDir().mkpath(QStringLiteral("LocalRes"));
    const QString db = QDir::current().filePath(QStringLiteral("LocalRes/127.0.0.1.db"));
    const QString mine = db + QStringLiteral(".before-test");
    QFile::remove(mine);
    const bool had = QFile::rename(db, mine);
    const QByteArray damaged(4096, 'J');
    {
        QFile f(db);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(damaged);
    }
    QString kept;
    for (int n = 1; n < 100; ++n) {
        kept = db + QStringLiteral(".bad") + (n == 1 ? QString() : QStringLiteral(".%1").arg(n));
        if (!QFile::exists(kept))
            break;
    }
    window->LoginWith(QStringLiteral("127.0.0.1"), sim.port(), QStringLiteral("admin"), QStringLiteral("s3cret"),
                      QStringLiteral("en"));
    ASSERT_TRUE(WaitFor([&] { return window->IsConsoleShown(); }, 60000)) << events.join(' ').toStdString();
    const QString told =
        QStringLiteral("The local catalogue was damaged: it was kept as %1 and a new catalogue was started.").arg(kept);
    QString shown;
    const bool notice = WaitFor(
        [&] {
            if (QMessageBox* box = DamagedFilesNotice())
                shown = box->text();
            return shown.contains(told);
        },
        20000);
    Shot(QStringLiteral("catalogue-damaged.png"));
    QFile copy(kept);
    const bool read = copy.open(QIODevice::ReadOnly);
    const QByteArray bytes = read ? copy.readAll() : QByteArray();
    copy.close();
    QFile::remove(kept);
    if (had) {
        QFile::remove(db);
        QFile::rename(mine, db);
    }
    EXPECT_TRUE(notice) << shown.toStdString();
    EXPECT_EQ(bytes, damaged);
}

// Local files found damaged at the login (the settings cut, the FTP password
// file empty, the history of the earlier records with bytes no record has):
// one notice tells each and where it was kept, and it stays until the operator
// closes it.
TEST_F(PageScreen, DamagedLocalFilesAreToldInANoticeThatStaysUntilClosed)
{
    const QDir work = QDir::current();
    const QString settings = work.filePath(QStringLiteral("Config.xml"));
    const QString secret = settings + QStringLiteral(".ftp");
    const QString history = work.filePath(QStringLiteral("127.0.0.1-admin-History.record"));
    // What the folder held goes back afterwards.
    QMap<QString, QByteArray> saved;
    for (const QString& f : {settings, secret, history}) {
        QFile file(f);
        if (file.open(QIODevice::ReadOnly))
            saved[f] = file.readAll();
    }
    auto firstFree = [](const QString& path) {
        QString kept;
        for (int n = 1; n < 100; ++n) {
            kept = path + QStringLiteral(".bad") + (n == 1 ? QString() : QStringLiteral(".%1").arg(n));
            if (!QFileInfo::exists(kept))
                break;
        }
        return kept;
    };
    const QByteArray cut = "<?xml Version=\"2.0\" Encoding=\"UTF-8\"?>\n<WndShowInfo>\n\t<FPS>0</FPS>\n</WndShowInfo>\n"
                           "<BaseSettingInfo>\n\t<SplitNum>9</Spl";
    QByteArray record(332, '\0');
    record.replace(0, 7, "Gate In");
    record.replace(260, 13, "1000007$1$0$1");
    record[324] = '\x2C';
    record[328] = '\x01';
    const QByteArray damagedHistory =
        record + QByteArray::fromHex("9c01ff13887f00fefe00aa55") + QByteArray(320, '\x81');
    const QString keptSettings = firstFree(settings), keptSecret = firstFree(secret), keptHistory = firstFree(history);
    for (const auto& f :
         {qMakePair(settings, cut), qMakePair(secret, QByteArray()), qMakePair(history, damagedHistory)}) {
        QFile file(f.first);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(f.second);
    }
    window->LoginWith(QStringLiteral("127.0.0.1"), sim.port(), QStringLiteral("admin"), QStringLiteral("s3cret"),
                      QStringLiteral("en"));
    ASSERT_TRUE(WaitFor([&] { return window->IsConsoleShown(); }, 60000)) << events.join(' ').toStdString();
    const QStringList told = {
        QStringLiteral("The local settings file Config.xml was damaged: it was kept as %1; the settings that could "
                       "still be read are kept, the others are back to their defaults.")
            .arg(keptSettings),
        QStringLiteral("The FTP password file Config.xml.ftp was damaged: it was kept as %1; enter the FTP password "
                       "again in the local settings.")
            .arg(keptSecret),
        QStringLiteral("The history file %1 was damaged: it was kept as %2 and written again with the records that "
                       "could still be read (1).")
            .arg(history, keptHistory)};
    QPointer<QMessageBox> notice;
    EXPECT_TRUE(WaitFor(
        [&] {
            notice = DamagedFilesNotice();
            QStringList lines = notice ? notice->text().split(QLatin1Char('\n')) : QStringList();
            lines.sort();
            QStringList want = told;
            want.sort();
            return lines == want;
        },
        20000))
        << (notice ? notice->text().toStdString() : std::string("no notice"));
    // Long after a passing notice would have sunk, it is still there, on top of the console.
    QTest::qWait(6000);
    ASSERT_TRUE(notice && notice->isVisible());
    QTest::qWait(300);
    const QImage screen = window->screen()->grabWindow(0).toImage();
    EXPECT_TRUE(screen.save(screenDir() + QStringLiteral("/damaged-files-notice.png")));
    const QRect area = notice->geometry();
    EXPECT_TRUE(screen.rect().contains(area))
        << area.x() << "," << area.y() << " " << area.width() << "x" << area.height();
    const QImage drawn = notice->grab().toImage().convertToFormat(screen.format());
    EXPECT_LT(Changed(screen.copy(area), drawn, drawn.rect()), 0.1);
    // The damaged files were kept as they were found; what read is kept.
    QFile keptCopy(keptSettings);
    EXPECT_TRUE(keptCopy.open(QIODevice::ReadOnly));
    EXPECT_EQ(cut, keptCopy.readAll());
    EXPECT_TRUE(QFileInfo(keptSecret).isFile() && QFileInfo(keptSecret).size() == 0);
    // The history is written again as the history document of the record that read.
    const QByteArray document = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<History version=\"311\" type=\"4\" />\n"
                                "<History id=\"1000007$1$0$1\" type=\"3\" />\n";
    QFile rewritten(history);
    ASSERT_TRUE(rewritten.open(QIODevice::ReadOnly));
    EXPECT_EQ(document, rewritten.readAll());

    // The operator closes it.
    QAbstractButton* ok = notice->button(QMessageBox::Ok);
    ASSERT_NE(nullptr, ok);
    clickAt(ok);
    EXPECT_TRUE(WaitFor([&] { return !notice || !notice->isVisible(); }, 10000));
    Shot(QStringLiteral("damaged-files-closed.png"));

    // Damaged while the console runs: the camera the operator opens goes into the
    // history, which is written whole again from the window's entries.
    {
        QFile file(history);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(QByteArray::fromHex("00ff13887f01fe") + QByteArray(93, '\x9d'));
    }
    QWidget* live = Module("Wyn::QRealMonitorCtrl");
    ASSERT_NE(nullptr, live);
    QTreeView* tree = nullptr;
    QModelIndexList found;
    ASSERT_TRUE(WaitFor(
        [&] {
            for (QTreeView* v : live->findChildren<QTreeView*>()) {
                if (!v->isVisible() || !v->model())
                    continue;
                found = v->model()->match(v->model()->index(0, 0), Qt::DisplayRole, QStringLiteral("Roof East"), 1,
                                          Qt::MatchStartsWith | Qt::MatchRecursive);
                if (!found.isEmpty()) {
                    tree = v;
                    return true;
                }
            }
            return false;
        },
        30000));
    tree->scrollTo(found.first());
    tree->setCurrentIndex(found.first());
    emit tree->doubleClicked(found.first());
    const QByteArray both =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<History version=\"311\" type=\"4\" />\n"
        "<History id=\"1000007$1$0$1\" type=\"3\" />\n<History id=\"1000001$1$0$2\" type=\"3\" />\n";
    QByteArray written;
    EXPECT_TRUE(WaitFor(
        [&] {
            QFile file(history);
            written = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            return written == both;
        },
        20000))
        << written.toStdString();

    for (const QString& f : {settings, secret, history}) {
        QFile::remove(f);
        if (saved.contains(f)) {
            QFile file(f);
            if (file.open(QIODevice::WriteOnly))
                file.write(saved[f]);
        }
    }
    for (const QString& f : {keptSettings, keptSecret, keptHistory})
        QFile::remove(f);
}

TEST_F(PageScreen, TheOperatorLogsInThroughTheFormAndOpensEveryBuiltModule)
{
    const QString port = QString::number(sim.port());
    // A wrong password: the control's failure text in the form, and nothing else.
    typeInto("server", QStringLiteral("127.0.0.1"));
    typeInto("port", port);
    typeInto("user", QStringLiteral("admin"));
    typeInto("password", QStringLiteral("wrong-one"));
    key("Return");
    ASSERT_TRUE(
        WaitFor([&] { return window->Form()->Message() == QLatin1String("Login Fail - Invalid Password"); }, 30000))
        << window->Form()->Message().toStdString();
    QTest::qWait(500);
    EXPECT_FALSE(window->IsConsoleShown());
    EXPECT_FALSE(events.join(' ').contains(QLatin1String("switchMenu"))) << events.join(' ').toStdString();
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->objectName() == QLatin1String("ProgressPanel") && w->isVisible());
    Shot(QStringLiteral("wrong-password.png"));

    // A restart: a failed login kept nothing for the next start.
    openWindow();
    for (const char* name : {"server", "port", "user", "password"})
        EXPECT_TRUE(field(name)->text().isEmpty()) << name;
    typeInto("server", QStringLiteral("127.0.0.1"));
    typeInto("port", port);
    typeInto("user", QStringLiteral("admin"));
    typeInto("password", QStringLiteral("s3cret"));
    {
        // The form is in the console's dark theme: light only where text is drawn.
        const QImage form = Shot(QStringLiteral("login.png"));
        int light = 0;
        for (int y = 0; y < form.height(); y += 2)
            for (int x = 0; x < form.width(); x += 2)
                light += qGray(form.pixel(x, y)) >= 150 ? 1 : 0;
        EXPECT_LT(light, form.width() * form.height() / 4 / 50) << "of " << form.width() * form.height() / 4;
        const QRect edit(field("server")->mapTo(window.get(), QPoint(0, 0)), field("server")->size());
        EXPECT_LT(qGray(form.pixel(edit.right() - 6, edit.center().y())), 60) << "the server field's ground";
    }
    key("Return");
    ASSERT_TRUE(WaitFor([&] { return window->IsConsoleShown(); }, 60000)) << events.join(' ').toStdString();
    QWidget* live = Module("Wyn::QRealMonitorCtrl");
    ASSERT_TRUE(WaitFor([&] { return live && live->isVisible(); }, 30000));
    EXPECT_EQ(window->Menu()->Marked(), 0);
    EXPECT_TRUE(events.contains(QStringLiteral("switchMenu(-1)")));

    // No file under the configuration folder holds the password.
    EXPECT_EQ(
        QProcess::execute(QStringLiteral("grep"), {QStringLiteral("-rq"), QStringLiteral("s3cret"), config.path()}), 1);

    // The control with every module hidden, to tell a module's own drawing from it.
    factory->invoke(control, QStringLiteral("SwitchTagPage"), {0}, nullptr);
    const QImage empty = Shot(QStringLiteral("empty.png"));

    struct Entry {
        int type;
        const char* module; // the module's class; null for no built module
        const char* shot;
    } entries[] = {
        {0, "Wyn::QRealMonitorCtrl", "liveview.png"},
        {9, "Wyn::QRealMonitorIVSB", "behaviour.png"},
        {11, "Wyn::QRealMonitorISD", "tracking.png"},
        {12, "Wyn::QIvsPcCtrl", "peoplecount.png"},
        {1, nullptr, nullptr},
        {2, nullptr, nullptr},
        {3, nullptr, nullptr},
        {4, nullptr, nullptr},
        {5, nullptr, nullptr},
        {6, nullptr, nullptr},
        {7, nullptr, nullptr},
        {8, nullptr, nullptr},
        {10, nullptr, nullptr},
        {14, nullptr, nullptr},
        {16, nullptr, nullptr},
    };
    for (const Entry& e : entries) {
        QAbstractButton* b = window->Menu()->Entry(e.type);
        ASSERT_NE(b, nullptr) << e.type;
        // Enabled exactly when the control can show the entry's module.
        EXPECT_EQ(b->isEnabled(), canShow(e.type) == 1) << e.type;
        if (!e.module) {
            if (b->isEnabled())
                continue; // a module that joined the build later: shown by its own tests
            const int marked = window->Menu()->Marked();
            calls.clear();
            clickAt(b);
            QTest::qWait(300);
            EXPECT_EQ(window->Menu()->Marked(), marked) << e.type;
            EXPECT_FALSE(calls.contains(QStringLiteral("UiMainCall"))) << e.type;
            continue;
        }
        ASSERT_TRUE(b->isEnabled()) << e.type;
        clickAt(b);
        QWidget* m = nullptr;
        ASSERT_TRUE(WaitFor(
            [&] {
                m = Module(e.module);
                return m && m->isVisible() && window->Menu()->Marked() == e.type;
            },
            30000))
            << e.module;
        const QImage shot = Shot(QLatin1String(e.shot));
        EXPECT_GT(Changed(shot, empty, ControlArea()), 0.3) << e.module;
    }

    // The demo organisation's Chinese names drawn with their strokes, not as empty boxes.
    clickAt(window->Menu()->Entry(0));
    ASSERT_TRUE(WaitFor([&] { return live->isVisible(); }, 10000));
    QWidget* trees = live->findChild<QWidget*>(QStringLiteral("m_pTreeWnd"));
    ASSERT_NE(trees, nullptr);
    QTreeView* tree = nullptr;
    for (QTreeView* v : trees->findChildren<QTreeView*>()) {
        if (v->isVisible())
            tree = v;
    }
    ASSERT_NE(tree, nullptr);
    const QString name = QString::fromUtf8("南区园区");
    QModelIndexList found;
    ASSERT_TRUE(WaitFor(
        [&] {
            found = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, name, 1,
                                         Qt::MatchStartsWith | Qt::MatchRecursive);
            return !found.isEmpty();
        },
        30000));
    tree->scrollTo(found.first());
    const QImage demo = Shot(QStringLiteral("demo.png"));
    const QRect row = tree->visualRect(found.first());
    const QRect inWindow(tree->viewport()->mapTo(window.get(), row.topLeft()), row.size());
    // The text starts at the first ink right of the state icon.
    int x0 = -1;
    for (int x = inWindow.left(); x < inWindow.right() && x0 < 0; ++x) {
        for (int y = inWindow.top(); y <= inWindow.bottom(); ++y) {
            if (Ink(demo.pixelColor(x, y))) {
                x0 = x;
                break;
            }
        }
    }
    ASSERT_GE(x0, 0);
    const QFontMetrics fm(tree->font());
    const int glyph = fm.horizontalAdvance(name) / name.size();
    ASSERT_GT(glyph, 4);
    for (int i = 0; i < name.size(); ++i) {
        // The inner half of the glyph's cell: a box's outline leaves it empty, a character's strokes cross it.
        const QRect cell(x0 + i * glyph, inWindow.top(), glyph, inWindow.height());
        const QRect inner = cell.adjusted(glyph / 4, cell.height() / 4, -glyph / 4, -cell.height() / 4);
        int ink = 0;
        for (int y = inner.top(); y <= inner.bottom(); ++y) {
            for (int x = inner.left(); x <= inner.right(); ++x)
                ink += Ink(demo.pixelColor(x, y)) ? 1 : 0;
        }
        EXPECT_GE(ink, 3) << "character " << i << " of the name";
    }
}

// Share of sampled points of a video cell that are not dark: the test pictures
// (colour bars, the pinwheel) light most of it, an empty cell none.
double Lit(const QImage& shot, const QRect& cell)
{
    int lit = 0, total = 0;
    for (int y = cell.top() + 4; y < cell.bottom() - 4; y += 5) {
        for (int x = cell.left() + 4; x < cell.right() - 4; x += 5) {
            ++total;
            lit += shot.pixelColor(x, y).value() > 100 ? 1 : 0;
        }
    }
    return total ? double(lit) / total : 0.0;
}

// The quarters of the live view's four-window grid that the test pictures
// light (colour bars, the pinwheel); the lit share of each in seen.
int PlayingQuarters(QWidget* live, QWidget* window, const QImage& shot, std::string* seen)
{
    QRect grid;
    for (QWidget* w : live->findChildren<QWidget*>()) {
        if (qstrcmp(w->metaObject()->className(), "Wyn::QRealMonitorWnd") == 0 && w->isVisible())
            grid |= QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    }
    int cells = 0;
    seen->clear();
    for (int q = 0; q < 4; ++q) {
        const QRect cell(grid.x() + (q % 2) * grid.width() / 2, grid.y() + (q / 2) * grid.height() / 2,
                         grid.width() / 2, grid.height() / 2);
        const double share = Lit(shot, cell);
        *seen += QStringLiteral(" %1").arg(share, 0, 'f', 2).toStdString();
        cells += share > 0.25 ? 1 : 0;
    }
    return cells;
}

// The central server is killed and started again on its port: the console logs
// in again by itself and the page shows the live view again with its cameras
// playing, with no call from outside the page.
TEST_F(PageScreen, TheLiveViewComesBackWithItsCamerasAfterTheServerRestarts)
{
    const int port = sim.port();
    window->LoginWith(QStringLiteral("127.0.0.1"), port, QStringLiteral("admin"), QStringLiteral("s3cret"),
                      QStringLiteral("en"));
    ASSERT_TRUE(WaitFor([&] { return window->IsConsoleShown(); }, 60000)) << events.join(' ').toStdString();
    QWidget* live = Module("Wyn::QRealMonitorCtrl");
    ASSERT_TRUE(WaitFor([&] { return live && live->isVisible(); }, 30000));
    const char* const cameras[] = {"Roof East", "Reception Dome", "Yard PTZ"};
    for (const char* camera : cameras) {
        QTreeView* tree = nullptr;
        QModelIndexList found;
        ASSERT_TRUE(WaitFor(
            [&] {
                for (QTreeView* v : live->findChildren<QTreeView*>()) {
                    if (!v->isVisible() || !v->model())
                        continue;
                    found = v->model()->match(v->model()->index(0, 0), Qt::DisplayRole, QLatin1String(camera), 1,
                                              Qt::MatchStartsWith | Qt::MatchRecursive);
                    if (!found.isEmpty()) {
                        tree = v;
                        return true;
                    }
                }
                return false;
            },
            30000))
            << camera;
        tree->scrollTo(found.first());
        tree->setCurrentIndex(found.first());
        emit tree->doubleClicked(found.first());
        QTest::qWait(1500);
    }
    std::string seen;
    auto playing = [&](const QImage& shot) { return PlayingQuarters(live, window.get(), shot, &seen); };
    QImage shot;
    ASSERT_TRUE(WaitFor(
        [&] {
            shot = window->screen()->grabWindow(window->winId()).toImage();
            return playing(shot) >= 3;
        },
        40000))
        << playing(shot) << seen;
    shot.save(screenDir() + QStringLiteral("/relogin-before.png"));

    sim.stop();
    // The page says the central server is lost until the console is ready again.
    const QString lost = QStringLiteral("Central server lost, reconnecting...");
    ASSERT_TRUE(WaitFor([&] { return window->ConnectionState() == lost; }, 30000)) << events.join(' ').toStdString();
    QTest::qWait(1000);
    EXPECT_EQ(window->ConnectionState(), lost);
    Shot(QStringLiteral("relogin-lost.png"));
    ASSERT_TRUE(sim.startDefault({"--port", std::to_string(port)}));
    const int readyBefore = events.count(QStringLiteral("switchMenu(-1)"));
    calls.clear();
    ASSERT_TRUE(WaitFor([&] { return events.count(QStringLiteral("switchMenu(-1)")) > readyBefore; }, 60000))
        << events.join(' ').toStdString();
    EXPECT_TRUE(WaitFor([&] { return window->ConnectionState().isEmpty(); }, 5000));
    // The page answers the event from its own queue: it asks for the live view again.
    EXPECT_TRUE(WaitFor([&] { return calls.contains(QStringLiteral("UiMainCall")) && live->isVisible(); }, 10000))
        << calls.join(' ').toStdString();
    EXPECT_EQ(window->Menu()->Marked(), 0);
    ASSERT_TRUE(WaitFor(
        [&] {
            shot = window->screen()->grabWindow(window->winId()).toImage();
            return playing(shot) >= 3;
        },
        40000))
        << playing(shot);
    shot.save(screenDir() + QStringLiteral("/relogin-after.png"));
}

// Share of sampled points of the area in the red of the lost-connection bar (#c62828).
double RedShare(const QImage& shot, const QRect& area)
{
    int hits = 0, total = 0;
    for (int y = area.top() + 1; y < area.bottom(); y += 3) {
        for (int x = area.left() + 1; x < area.right(); x += 5) {
            const QColor c = shot.pixelColor(x, y);
            ++total;
            hits += std::abs(c.red() - 0xc6) < 24 && std::abs(c.green() - 0x28) < 24 && std::abs(c.blue() - 0x28) < 24;
        }
    }
    return total ? double(hits) / total : 0.0;
}

// The camera tree of the live view holds that camera.
bool TreeHolds(QWidget* live, const char* camera)
{
    for (QTreeView* v : live->findChildren<QTreeView*>()) {
        if (!v->isVisible() || !v->model())
            continue;
        if (!v->model()
                 ->match(v->model()->index(0, 0), Qt::DisplayRole, QLatin1String(camera), 1,
                         Qt::MatchStartsWith | Qt::MatchRecursive)
                 .isEmpty())
            return true;
    }
    return false;
}

// A central server that stops answering with its connections open: frozen
// (SIGSTOP), or deaf to heartbeats only. With a keep-alive time of 4 s in the
// login answer, the page says the server is lost within a few seconds, and
// once the server answers again the console is back by itself with the live
// view and its cameras, with no call from outside the page.
struct SilentServer {
    const char* name;
    std::function<void(simtest::SimProcess&)> silence, revive;
};

class PageSilentServer : public PageScreen, public ::testing::WithParamInterface<SilentServer> {};

TEST_P(PageSilentServer, TheLossIsShownAndTheConsoleComesBackByItself)
{
    const SilentServer& c = GetParam();
    sim.stop();
    ASSERT_TRUE(sim.startDefault({"--expires", "4"}));
    window->LoginWith(QStringLiteral("127.0.0.1"), sim.port(), QStringLiteral("admin"), QStringLiteral("s3cret"),
                      QStringLiteral("en"));
    ASSERT_TRUE(WaitFor([&] { return window->IsConsoleShown(); }, 60000)) << events.join(' ').toStdString();
    QWidget* live = Module("Wyn::QRealMonitorCtrl");
    ASSERT_TRUE(WaitFor([&] { return live && live->isVisible() && TreeHolds(live, "Roof East"); }, 30000));
    // Answered heartbeats (every second) keep the session beyond the keep-alive time.
    QTest::qWait(6000);
    EXPECT_TRUE(window->ConnectionState().isEmpty());

    struct Revive {
        const SilentServer& c;
        simtest::SimProcess& sim;
        bool done = false;
        ~Revive()
        {
            if (!done)
                c.revive(sim); // never leave a frozen simulator behind
        }
    } revive{c, sim};
    c.silence(sim);
    const QString lost = QStringLiteral("Central server lost, reconnecting...");
    QElapsedTimer silent;
    silent.start();
    ASSERT_TRUE(WaitFor([&] { return window->ConnectionState() == lost; }, 20000)) << c.name;
    EXPECT_GE(silent.elapsed(), 3500);
    QLabel* bar = window->findChild<QLabel*>(QStringLiteral("connectionState"));
    ASSERT_NE(nullptr, bar);
    const QImage shot = Shot(QStringLiteral("silent-%1-lost.png").arg(QLatin1String(c.name)));
    const QRect barArea(bar->mapTo(window.get(), QPoint(0, 0)), bar->size());
    EXPECT_GT(barArea.width(), window->width() / 2);
    EXPECT_GT(RedShare(shot, barArea), 0.5);
    EXPECT_LT(RedShare(shot, ControlArea()), 0.05);

    const int readyBefore = events.count(QStringLiteral("switchMenu(-1)"));
    calls.clear();
    revive.done = true;
    c.revive(sim);
    ASSERT_TRUE(WaitFor([&] { return events.count(QStringLiteral("switchMenu(-1)")) > readyBefore; }, 60000))
        << events.join(' ').toStdString();
    ASSERT_TRUE(WaitFor([&] { return window->ConnectionState().isEmpty(); }, 5000));
    EXPECT_TRUE(window->IsConsoleShown());
    // Nothing lost: the live view is shown again with its organisation.
    EXPECT_TRUE(WaitFor([&] { return calls.contains(QStringLiteral("UiMainCall")) && live->isVisible(); }, 10000))
        << calls.join(' ').toStdString();
    EXPECT_EQ(window->Menu()->Marked(), 0);
    EXPECT_TRUE(WaitFor([&] { return TreeHolds(live, "Roof East") && TreeHolds(live, "Yard PTZ"); }, 30000));
    // And it stays.
    QTest::qWait(6000);
    EXPECT_TRUE(window->ConnectionState().isEmpty());
    const QImage back = Shot(QStringLiteral("silent-%1-back.png").arg(QLatin1String(c.name)));
    EXPECT_LT(RedShare(back, QRect(0, 0, back.width(), back.height())), 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    HungOrDeaf, PageSilentServer,
    ::testing::Values(SilentServer{"stopped", [](simtest::SimProcess& s) { ::kill(s.pid(), SIGSTOP); },
                                   [](simtest::SimProcess& s) { ::kill(s.pid(), SIGCONT); }},
                      SilentServer{"deaf", [](simtest::SimProcess& s) { s.command("heartbeats silent"); },
                                   [](simtest::SimProcess& s) { s.command("heartbeats answer"); }}),
    [](const ::testing::TestParamInfo<SilentServer>& i) { return std::string(i.param.name); });

// Every favourites answer cut with the connection: the console logs in again
// by itself, and when the favourites step fails the same way again the logins
// stop and the form tells the operator which step failed.
TEST_F(PageScreen, AStepFailingAgainAfterTheLossStopsTheLoginsAndIsTold)
{
    sim.stop();
    ASSERT_TRUE(sim.startDefault({"--cut", "cuLoadData"}));
    window->LoginWith(QStringLiteral("127.0.0.1"), sim.port(), QStringLiteral("admin"), QStringLiteral("s3cret"),
                      QStringLiteral("en"));
    const QString told = QStringLiteral("The console stopped logging in again: Get Fav XML Fail - Net Close");
    QLabel* status = window->Form()->findChild<QLabel*>(QStringLiteral("message"));
    ASSERT_NE(nullptr, status);
    ASSERT_TRUE(WaitFor([&] { return !window->IsConsoleShown() && status->text() == told; }, 90000))
        << status->text().toStdString() << " " << events.join(' ').toStdString();
    auto digest = [&] {
        const std::string line = sim.command("logins");
        const size_t at = line.find("digest=");
        return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + 7);
    };
    const int logins = digest();
    EXPECT_GE(logins, 2);
    EXPECT_LE(logins, 3);
    const QImage shot = Shot(QStringLiteral("stopped-logins.png"));
    EXPECT_TRUE(status->isVisible());
    EXPECT_TRUE(window->ConnectionState().isEmpty());
    const QRect statusArea(status->mapTo(window.get(), QPoint(0, 0)), status->size());
    EXPECT_TRUE(QRect(0, 0, shot.width(), shot.height()).contains(statusArea));
    // No more logins: the re-login period is 10 s.
    QTest::qWait(12000);
    EXPECT_EQ(logins, digest());
}

// The simulator's media helper (its child running tolva_media.py), 0 when none.
pid_t MediaHelper(pid_t sim)
{
    QDir proc(QStringLiteral("/proc"));
    for (const QString& entry : proc.entryList(QDir::Dirs)) {
        bool number = false;
        const int pid = entry.toInt(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!stat.open(QIODevice::ReadOnly) || !cmdline.open(QIODevice::ReadOnly))
            continue;
        const QByteArray fields = stat.readAll();
        const QList<QByteArray> rest = fields.mid(fields.lastIndexOf(')') + 2).split(' ');
        if (rest.size() > 1 && rest[1].toInt() == sim && cmdline.readAll().contains("tolva_media.py"))
            return pid;
    }
    return 0;
}

// The media helper is killed under four playing cameras: every window shows
// that it reconnects and plays again by itself once the helper is back (the
// simulator starts it again at the next video request); a window the operator
// closes meanwhile stays closed.
TEST_F(PageScreen, LiveWindowsPlayAgainAfterTheMediaHelperIsKilled)
{
    window->LoginWith(QStringLiteral("127.0.0.1"), sim.port(), QStringLiteral("admin"), QStringLiteral("s3cret"),
                      QStringLiteral("en"));
    ASSERT_TRUE(WaitFor([&] { return window->IsConsoleShown(); }, 60000)) << events.join(' ').toStdString();
    QWidget* live = Module("Wyn::QRealMonitorCtrl");
    ASSERT_TRUE(WaitFor([&] { return live && live->isVisible(); }, 30000));
    for (const char* camera : {"Roof East", "Reception Dome", "Yard PTZ", "Main Entrance"}) {
        QTreeView* tree = nullptr;
        QModelIndexList found;
        ASSERT_TRUE(WaitFor(
            [&] {
                for (QTreeView* v : live->findChildren<QTreeView*>()) {
                    if (!v->isVisible() || !v->model())
                        continue;
                    found = v->model()->match(v->model()->index(0, 0), Qt::DisplayRole, QLatin1String(camera), 1,
                                              Qt::MatchStartsWith | Qt::MatchRecursive);
                    if (!found.isEmpty()) {
                        tree = v;
                        return true;
                    }
                }
                return false;
            },
            30000))
            << camera;
        tree->scrollTo(found.first());
        tree->setCurrentIndex(found.first());
        emit tree->doubleClicked(found.first());
        QTest::qWait(1500);
    }
    std::string seen;
    QImage shot;
    auto playing = [&] {
        shot = window->screen()->grabWindow(window->winId()).toImage();
        return PlayingQuarters(live, window.get(), shot, &seen);
    };
    ASSERT_TRUE(WaitFor([&] { return playing() == 4; }, 40000)) << seen;
    shot.save(screenDir() + QStringLiteral("/media-before.png"));

    const pid_t helper = MediaHelper(sim.pid());
    ASSERT_GT(helper, 0);
    ASSERT_EQ(0, ::kill(helper, SIGKILL));
    ASSERT_TRUE(WaitFor([&] { return playing() < 4; }, 20000)) << seen;
    shot.save(screenDir() + QStringLiteral("/media-lost.png"));

    // The operator closes the fourth window (bottom right) from its menu.
    QRect grid;
    for (QWidget* w : live->findChildren<QWidget*>()) {
        if (qstrcmp(w->metaObject()->className(), "Wyn::QRealMonitorWnd") == 0 && w->isVisible())
            grid |= QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    }
    ASSERT_FALSE(grid.isEmpty());
    QTimer chooser;
    bool chosen = false;
    QObject::connect(&chooser, &QTimer::timeout, [&chosen] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* menu = qobject_cast<QMenu*>(w);
            if (!menu || !menu->isVisible())
                continue;
            for (QAction* a : menu->actions()) {
                if (a->text() == QLatin1String("Close Video") && !chosen) {
                    // Chosen in the menu, as the operator's Return on it does.
                    chosen = true;
                    menu->setActiveAction(a);
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
            }
        }
    });
    chooser.start(100);
    // A click selects the window, the menu's Close Video closes the selected one.
    const QPoint corner = grid.topLeft() + QPoint(grid.width() * 3 / 4, grid.height() * 3 / 4);
    xdotool({QStringLiteral("mousemove"), QString::number(corner.x()), QString::number(corner.y()),
             QStringLiteral("click"), QStringLiteral("1")});
    QTest::qWait(500);
    xdotool({QStringLiteral("click"), QStringLiteral("3")});
    ASSERT_TRUE(WaitFor([&] { return chosen; }, 10000));

    // The helper comes back at the first attempt; within 15 s of that the
    // three other windows play, the closed one stays dark.
    ASSERT_TRUE(WaitFor([&] { return MediaHelper(sim.pid()) > 0; }, 15000));
    QElapsedTimer back;
    back.start();
    auto quarterLit = [&](int q) {
        return QStringLiteral("%1").arg(QString::fromStdString(seen).split(' ', Qt::SkipEmptyParts).value(q));
    };
    const bool three = WaitFor([&] { return playing() == 3 && quarterLit(3).toDouble() < 0.25; }, 15000);
    shot.save(screenDir() + QStringLiteral("/media-back.png"));
    ASSERT_TRUE(three) << seen;
    EXPECT_LT(back.elapsed(), 15000);
    // And it stays so.
    QTest::qWait(5000);
    EXPECT_EQ(playing(), 3) << seen;
    EXPECT_LT(quarterLit(3).toDouble(), 0.25) << seen;
}

// The media server stops where it stands for 41 s (SIGSTOP: its connections
// stay open, no drop is told): within seconds each live window says it waits
// for data over its frozen picture and opens its stream again, again and
// again; once the server goes on (SIGCONT) the windows play by themselves.
TEST_F(PageScreen, LiveWindowsOfAFrozenMediaServerSayTheyWaitAndPlayOnceItGoesOn)
{
    window->LoginWith(QStringLiteral("127.0.0.1"), sim.port(), QStringLiteral("admin"), QStringLiteral("s3cret"),
                      QStringLiteral("en"));
    ASSERT_TRUE(WaitFor([&] { return window->IsConsoleShown(); }, 60000)) << events.join(' ').toStdString();
    QWidget* live = Module("Wyn::QRealMonitorCtrl");
    ASSERT_TRUE(WaitFor([&] { return live && live->isVisible(); }, 30000));
    for (const char* camera : {"Roof East", "Reception Dome"}) {
        QTreeView* tree = nullptr;
        QModelIndexList found;
        ASSERT_TRUE(WaitFor(
            [&] {
                for (QTreeView* v : live->findChildren<QTreeView*>()) {
                    if (!v->isVisible() || !v->model())
                        continue;
                    found = v->model()->match(v->model()->index(0, 0), Qt::DisplayRole, QLatin1String(camera), 1,
                                              Qt::MatchStartsWith | Qt::MatchRecursive);
                    if (!found.isEmpty()) {
                        tree = v;
                        return true;
                    }
                }
                return false;
            },
            30000))
            << camera;
        tree->scrollTo(found.first());
        tree->setCurrentIndex(found.first());
        emit tree->doubleClicked(found.first());
        QTest::qWait(1500);
    }
    std::string seen;
    QImage shot;
    auto playing = [&] {
        shot = window->screen()->grabWindow(window->winId()).toImage();
        return PlayingQuarters(live, window.get(), shot, &seen);
    };
    ASSERT_TRUE(WaitFor([&] { return playing() == 2; }, 40000)) << seen;
    shot.save(screenDir() + QStringLiteral("/frozen-before.png"));

    const QString waiting = QStringLiteral("No data, reconnecting...");
    auto notices = [&] {
        QList<QLabel*> shown;
        for (QLabel* l : live->findChildren<QLabel*>())
            if (l->isVisible() && l->text() == waiting)
                shown << l;
        return shown;
    };
    ASSERT_EQ(sim.command("media stop"), "ok media stop");
    QElapsedTimer frozen;
    frozen.start();
    // A loaded machine may still hold seconds of pictures in its socket buffers:
    // the waits start when they are drained, so give it the time it gives to start.
    // The last look that found no notice up: the stall came after it.
    qint64 noneUp = 0;
    ASSERT_TRUE(WaitFor(
        [&] {
            const int up = notices().size();
            if (up == 0)
                noneUp = frozen.elapsed();
            return up == 2;
        },
        40000))
        << notices().size();
    // Not before the stall time; the frozen pictures stay under the notices
    // until the first attempt, a second after the stall. A look that a loaded
    // machine delayed past that second cannot tell.
    EXPECT_GE(frozen.elapsed(), 4500);
    const int shown = playing();
    const qint64 lookedAfter = frozen.elapsed() - noneUp;
    if (lookedAfter < 1000)
        EXPECT_EQ(shown, 2) << seen << " looked " << lookedAfter << " ms after no notice was up";
    else
        std::cout << "[   NOTE   ] the frozen pictures were looked at " << lookedAfter
                  << " ms after no notice was up, past the first attempt: not compared\n";
    shot.save(screenDir() + QStringLiteral("/frozen-waiting.png"));
    // The notice stands in the top two windows, in the light text colour.
    for (QLabel* l : notices()) {
        const QRect at(l->mapTo(window.get(), QPoint(0, 0)), l->size());
        EXPECT_LT(at.center().y(), ControlArea().center().y()) << at.y();
        int light = 0;
        for (int y = at.top(); y <= at.bottom(); ++y)
            for (int x = at.left(); x <= at.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                light += c.red() > 205 && c.green() > 205 && c.blue() > 205;
            }
        EXPECT_GT(light, 40) << at.x() << "," << at.y();
    }
    // The windows open their streams again and keep saying so while nothing comes.
    QTest::qWait(3000);
    EXPECT_EQ(playing(), 0) << seen;
    Shot(QStringLiteral("frozen-reconnecting.png"));
    // A reopened stream that brings nothing either is told again; the server
    // stays stopped 41 s in all, the attempts spread out meanwhile.
    EXPECT_TRUE(WaitFor([&] { return notices().size() == 2; }, 35000)) << notices().size();
    EXPECT_LT(frozen.elapsed(), 41000);
    while (frozen.elapsed() < 41000)
        QTest::qWait(200);
    EXPECT_EQ(playing(), 0) << seen;

    ASSERT_EQ(sim.command("media cont"), "ok media cont");
    const bool back = WaitFor([&] { return playing() == 2 && notices().isEmpty(); }, 60000);
    shot.save(screenDir() + QStringLiteral("/frozen-back.png"));
    ASSERT_TRUE(back) << seen << " notices " << notices().size();
    // And it stays so.
    QTest::qWait(6000);
    EXPECT_EQ(playing(), 2) << seen;
    EXPECT_TRUE(notices().isEmpty());
}

// The live view after a login through the page; null when it did not show.
QWidget* LiveAfterLogin(PageWindow* window, int port, const std::function<QWidget*()>& module)
{
    window->LoginWith(QStringLiteral("127.0.0.1"), port, QStringLiteral("admin"), QStringLiteral("s3cret"),
                      QStringLiteral("en"));
    if (!WaitFor([&] { return window->IsConsoleShown(); }, 60000))
        return nullptr;
    QWidget* live = nullptr;
    WaitFor(
        [&] {
            live = module();
            return live && live->isVisible();
        },
        30000);
    return live && live->isVisible() ? live : nullptr;
}

// The item of that label in a visible tree of the live view, invalid when none.
QModelIndex FindInTrees(QWidget* live, const QString& text, QTreeView** tree)
{
    for (QTreeView* v : live->findChildren<QTreeView*>()) {
        if (!v->isVisible() || !v->model())
            continue;
        const QModelIndexList found = v->model()->match(v->model()->index(0, 0), Qt::DisplayRole, text, 1,
                                                        Qt::MatchStartsWith | Qt::MatchRecursive);
        if (!found.isEmpty()) {
            *tree = v;
            return found.first();
        }
    }
    return QModelIndex();
}

// The playback page's query column on the screen: the tree's frame picture
// shows its edge below the tree, the calendar's fold bar its arrow on the
// light frame, the search button its shaded picture.
TEST_F(PageScreen, ThePlaybackQueryColumnDrawsItsPictures)
{
    ASSERT_NE(nullptr, LiveAfterLogin(window.get(), sim.port(), [this] { return Module("Wyn::QRealMonitorCtrl"); }));
    QAbstractButton* entry = window->Menu()->Entry(1);
    ASSERT_NE(nullptr, entry);
    ASSERT_TRUE(entry->isEnabled());
    clickAt(entry);
    QWidget* playback = nullptr;
    ASSERT_TRUE(WaitFor(
        [&] {
            playback = Module("Wyn::QTimePlayBackCtrl");
            return playback && playback->isVisible();
        },
        30000));
    QWidget* column = playback->findChild<QWidget*>(QStringLiteral("m_pQueryRecordCtrl"));
    ASSERT_NE(nullptr, column);
    QWidget* treeTop = column->findChild<QWidget*>(QStringLiteral("wgtTreeTop"));
    QWidget* tree = column->findChild<QWidget*>(QStringLiteral("m_pTreeWnd"));
    QWidget* hide = column->findChild<QWidget*>(QStringLiteral("m_btnHide"));
    // The column's own search button (the tree's search field has one of that name too).
    QWidget* buttons = column->findChild<QWidget*>(QStringLiteral("widget_13"));
    QWidget* search = buttons ? buttons->findChild<QWidget*>(QStringLiteral("m_btnSearch")) : nullptr;
    ASSERT_TRUE(treeTop && tree && hide && search);
    ASSERT_TRUE(WaitFor([&] { return column->isVisible() && hide->isVisible(); }, 10000));
    const QImage shot = Shot(QStringLiteral("playback-query.png"));
    auto in = [&](QWidget* w) { return QRect(w->mapTo(window.get(), QPoint(0, 0)), w->size()); };
    auto near = [&](const QRect& r, QRgb colour, int tolerance) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb p = shot.pixel(x, y);
                n += qAbs(qRed(p) - qRed(colour)) + qAbs(qGreen(p) - qGreen(colour)) + qAbs(qBlue(p) - qBlue(colour)) <
                             tolerance
                         ? 1
                         : 0;
            }
        return n;
    };
    const QRect top = in(treeTop);
    ASSERT_GE(top.bottom() - in(tree).bottom(), 4);
    const QRect edge(top.left() + 20, top.bottom() - 1, top.width() - 40, 1);
    EXPECT_GT(near(edge, qRgb(0x4a, 0x58, 0x70), 30), edge.width() / 4);
    const QRect bar = in(hide);
    EXPECT_GT(near(bar, qRgb(0x2D, 0x36, 0x43), 30), bar.width() * bar.height() / 4);
    EXPECT_GE(near(bar, qRgb(0xc9, 0xd1, 0xdc), 40), 5);
    const QRect b = in(search);
    const QColor upper = shot.pixelColor(b.center().x(), b.top() + 2);
    const QColor lower = shot.pixelColor(b.center().x(), b.bottom() - 2);
    EXPECT_GE(upper.value() - lower.value(), 6) << upper.name().toStdString() << " " << lower.name().toStdString();
    EXPECT_NE(shot.pixel(b.topLeft()), shot.pixel(b.center().x(), b.top())) << "the corner is rounded off";
}

// A camera dragged with the mouse from the organisation tree onto the bottom
// right window of the live view's four plays there and only there; a drop on
// the tree itself opens nothing.
TEST_F(PageScreen, ACameraDraggedOntoALiveWindowPlaysInThatWindow)
{
    QWidget* live = LiveAfterLogin(window.get(), sim.port(), [this] { return Module("Wyn::QRealMonitorCtrl"); });
    ASSERT_NE(nullptr, live) << events.join(' ').toStdString();
    QTreeView* tree = nullptr;
    QModelIndex camera;
    ASSERT_TRUE(
        WaitFor([&] { return (camera = FindInTrees(live, QStringLiteral("Roof East"), &tree)).isValid(); }, 30000));
    tree->scrollTo(camera);
    QTest::qWait(300);
    QRect grid;
    for (QWidget* w : live->findChildren<QWidget*>()) {
        if (qstrcmp(w->metaObject()->className(), "Wyn::QRealMonitorWnd") == 0 && w->isVisible())
            grid |= QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    }
    ASSERT_FALSE(grid.isEmpty());
    std::string seen;
    QImage shot;
    auto playing = [&] {
        shot = window->screen()->grabWindow(window->winId()).toImage();
        return PlayingQuarters(live, window.get(), shot, &seen);
    };
    ASSERT_EQ(0, playing()) << seen;

    // Pressed on the item, moved in steps with the button held, released over the target.
    auto drag = [&](const QPoint& to) {
        // From the part of the item the column shows.
        const QPoint from =
            tree->viewport()->mapToGlobal(tree->visualRect(camera).intersected(tree->viewport()->rect()).center());
        QStringList args = {QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y()),
                            QStringLiteral("mousedown"), QStringLiteral("1")};
        for (int step = 1; step <= 8; ++step) {
            const QPoint at = from + (to - from) * step / 8;
            args << QStringLiteral("sleep") << QStringLiteral("0.15") << QStringLiteral("mousemove")
                 << QString::number(at.x()) << QString::number(at.y());
        }
        args << QStringLiteral("sleep") << QStringLiteral("0.3") << QStringLiteral("mouseup") << QStringLiteral("1");
        // Run beside the event loop: the drag's own loop runs inside the wait.
        QProcess tool;
        tool.start(QStringLiteral("xdotool"), args);
        EXPECT_TRUE(WaitFor([&] { return tool.state() == QProcess::NotRunning; }, 20000));
        tool.waitForFinished(1000);
    };

    // Onto the tree itself: nothing opens.
    drag(tree->viewport()->mapToGlobal(tree->viewport()->rect().bottomLeft() + QPoint(30, -30)));
    QTest::qWait(3000);
    EXPECT_EQ(0, playing()) << seen;

    const QPoint target = grid.topLeft() + QPoint(grid.width() * 3 / 4, grid.height() * 3 / 4);
    ASSERT_TRUE((camera = FindInTrees(live, QStringLiteral("Roof East"), &tree)).isValid());
    tree->scrollTo(camera);
    QTest::qWait(300);
    drag(target);
    auto quarter = [&](int q) {
        return QString::fromStdString(seen).split(' ', Qt::SkipEmptyParts).value(q).toDouble();
    };
    const bool there = WaitFor([&] { return playing() >= 1 && quarter(3) > 0.25; }, 40000);
    shot.save(screenDir() + QStringLiteral("/drag-to-window.png"));
    ASSERT_TRUE(there) << seen;
    EXPECT_EQ(1, playing()) << seen;
}

// The live view's full screen covers the whole screen with the grid (no bar,
// no "Logout", no empty column), as playback's does; Escape brings the page
// back as it was.
TEST_F(PageScreen, LiveViewFullScreenFillsTheScreenAndEscapeRestoresIt)
{
    QWidget* live = LiveAfterLogin(window.get(), sim.port(), [this] { return Module("Wyn::QRealMonitorCtrl"); });
    ASSERT_NE(nullptr, live) << events.join(' ').toStdString();
    QWidget* smart = nullptr;
    for (QWidget* w : live->findChildren<QWidget*>()) {
        if (qstrcmp(w->metaObject()->className(), "Wyn::QSmartWnd") == 0 && w->isVisible())
            smart = w;
    }
    ASSERT_NE(nullptr, smart);
    auto* button = live->findChild<QAbstractButton*>(QStringLiteral("pBtnFullScreen"));
    ASSERT_TRUE(button && button->isVisible());
    QAbstractButton* logout = window->Menu()->ButtonOfText(QStringLiteral("Logout"));
    ASSERT_TRUE(logout && logout->isVisible());
    const QRect screen = window->screen()->geometry();
    QTest::qWait(500); // the layout settles
    const QRect logoutArea = QRect(logout->mapToGlobal(QPoint(0, 0)), logout->size()).adjusted(-3, -3, 3, 3) & screen;
    const QRect rightThird(screen.width() * 2 / 3 + 10, 10, screen.width() / 3 - 30, screen.height() - 20);
    const QRect before(smart->mapToGlobal(QPoint(0, 0)), smart->size());
    const QImage normal = window->screen()->grabWindow(0).toImage();
    normal.save(screenDir() + QStringLiteral("/fullscreen-before.png"));

    clickAt(button);
    ASSERT_TRUE(WaitFor([&] { return smart->isWindow() && smart->isVisible(); }, 10000));
    QTest::qWait(800);
    EXPECT_EQ(screen, smart->geometry());
    EXPECT_EQ(screen, smart->frameGeometry());
    // Every point of the screen shows the grid (or what rides on it).
    for (int y = screen.top() + 5; y < screen.bottom(); y += screen.height() / 9) {
        for (int x = screen.left() + 5; x < screen.right(); x += screen.width() / 16) {
            QWidget* at = QApplication::widgetAt(QPoint(x, y));
            EXPECT_TRUE(at && (at == smart || smart->isAncestorOf(at)))
                << x << "," << y << ": " << (at ? at->metaObject()->className() : "nothing");
        }
    }
    const QImage full = window->screen()->grabWindow(0).toImage();
    full.save(screenDir() + QStringLiteral("/fullscreen-live.png"));
    EXPECT_GT(Changed(normal, full, logoutArea), 0.3);
    EXPECT_GT(Changed(normal, full, rightThird), 0.3);

    key("Escape");
    ASSERT_TRUE(WaitFor([&] { return !smart->isWindow(); }, 10000));
    QTest::qWait(800);
    EXPECT_EQ(before, QRect(smart->mapToGlobal(QPoint(0, 0)), smart->size()));
    EXPECT_TRUE(logout->isVisible());
    const QImage back = window->screen()->grabWindow(0).toImage();
    back.save(screenDir() + QStringLiteral("/fullscreen-after.png"));
    EXPECT_LT(Changed(normal, back, logoutArea), 0.1);
}

// An organisation of 200,000 channels (12,500 devices of 16 channels in 100
// departments): every department shows with its counts and a camera of the
// last device plays.
TEST_F(PageScreen, AnOrganisationOf200000ChannelsShowsWholeAndPlays)
{
    const std::string path = config.filePath(QStringLiteral("org200k.xml")).toStdString();
    ASSERT_TRUE(orgbench::WriteOrganisation(orgbench::LargeSite(200000), path));
    sim.stop();
    ASSERT_TRUE(sim.start({"--org", path, "--user", "admin", "--password", "s3cret", "--quiet"}) &&
                sim.waitListening(120000));
    window->LoginWith(QStringLiteral("127.0.0.1"), sim.port(), QStringLiteral("admin"), QStringLiteral("s3cret"),
                      QStringLiteral("en"));
    ASSERT_TRUE(WaitFor([&] { return window->IsConsoleShown(); }, 180000)) << events.join(' ').toStdString();
    QWidget* live = Module("Wyn::QRealMonitorCtrl");
    ASSERT_TRUE(WaitFor([&] { return live && live->isVisible(); }, 60000));
    QTreeView* tree = nullptr;
    auto find = [&](const QString& text) {
        for (QTreeView* v : live->findChildren<QTreeView*>()) {
            if (!v->isVisible() || !v->model())
                continue;
            const QModelIndexList found = v->model()->match(v->model()->index(0, 0), Qt::DisplayRole, text, 1,
                                                            Qt::MatchStartsWith | Qt::MatchRecursive);
            if (!found.isEmpty()) {
                tree = v;
                return found.first();
            }
        }
        return QModelIndex();
    };
    ASSERT_TRUE(WaitFor([&] { return find(QStringLiteral("Department 99 (")).isValid(); }, 120000));
    // Every department, each with its online and total cameras; the root counts all 187,500.
    const QRegularExpression counts(QStringLiteral("^Department (\\d+) \\((\\d+)/(\\d+)\\)$"));
    for (int i = 0; i < 100; ++i) {
        const QModelIndex dep = find(QStringLiteral("Department %1 (").arg(i));
        ASSERT_TRUE(dep.isValid()) << i;
        const QRegularExpressionMatch m = counts.match(dep.data().toString());
        ASSERT_TRUE(m.hasMatch()) << dep.data().toString().toStdString();
        EXPECT_GE(m.captured(3).toInt(), 125 * 15) << i; // the cameras of its own 125 devices and below
        EXPECT_LE(m.captured(2).toInt(), m.captured(3).toInt()) << i;
    }
    const QString root = find(QStringLiteral("Department 0 (")).data().toString();
    EXPECT_TRUE(root.endsWith(QLatin1String("/187500)"))) << root.toStdString(); // 15 cameras a device
    // A camera of the last device (colour bars) plays.
    const QModelIndex camera = find(QStringLiteral("Camera 1012499-14"));
    ASSERT_TRUE(camera.isValid());
    tree->scrollTo(camera);
    tree->setCurrentIndex(camera);
    emit tree->doubleClicked(camera);
    QImage shot;
    std::string seen;
    auto lit = [&] {
        shot = window->screen()->grabWindow(window->winId()).toImage();
        return PlayingQuarters(live, window.get(), shot, &seen) >= 1;
    };
    const bool plays = WaitFor(lit, 60000);
    shot.save(screenDir() + QStringLiteral("/org200k.png"));
    EXPECT_TRUE(plays) << seen;
}

// The live view's organisation tree at the window's size on the 1600-pixel
// screen: a camera name that fits beside the tree is drawn whole, not cut or
// elided, and its tool tip is the full name only where a name is cut.
TEST_F(PageScreen, TreeNamesThatFitAreDrawnWhole)
{
    window->resize(1600, 900);
    window->LoginWith(QStringLiteral("127.0.0.1"), sim.port(), QStringLiteral("admin"), QStringLiteral("s3cret"),
                      QStringLiteral("en"));
    ASSERT_TRUE(WaitFor([&] { return window->IsConsoleShown(); }, 60000)) << events.join(' ').toStdString();
    QWidget* live = Module("Wyn::QRealMonitorCtrl");
    ASSERT_TRUE(WaitFor([&] { return live && live->isVisible(); }, 30000));
    // The playback query panel: the narrowest tree of the console.
    clickAt(window->Menu()->Entry(1));
    QTreeView* tree = nullptr;
    QModelIndex top;
    ASSERT_TRUE(WaitFor(
        [&] {
            for (QTreeView* v : control->findChildren<QTreeView*>()) {
                if (v->isVisible() && v->inherits("Wyn::QTreeCtrlEx") && v->model() &&
                    v->model()->index(0, 0).data().toString() == QLatin1String("Tolva Demo Group")) {
                    tree = v;
                    top = v->model()->index(0, 0);
                    return true;
                }
            }
            return false;
        },
        30000));
    tree->expandAll();
    const QModelIndex dome =
        tree->model()
            ->match(top, Qt::DisplayRole, QStringLiteral("Reception Dome"), 1, Qt::MatchExactly | Qt::MatchRecursive)
            .value(0);
    ASSERT_TRUE(dome.isValid());
    tree->scrollToTop();
    const QImage shot = Shot(QStringLiteral("tree-names.png"));

    // Every item's cell holds its whole label: the column grows to the labels, the panel scrolls.
    QStyleOptionViewItem option;
    option.initFrom(tree->viewport());
    option.font = tree->font();
    for (QModelIndex i = top; i.isValid(); i = tree->indexBelow(i)) {
        option.rect = tree->visualRect(i);
        EXPECT_GE(option.rect.width(), tree->itemDelegate()->sizeHint(option, i).width())
            << i.data().toString().toStdString();
    }

    // The longest name in sight that fits the panel beside its check box and icon is drawn
    // whole: its ink, column by column, is that of the whole name in the tree's font (an
    // elided name differs in its middle).
    const QFontMetrics fm(tree->font());
    QModelIndex fits;
    for (QModelIndex i = top; i.isValid(); i = tree->indexBelow(i)) {
        const QRect r = tree->visualRect(i);
        if (r.bottom() > tree->viewport()->height() ||
            r.left() + 2 * 20 + fm.horizontalAdvance(i.data().toString()) > tree->viewport()->width() - 2)
            continue;
        if (!fits.isValid() || fm.horizontalAdvance(i.data().toString()) > fm.horizontalAdvance(fits.data().toString()))
            fits = i;
    }
    ASSERT_TRUE(fits.isValid());
    const QString name = fits.data().toString();
    const QRect row = tree->visualRect(fits) & tree->viewport()->rect();
    const QRect inWindow(tree->viewport()->mapTo(window.get(), row.topLeft()), row.size());
    auto inkColumn = [&](const QImage& img, int x, int y0, int y1) {
        for (int y = y0; y <= y1; ++y)
            if (Ink(img.pixelColor(x, y)))
                return true;
        return false;
    };
    // The text begins at the first ink right of the check box and the icon.
    int x0 = -1;
    for (int x = inWindow.left() + 36; x < inWindow.right() && x0 < 0; ++x)
        x0 = inkColumn(shot, x, inWindow.top(), inWindow.bottom()) ? x : -1;
    ASSERT_GE(x0, 0);
    QImage whole(fm.horizontalAdvance(name) + 4, inWindow.height(), QImage::Format_RGB32);
    whole.fill(Qt::black);
    {
        QPainter p(&whole);
        p.setFont(tree->font());
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, whole.width(), whole.height()), Qt::AlignLeft | Qt::AlignVCenter, name);
    }
    int w0 = 0;
    while (w0 < whole.width() && !inkColumn(whole, w0, 0, whole.height() - 1))
        ++w0;
    int differ = 0;
    const int span = fm.horizontalAdvance(name) - w0;
    for (int dx = 0; dx < span; ++dx)
        differ += inkColumn(shot, x0 + dx, inWindow.top(), inWindow.bottom()) !=
                  inkColumn(whole, w0 + dx, 0, whole.height() - 1);
    EXPECT_LE(differ, span / 10) << "columns of " << span << " differ from the whole name " << name.toStdString();

    // A name wider than the panel runs past its edge; its tool tip is the whole name.
    EXPECT_GT(tree->visualRect(dome).left() + 2 * 20 + fm.horizontalAdvance(dome.data().toString()),
              tree->viewport()->width());
    EXPECT_EQ(dome.data(Qt::ToolTipRole).toString(), QStringLiteral("Reception Dome"));
}

} // namespace
