// tolva-page: the page host of the control.
#include <dlfcn.h>
#include <unistd.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "LoginForm.h"
#include "PageHost.h"
#include "PageWindow.h"
#include "ProgressPanel/ProgressPanel.h"
#include "axserver/QAxFactory.h"
#include "qbx/DHeap.h"
#include "qbx/DSecretEnv.h"

namespace {

typedef int (*CanShowFn)(int);
typedef void (*SetProgressObserverFn)(ProgressObserver, void*);

int fail(const char* text)
{
    fprintf(stderr, "tolva-page: %s\n", text);
    return 2;
}

// The first line of standard input, read byte by byte so that the page
// calls after it stay unread.
QByteArray readPasswordLine()
{
    QByteArray line;
    char c;
    while (line.size() < 1024 && ::read(STDIN_FILENO, &c, 1) == 1 && c != '\n')
        line.append(c);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

void onProgress(const char* text, int flag, void* user)
{
    static_cast<PageWindow*>(user)->OnProgress(QString::fromUtf8(text), flag);
}

} // namespace

int main(int argc, char** argv)
{
    qbx::LimitHeapArenas();
    qbx::MapLargeBlocks();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tolva-page"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Hosts the console control as the platform's page does. Without --server it opens the "
                       "login form. The password comes, with --password-stdin, from the first line of standard "
                       "input, or else from the environment variable TOLVA_PASSWORD."));
    parser.addHelpOption();
    const QCommandLineOption server(QStringLiteral("server"), QStringLiteral("Central server address."),
                                    QStringLiteral("address"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Central server port."),
                                  QStringLiteral("port"));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("User name."), QStringLiteral("name"));
    const QCommandLineOption passwordStdin(QStringLiteral("password-stdin"),
                                           QStringLiteral("Read the password from the first line of standard input."));
    // Refused with its reason: every local user can read a command line.
    QCommandLineOption password(QStringLiteral("password"), QString(), QStringLiteral("password"));
    password.setFlags(QCommandLineOption::HiddenFromHelp);
    const QCommandLineOption language(QStringLiteral("language"), QStringLiteral("zh or en."),
                                      QStringLiteral("language"));
    const QCommandLineOption dumpIdl(QStringLiteral("dump-idl"),
                                     QStringLiteral("Print the control's interface description and exit."));
    parser.addOptions({server, port, user, passwordStdin, password, language, dumpIdl});
    parser.process(app);
    if (parser.isSet(password))
        return fail("--password is not taken, since every local user can read a command line: set TOLVA_PASSWORD "
                    "or give --password-stdin");

    // The progress window's step texts go to standard output beside the events.
    if (qEnvironmentVariableIsEmpty("TOLVA_PROGRESS_ECHO"))
        qputenv("TOLVA_PROGRESS_ECHO", "1");
    const QString lib = QCoreApplication::applicationDirPath() + QStringLiteral("/libTolvaOcxQt.so");
    void* handle = dlopen(QFile::encodeName(lib).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        fprintf(stderr, "tolva-page: cannot load %s: %s\n", qPrintable(lib), dlerror());
        return 1;
    }
    if (parser.isSet(dumpIdl)) {
        auto dump = reinterpret_cast<DumpIDLFn>(dlsym(handle, "DumpIDL"));
        if (!dump)
            return fail("the control has no DumpIDL");
        return dump("-", "1.0") == AX_OK ? 0 : 1;
    }

    const QString lang = parser.value(language);
    if (parser.isSet(language) && lang != QLatin1String("zh") && lang != QLatin1String("en"))
        return fail("--language takes zh or en");
    int portNumber = 0;
    if (parser.isSet(server)) {
        if (parser.value(server).trimmed().isEmpty() || parser.value(server).size() > 255)
            return fail("--server needs an address");
        bool ok = false;
        portNumber = parser.value(port).toInt(&ok);
        if (!ok || portNumber < 1 || portNumber > 65535)
            return fail("--port takes a number from 1 to 65535");
    }
    QString secret;
    bool haveSecret = false;
    // Taken out of the environment block, so neither /proc/PID/environ nor
    // anything started from here on shows it.
    const bool inEnvironment = qEnvironmentVariableIsSet("TOLVA_PASSWORD");
    std::string fromEnvironment = qbx::TakeSecretEnv("TOLVA_PASSWORD");
    if (parser.isSet(passwordStdin)) {
        QByteArray line = readPasswordLine();
        secret = QString::fromUtf8(line);
        line.fill('\0');
        haveSecret = true;
    } else if (inEnvironment) {
        secret = QString::fromLocal8Bit(fromEnvironment.c_str());
        haveSecret = true;
    }
    std::fill(fromEnvironment.begin(), fromEnvironment.end(), '\0');

    auto getClassObject = reinterpret_cast<DllGetClassObjectFn>(dlsym(handle, "DllGetClassObject"));
    if (!getClassObject)
        return fail("the control has no DllGetClassObject");
    auto canShow = reinterpret_cast<CanShowFn>(dlsym(handle, "TolvaCanShowModule"));
    auto setObserver = reinterpret_cast<SetProgressObserverFn>(dlsym(handle, "TolvaSetProgressObserver"));
    QAxFactory* factory = nullptr;
    if (getClassObject("TolvaOcxQt", &factory) != AX_OK || !factory)
        return fail("the control's class factory refused");
    QObject* control = factory->createObject(QStringLiteral("TolvaOcxQt"));
    if (!control)
        return fail("the control could not be created");

    const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen") ||
                           QGuiApplication::platformName() == QLatin1String("minimal");
    const QString settingsFile =
        QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + QStringLiteral("/tolva-page/login.ini");
    int rc = 0;
    {
        PageHost host(factory, control, offscreen);
        PageWindow window([&host](const QString& method, const QVariantList& args) { return host.Call(method, args); },
                          [canShow](int type) { return canShow && canShow(type) == 1; }, settingsFile);
        window.SetTranslationFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/Language"));
        window.SetControl(qobject_cast<QWidget*>(control));
        host.SetWindow(&window);
        if (setObserver)
            setObserver(&onProgress, &window);
        // The page gives the console the whole screen.
        if (QScreen* screen = QGuiApplication::primaryScreen())
            window.setGeometry(screen->availableGeometry());
        window.showMaximized();
        // Closing the page ends it, whatever windows the console still has open.
        QObject::connect(&window, &PageWindow::closed, &app, &QApplication::quit);
        if (parser.isSet(server)) {
            if (haveSecret) {
                window.LoginWith(parser.value(server), portNumber, parser.value(user), secret, lang);
            } else {
                window.Form()->Fill(parser.value(server), QString::number(portNumber), parser.value(user), lang);
                window.Form()->ShowMessage(PageWindow::tr("Enter the password."), false);
            }
        } else if (!lang.isEmpty()) {
            window.Form()->Fill(QString(), QString(), QString(), lang);
        }
        secret.fill(QLatin1Char('\0'));
        host.StartReading();
        rc = app.exec();
        if (setObserver)
            setObserver(nullptr, nullptr);
        host.SetWindow(nullptr);
    }
    factory->destroyObject(control);
    return rc;
}
