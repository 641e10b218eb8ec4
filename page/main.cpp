// tolva-page: the page host of the control.
#include <dlfcn.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "PageHost.h"
#include "axserver/QAxFactory.h"
#include "qbx/DHeap.h"

namespace {

int fail(const char* text)
{
    fprintf(stderr, "tolva-page: %s\n", text);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    qbx::LimitHeapArenas();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tolva-page"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Hosts the console control as the platform's page does."));
    parser.addHelpOption();
    const QCommandLineOption server(QStringLiteral("server"), QStringLiteral("Central server address."),
                                    QStringLiteral("address"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Central server port."),
                                  QStringLiteral("port"));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("User name."), QStringLiteral("name"));
    const QCommandLineOption password(QStringLiteral("password"),
                                      QStringLiteral("Password (or the environment variable TOLVA_PASSWORD)."),
                                      QStringLiteral("password"));
    const QCommandLineOption language(QStringLiteral("language"), QStringLiteral("zh or en."),
                                      QStringLiteral("language"));
    const QCommandLineOption dumpIdl(QStringLiteral("dump-idl"),
                                     QStringLiteral("Print the control's interface description and exit."));
    const QCommandLineOption liveView(QStringLiteral("live-view"),
                                      QStringLiteral("Ask for live view once logged in, as the platform's page does."));
    parser.addOptions({server, port, user, password, language, dumpIdl, liveView});
    parser.process(app);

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

    QString lang = parser.value(language);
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
    QString secret = parser.value(password);
    if (!parser.isSet(password))
        secret = QString::fromLocal8Bit(qgetenv("TOLVA_PASSWORD"));

    auto getClassObject = reinterpret_cast<DllGetClassObjectFn>(dlsym(handle, "DllGetClassObject"));
    if (!getClassObject)
        return fail("the control has no DllGetClassObject");
    QAxFactory* factory = nullptr;
    if (getClassObject("TolvaOcxQt", &factory) != AX_OK || !factory)
        return fail("the control's class factory refused");
    QObject* control = factory->createObject(QStringLiteral("TolvaOcxQt"));
    if (!control)
        return fail("the control could not be created");

    const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen") ||
                           QGuiApplication::platformName() == QLatin1String("minimal");
    int rc = 0;
    {
        PageHost host(factory, control, offscreen);
        host.SetShowLiveView(parser.isSet(liveView));
        if (auto* w = qobject_cast<QWidget*>(control)) {
            // The page gives the control most of a screen.
            w->resize(1280, 800);
            w->show();
            QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
        }
        if (parser.isSet(server)) {
            host.Call(QStringLiteral("Login"), {parser.value(server), portNumber, parser.value(user), secret, lang});
        }
        secret.fill(QLatin1Char('\0'));
        host.StartReading();
        rc = app.exec();
    }
    factory->destroyObject(control);
    return rc;
}
