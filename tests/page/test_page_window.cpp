// The operator's window offscreen, with a recorded control: the menu and its
// entries, the answers to the control's events, the login form's checks and
// what it remembers, the Chinese texts and the screenshot.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>
#include <set>

#include "LoginForm.h"
#include "PageMenu.h"
#include "PageWindow.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

struct Call {
    QString method;
    QVariantList args;
};

class PageTest : public ::testing::Test {
protected:
    void SetUp() override { make(); }
    void TearDown() override
    {
        window.reset();
        delete control;
    }
    void make()
    {
        window.reset();
        window = std::make_unique<PageWindow>(
            [this](const QString& method, const QVariantList& args) {
                calls.push_back({method, args});
                return 0;
            },
            [this](int type) { return built.count(type) > 0; }, config.filePath(QStringLiteral("login.ini")));
        if (!control)
            control = new QWidget();
        window->SetControl(control);
        window->resize(1200, 800);
        window->show();
    }
    // An event of the control, answered as the page answers it.
    void deliver(const char* name, const QVariantList& args = {})
    {
        window->OnPageEvent(QLatin1String(name), args);
        QCoreApplication::processEvents();
    }
    void ready()
    {
        deliver("switchMenu", {-1});
        calls.clear();
    }
    QString lastCall() const
    {
        if (calls.empty())
            return QString();
        QStringList parts;
        for (const QVariant& a : calls.back().args)
            parts << a.toString();
        return calls.back().method + QLatin1Char('(') + parts.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    bool click(const char* english)
    {
        QString error;
        return window->ClickMenu(QLatin1String(english), &error);
    }
    QLineEdit* field(const char* name) const { return window->Form()->findChild<QLineEdit*>(QLatin1String(name)); }

    QTemporaryDir config;
    std::set<int> built = {0, 9, 11, 12};
    std::vector<Call> calls;
    QWidget* control = nullptr;
    std::unique_ptr<PageWindow> window;
};

const struct {
    int type;
    const char* text;
    const char* zh;
} kEntries[] = {
    {0, "Live view", "实时预览"},
    {1, "Playback", "录像回放"},
    {2, "Plates", "车辆卡口"},
    {3, "Map", "电子地图"},
    {4, "Tasks", "任务管理"},
    {5, "Alarm schemes", "报警预案"},
    {6, "Alarm centre", "报警中心"},
    {7, "TV wall", "电视墙"},
    {8, "Talk", "语音对讲"},
    {9, "Behaviour analysis", "行为分析"},
    {10, "Face recognition", "人脸识别"},
    {11, "Tracking", "智能跟踪"},
    {12, "People count", "人数统计"},
    {14, "Local resources", "本地资源"},
    {16, "Settings", "本地设置"},
};

TEST_F(PageTest, TheMenuHoldsOneEntryPerModuleEnabledWhenTheControlCanShowIt)
{
    ready();
    EXPECT_TRUE(window->IsConsoleShown());
    int entries = 0;
    for (QAbstractButton* b : window->Menu()->findChildren<QAbstractButton*>())
        entries += b->objectName() == QLatin1String("entry") ? 1 : 0;
    EXPECT_EQ(entries, int(sizeof(kEntries) / sizeof(kEntries[0])));
    for (const auto& e : kEntries) {
        QAbstractButton* b = window->Menu()->Entry(e.type);
        ASSERT_NE(b, nullptr) << e.text;
        EXPECT_EQ(b->text(), QLatin1String(e.text));
        EXPECT_EQ(window->Menu()->ButtonOfText(QLatin1String(e.text)), b);
        // Disabled, not hidden, while its module is not built.
        EXPECT_TRUE(b->isVisible()) << e.text;
        EXPECT_EQ(b->isEnabled(), built.count(e.type) > 0) << e.text;
    }
    // Modules registered later light up at the next login, with no change of the page.
    built.insert(6);
    deliver("switchMenu", {-1});
    EXPECT_TRUE(window->Menu()->Entry(6)->isEnabled());
}

TEST_F(PageTest, AnEntryCallsUiMainCallAndIsMarked)
{
    QString error;
    EXPECT_FALSE(window->ClickMenu(QStringLiteral("Live view"), &error));
    EXPECT_EQ(error, QStringLiteral("the menu is not shown (not logged in)"));

    deliver("switchMenu", {-1});
    EXPECT_EQ(lastCall(), QStringLiteral("UiMainCall(0,)"));
    EXPECT_EQ(window->Menu()->Marked(), 0);

    ASSERT_TRUE(window->ClickMenu(QStringLiteral("Behaviour analysis"), &error)) << error.toStdString();
    EXPECT_EQ(lastCall(), QStringLiteral("UiMainCall(9,)"));
    EXPECT_EQ(window->Menu()->Marked(), 9);
    EXPECT_TRUE(window->Menu()->Entry(9)->isChecked());
    EXPECT_FALSE(window->Menu()->Entry(0)->isChecked());

    calls.clear();
    EXPECT_FALSE(window->ClickMenu(QStringLiteral("Playback"), &error));
    EXPECT_EQ(error, QStringLiteral("menu entry \"Playback\" is disabled: its module is not part of this build"));
    EXPECT_FALSE(window->ClickMenu(QStringLiteral("Nothing"), &error));
    EXPECT_EQ(error, QStringLiteral("no menu entry \"Nothing\""));
    EXPECT_FALSE(window->ClickMenu(QStringLiteral("live view"), &error)); // the English text as written
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(window->Menu()->Marked(), 9);
}

TEST_F(PageTest, SwitchMenuValuesMoveTheMenuToTheirPage)
{
    built = {0, 2, 3, 6, 9};
    ready();
    struct Case {
        int value;
        int marked; // -2: unchanged, no call
    } cases[] = {   // -1 with the console shown: ready again after an automatic re-login,
                 // the module shown before comes back
                 {2, 2}, {0, 0}, {3, 3}, {6, 6}, {-1, 9}, {5, -2}, {1, -2}, {99, -2}, {-2, -2}};
    for (const Case& c : cases) {
        ASSERT_TRUE(click("Behaviour analysis"));
        calls.clear();
        deliver("switchMenu", {c.value});
        if (c.marked == -2) {
            EXPECT_EQ(window->Menu()->Marked(), 9) << c.value;
            EXPECT_TRUE(calls.empty()) << c.value;
        } else {
            EXPECT_EQ(window->Menu()->Marked(), c.marked) << c.value;
            EXPECT_EQ(lastCall(), QStringLiteral("UiMainCall(%1,)").arg(c.marked)) << c.value;
        }
    }
    // The alarm centre's switch while its module is not built leaves the menu as it is.
    built = {0, 9};
    deliver("switchMenu", {-1});
    ASSERT_TRUE(click("Behaviour analysis"));
    calls.clear();
    deliver("switchMenu", {6});
    EXPECT_EQ(window->Menu()->Marked(), 9);
    EXPECT_TRUE(window->Menu()->Entry(9)->isChecked());
    EXPECT_TRUE(calls.empty());
}

TEST_F(PageTest, AlarmCountSoundAndNotices)
{
    built.insert(6);
    ready();
    deliver("UpdateAlarmCount", {7});
    EXPECT_EQ(window->Menu()->Entry(6)->text(), QStringLiteral("Alarm centre  (7)"));
    deliver("UpdateAlarmCount", {0});
    EXPECT_EQ(window->Menu()->Entry(6)->text(), QStringLiteral("Alarm centre"));

    QAbstractButton* sound = window->Menu()->ButtonOfText(QStringLiteral("Alarm sound"));
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(sound->isVisible());
    deliver("EnbaleAlarmSound");
    EXPECT_TRUE(sound->isVisible());
    ASSERT_TRUE(click("Alarm sound"));
    EXPECT_EQ(lastCall(), QStringLiteral("CloseAlarmSound()"));
    EXPECT_FALSE(sound->isVisible());

    deliver("UpLoadPicInfo", {QStringLiteral("picture 3 of 5 uploaded")});
    EXPECT_EQ(window->Notice(), QStringLiteral("picture 3 of 5 uploaded"));
}

// The loss of the central server is shown until the console is ready again,
// and not at all while the login form is up.
TEST_F(PageTest, TheLostCentralServerIsShownUntilReady)
{
    const QString lost = QStringLiteral("Central server lost, reconnecting...");
    deliver("switchMenu", {-2});
    EXPECT_EQ(window->ConnectionState(), QString());
    ready();
    deliver("switchMenu", {0});
    EXPECT_EQ(window->ConnectionState(), QString());
    calls.clear();
    deliver("switchMenu", {-2});
    EXPECT_EQ(window->ConnectionState(), lost);
    EXPECT_TRUE(window->IsConsoleShown());
    EXPECT_EQ(calls.size(), 0u);
    deliver("switchMenu", {0});
    EXPECT_EQ(window->ConnectionState(), lost);
    deliver("switchMenu", {-1});
    EXPECT_EQ(window->ConnectionState(), QString());
    // Lost again, then logged out: the form shows no connection state.
    deliver("switchMenu", {-2});
    deliver("OnNotifyLogout");
    EXPECT_EQ(window->ConnectionState(), QString());
}

TEST_F(PageTest, ADeletedUserAndTheLogoutEntryReturnToTheLoginForm)
{
    built.insert(6);
    ready();
    deliver("UpdateAlarmCount", {4});
    deliver("EnbaleAlarmSound");
    deliver("OnNotifyLogout");
    EXPECT_EQ(lastCall(), QStringLiteral("Logout(0)"));
    EXPECT_FALSE(window->IsConsoleShown());
    EXPECT_EQ(window->Form()->Message(), QStringLiteral("Your user was deleted on the platform: you are logged out."));
    EXPECT_EQ(window->Menu()->Marked(), -1);
    EXPECT_EQ(window->Menu()->AlarmCount(), 0);
    EXPECT_FALSE(window->Menu()->IsSoundShown());

    ready();
    calls.clear();
    ASSERT_TRUE(click("Logout"));
    EXPECT_EQ(lastCall(), QStringLiteral("Logout(0)"));
    EXPECT_FALSE(window->IsConsoleShown());
    EXPECT_TRUE(window->Form()->Message().isEmpty());
}

TEST_F(PageTest, TheFormRefusesBadInputWithAMessageAndCallsNothing)
{
    struct Case {
        const char* server;
        const char* port;
        const char* user;
        const char* message;
    } cases[] = {
        {"", "9000", "admin", "Enter the server's address."},
        {"   ", "9000", "admin", "Enter the server's address."},
        {"10.0.0.1", "0", "admin", "The port takes a number from 1 to 65535."},
        {"10.0.0.1", "65536", "admin", "The port takes a number from 1 to 65535."},
        {"10.0.0.1", "-5", "admin", "The port takes a number from 1 to 65535."},
        {"10.0.0.1", "12ab", "admin", "The port takes a number from 1 to 65535."},
        {"10.0.0.1", "", "admin", "The port takes a number from 1 to 65535."},
        {"10.0.0.1", "9000", "", "Enter the user name."},
    };
    for (const Case& c : cases) {
        field("server")->setText(QString::fromUtf8(c.server));
        field("port")->setText(QString::fromUtf8(c.port));
        field("user")->setText(QString::fromUtf8(c.user));
        EXPECT_FALSE(window->Form()->Submit()) << c.server << " " << c.port;
        EXPECT_EQ(window->Form()->Message(), QLatin1String(c.message));
    }
    EXPECT_TRUE(calls.empty());

    field("server")->setText(QStringLiteral(" 10.0.0.1 "));
    field("port")->setText(QStringLiteral("65535"));
    field("user")->setText(QStringLiteral("admin"));
    field("password")->setText(QStringLiteral("pw"));
    emit field("password")->returnPressed(); // Return in a field logs in
    EXPECT_EQ(lastCall(), QStringLiteral("Login(10.0.0.1,65535,admin,pw,en)"));
    // One login at a time.
    EXPECT_FALSE(window->Form()->Submit());
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(PageTest, ProgressTextsShowInTheFormAndAFailureEndsTheLogin)
{
    window->OnProgress(QStringLiteral("Login OK"), false); // no login of the page's
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->Form()->Message().isEmpty());

    window->LoginWith(QStringLiteral("127.0.0.1"), 9000, QStringLiteral("admin"), QStringLiteral("wrong"),
                      QStringLiteral("en"));
    EXPECT_EQ(lastCall(), QStringLiteral("Login(127.0.0.1,9000,admin,wrong,en)"));
    auto* login = window->Form()->findChild<QPushButton*>(QStringLiteral("login"));
    EXPECT_FALSE(login->isEnabled());
    window->OnProgress(QStringLiteral("Login Fail - Invalid Password"), false);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->Form()->Message(), QStringLiteral("Login Fail - Invalid Password"));
    window->OnProgress(QStringLiteral("Login Fail - Invalid Password"), true);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->Form()->Message(), QStringLiteral("Login Fail - Invalid Password"));
    // The hub is reset for the next login; the console stays closed.
    EXPECT_EQ(lastCall(), QStringLiteral("Logout(0)"));
    EXPECT_TRUE(login->isEnabled());
    EXPECT_FALSE(window->IsConsoleShown());
    // What failed is not kept for the next start.
    EXPECT_FALSE(QFile::exists(config.filePath(QStringLiteral("login.ini"))));
}

TEST_F(PageTest, TheLastLoginsFieldsSurviveARestartButNeverThePassword)
{
    window->LoginWith(QStringLiteral("10.1.2.3"), 7001, QStringLiteral("operator"),
                      QStringLiteral("Pw-Never-Stored-42"), QStringLiteral("zh"));
    deliver("switchMenu", {-1});
    EXPECT_TRUE(field("password")->text().isEmpty()); // gone once the console is ready
    make();
    QApplication::setActiveWindow(window.get());
    EXPECT_TRUE(field("password")->hasFocus()); // the one field left to type
    EXPECT_EQ(field("server")->text(), QStringLiteral("10.1.2.3"));
    EXPECT_EQ(field("port")->text(), QStringLiteral("7001"));
    EXPECT_EQ(field("user")->text(), QStringLiteral("operator"));
    EXPECT_TRUE(field("password")->text().isEmpty());
    EXPECT_EQ(window->Form()->Language(), QStringLiteral("zh"));
    int files = 0;
    QDirIterator it(config.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        EXPECT_FALSE(text.contains("Pw-Never-Stored-42")) << f.fileName().toStdString();
        EXPECT_TRUE(text.contains("10.1.2.3"));
        ++files;
    }
    EXPECT_EQ(files, 1);
}

// Only a login that reached the console is kept, with the fields it was
// asked with: a failed one leaves the last good one, and fields edited while
// a login runs are not what is kept.
TEST_F(PageTest, OnlyASucceededLoginIsKeptAsItWasAsked)
{
    const auto kept = [this] {
        QSettings ini(config.filePath(QStringLiteral("login.ini")), QSettings::IniFormat);
        return QStringList{
            ini.value(QStringLiteral("login/server")).toString(), ini.value(QStringLiteral("login/port")).toString(),
            ini.value(QStringLiteral("login/user")).toString(), ini.value(QStringLiteral("login/language")).toString()};
    };
    window->LoginWith(QStringLiteral("10.0.0.1"), 7001, QStringLiteral("first"), QStringLiteral("pw"),
                      QStringLiteral("zh"));
    EXPECT_FALSE(QFile::exists(config.filePath(QStringLiteral("login.ini")))); // not before it succeeded
    deliver("switchMenu", {-1});
    const QStringList good{"10.0.0.1", "7001", "first", "zh"};
    EXPECT_EQ(kept(), good);

    deliver("OnNotifyLogout");
    ASSERT_FALSE(window->IsConsoleShown());
    window->LoginWith(QStringLiteral("10.0.0.2"), 9999, QStringLiteral("second"), QStringLiteral("pw"),
                      QStringLiteral("en"));
    window->OnProgress(QStringLiteral("Login Fail - Net Close"), true);
    QCoreApplication::processEvents();
    EXPECT_EQ(kept(), good);

    window->LoginWith(QStringLiteral("10.0.0.3"), 7002, QStringLiteral("third"), QStringLiteral("pw"),
                      QStringLiteral("en"));
    field("server")->setText(QStringLiteral("typed.meanwhile"));
    field("port")->setText(QStringLiteral("1"));
    field("user")->setText(QStringLiteral("other"));
    deliver("switchMenu", {-1});
    EXPECT_EQ(kept(), (QStringList{"10.0.0.3", "7002", "third", "en"}));
}

TEST_F(PageTest, AnEditedSettingsFileCannotSlipBadValuesIntoALogin)
{
    QFile ini(config.filePath(QStringLiteral("login.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[login]\nserver=10.9.9.9\nport=99999\nuser=admin\nlanguage=fr\n");
    ini.close();
    make();
    EXPECT_EQ(field("server")->text(), QStringLiteral("10.9.9.9"));
    EXPECT_EQ(window->Form()->Language(), QStringLiteral("en")); // zh or en only
    EXPECT_FALSE(window->Form()->Submit());
    EXPECT_EQ(window->Form()->Message(), QStringLiteral("The port takes a number from 1 to 65535."));
    EXPECT_TRUE(calls.empty());
}

// A settings file the page did not write as it stands: a long server line
// of broken UTF-8 before a second [login] section.
const char kBrokenLogin[] = "[login]\nserve\xe3\xe3\xe3\xe3\xe3\xe3\xe3\xe3\xe3\xe3\xe3\xe3\xe3\xe3\xe3\xe3"
                            "\xe3\xe3\xe3\xe3\xe3\xe3\xe3\xe3"
                            "dddddddddddddddd\xe3\xe3\xe3\xe3\xe3\xe3\xe3\xe3\xe3"
                            "\xe3\xe3\xe3login]\nserver=10.4.4.4\nuser=u\nport=5\n\xe3\xe3\xe3r=s\n[login\\n]\n=s\n";

const char kNulLogin[] = "[login]\nserver=10.4.4.4\0\nport=5\nuser=u\n";

// Serialised values whose data asks for more memory than there is: as they
// stand, and with the '@' given by its octal code inside quotes.
const char kVariantLogin[] = "[General]\nserver=@Variant(\\0\\0\\0Ming(for ISO10646)rt=@ByteArray(9000)\n";
const char kEscapedVariantLogin[] = "[login]\nuser=u\nserver=\"\\100Var\"iant(\\0\\0\\0Ming(for ISO10646)\n";
// "\x" with no digit stands for nothing: QSettings reads "@DateTime(" here.
const char kEmptyHexLogin[] = "[login]\nserver=10.4.4.4\nuser=u\nlanguag\x0c=@Byteo\\x00\\x82@DateT\\xime(\n";

// A damaged login.ini (broken UTF-8, NUL bytes, serialised values, a folder
// in its place) is not read: it is kept aside whole as login.ini.bad, the
// operator is told in the form, and the next login that succeeds writes a
// sound file again.
TEST_F(PageTest, ADamagedSettingsFileIsKeptAsideAndTold)
{
    {
        // As QSettings reads the empty hex escape (the reason for that case below).
        const QString plain = config.filePath(QStringLiteral("hex.ini"));
        QFile ini(plain);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[a]\nk=@DateT\\xime(\n");
        ini.close();
        EXPECT_EQ(QSettings(plain, QSettings::IniFormat).value(QStringLiteral("a/k")).toString(),
                  QStringLiteral("@DateTime("));
    }
    const struct {
        const char* name;
        QByteArray bytes; // empty: a folder
    } cases[] = {
        {"broken UTF-8 and a second [login]", QByteArray(kBrokenLogin)},
        {"NUL bytes", QByteArray(kNulLogin, sizeof kNulLogin - 1)},
        {"a serialised value", QByteArray(kVariantLogin)},
        {"an escaped serialised value", QByteArray(kEscapedVariantLogin)},
        {"a serialised value behind an empty hex escape", QByteArray(kEmptyHexLogin)},
        {"a folder", QByteArray()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = config.filePath(QStringLiteral("login.ini"));
        const QString kept = path + QStringLiteral(".bad");
        QDir(kept).removeRecursively();
        QFile::remove(kept);
        QFile::remove(path);
        if (c.bytes.isEmpty()) {
            ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inside")));
        } else {
            QFile ini(path);
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write(c.bytes);
        }
        make();
        EXPECT_EQ(window->Form()->Warning(),
                  QStringLiteral("The login settings file login.ini was damaged: it was kept as %1 and the last "
                                 "login's fields are not filled in.")
                      .arg(kept));
        EXPECT_TRUE(field("server")->text().isEmpty());
        if (c.bytes.isEmpty()) {
            EXPECT_TRUE(QFileInfo(kept + QStringLiteral("/inside")).isDir());
        } else {
            QFile aside(kept);
            ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
            EXPECT_EQ(aside.readAll(), c.bytes);
        }
        window->LoginWith(QStringLiteral("10.5.5.5"), 7001, QStringLiteral("op"), QStringLiteral("pw"),
                          QStringLiteral("en"));
        EXPECT_TRUE(window->Form()->Warning().isEmpty()); // until the next login is asked for
        deliver("switchMenu", {-1});
        make();
        EXPECT_TRUE(window->Form()->Warning().isEmpty());
        EXPECT_EQ(field("server")->text(), QStringLiteral("10.5.5.5"));
        EXPECT_FALSE(QFile::exists(kept + QStringLiteral(".2")));
    }
}

// The same shape in sound UTF-8, read first by a form: the [login] keys are
// read though a section [login/...] follows them (QSettings reads a section
// only when a key is asked for, and by name finds the later one), and the
// file settles once remembered.
TEST_F(PageTest, ASectionBelowLoginHidesNoneOfItsKeys)
{
    const QString path = config.filePath(QStringLiteral("below.ini")); // read by no form before
    {
        QFile ini(path);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[login]\nserver=10.6.6.6\nuser=watch\nport=7010\nlanguage=zh\n[login\\a]\n=s\n");
    }
    const auto remember = [&] {
        LoginForm form(path);
        EXPECT_TRUE(form.Warning().isEmpty());
        EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("server"))->text(), QStringLiteral("10.6.6.6"));
        EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("port"))->text(), QStringLiteral("7010"));
        EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("user"))->text(), QStringLiteral("watch"));
        EXPECT_EQ(form.Language(), QStringLiteral("zh"));
        EXPECT_TRUE(form.Submit());
        form.Remember();
        QFile ini(path);
        EXPECT_TRUE(ini.open(QIODevice::ReadOnly));
        return ini.readAll();
    };
    const QByteArray once = remember();
    EXPECT_EQ(remember(), once);
    EXPECT_TRUE(once.contains("server=10.6.6.6"));
}

// A field the reader would take for serialised data is not remembered (the
// whole file would read as damaged next time): the others are, and the file
// settles. The first server text is what a form read from a fuzzed file.
TEST_F(PageTest, AFieldReadAsSerialisedDataIsLeftOutOfTheRememberedFile)
{
    const QString fuzzed = QString::fromUtf8("@Byteo") + QChar(0) + QString::fromUtf8("\x12\x12\u0082\u008a@DateTime(");
    const struct {
        const char* name;
        QString server, user;
        bool serverKept, userKept;
    } cases[] = {
        {"server", fuzzed, QStringLiteral("(1 2 3 4)"), false, true},
        {"user", QStringLiteral("10.6.6.7"), QStringLiteral("a@Variant(b"), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = config.filePath(QStringLiteral("serialised.ini"));
        QFile::remove(path);
        const auto remember = [&](const QString& server, const QString& user) {
            LoginForm form(path);
            EXPECT_TRUE(form.Warning().isEmpty());
            form.Fill(server, QStringLiteral("9000"), user, QStringLiteral("zh"));
            EXPECT_TRUE(form.Submit());
            form.Remember();
            QFile ini(path);
            EXPECT_TRUE(ini.open(QIODevice::ReadOnly));
            return ini.readAll();
        };
        const QByteArray once = remember(c.server, c.user);
        EXPECT_FALSE(once.contains("@DateTime(") || once.contains("@Variant(")) << once.constData();
        LoginForm read(path);
        EXPECT_TRUE(read.Warning().isEmpty());
        EXPECT_FALSE(QFile::exists(path + QStringLiteral(".bad")));
        const auto text = [&](const char* name) { return read.findChild<QLineEdit*>(QLatin1String(name))->text(); };
        EXPECT_EQ(text("server"), c.serverKept ? c.server : QString());
        EXPECT_EQ(text("user"), c.userKept ? c.user : QString());
        EXPECT_EQ(text("port"), QStringLiteral("9000"));
        EXPECT_EQ(read.Language(), QStringLiteral("zh"));
        EXPECT_EQ(remember(c.server, c.user), once);
    }
}

// A form that loads its file again shows the file as it is now: the fields
// the file leaves out are emptied and the language is the first again.
TEST_F(PageTest, AFormLoadedAgainShowsTheFileAsItIsNow)
{
    const QString path = config.filePath(QStringLiteral("again.ini"));
    const auto write = [&](const QByteArray& bytes) {
        QFile::remove(path);
        QFile ini(path);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(bytes);
    };
    write("[login]\nserver=10.7.7.7\nport=7020\nuser=watch\nlanguage=zh\n");
    LoginForm form(path);
    const auto text = [&](const char* name) { return form.findChild<QLineEdit*>(QLatin1String(name))->text(); };
    EXPECT_EQ(text("user"), QStringLiteral("watch"));
    EXPECT_EQ(form.Language(), QStringLiteral("zh"));
    write("[login]\nserver=10.8.8.8\nlanguage=xx\n");
    form.Load();
    EXPECT_EQ(text("server"), QStringLiteral("10.8.8.8"));
    EXPECT_TRUE(text("port").isEmpty());
    EXPECT_TRUE(text("user").isEmpty());
    EXPECT_EQ(form.Language(), QStringLiteral("en"));
    EXPECT_TRUE(form.Warning().isEmpty());
    const char nul[] = "[login]\nserver=10.9.9.9\0\n";
    write(QByteArray(nul, sizeof nul - 1));
    form.Load();
    EXPECT_TRUE(text("server").isEmpty());
    EXPECT_FALSE(form.Warning().isEmpty());
}

TEST_F(PageTest, ChineseTextsFromThePagesTranslation)
{
    window->Form()->Fill(QString(), QString(), QString(), QStringLiteral("zh"));
    window->SetTranslationFolder(qEnvironmentVariable("TOLVA_BIN_DIR") + QStringLiteral("/Language"));
    QCoreApplication::processEvents(); // the widgets hear of the new language
    for (const auto& e : kEntries)
        EXPECT_EQ(window->Menu()->Entry(e.type)->text(), QString::fromUtf8(e.zh)) << e.text;
    EXPECT_EQ(window->Menu()->ButtonOfText(QStringLiteral("Logout"))->text(), QString::fromUtf8("注销"));
    EXPECT_EQ(window->Form()->findChild<QPushButton*>(QStringLiteral("login"))->text(), QString::fromUtf8("登录"));
    // Back to English at the operator's choice.
    window->Form()->findChild<QComboBox*>(QStringLiteral("language"))->setCurrentIndex(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->Menu()->Entry(6)->text(), QStringLiteral("Alarm centre"));
}

TEST_F(PageTest, AScreenshotIsTheWindowAsShownOrAClearFailure)
{
    QString error;
    EXPECT_FALSE(window->SaveScreenshot(QStringLiteral("/nonexistent-folder/shot.png"), &error));
    EXPECT_EQ(error, QStringLiteral("no folder for the screenshot /nonexistent-folder/shot.png"));
    EXPECT_FALSE(window->SaveScreenshot(QString(), &error));
    const QString path = config.filePath(QStringLiteral("shot.png"));
    ASSERT_TRUE(window->SaveScreenshot(path, &error)) << error.toStdString();
    const QImage shot(path);
    EXPECT_EQ(shot.size(), window->size());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
