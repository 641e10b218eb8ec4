// Any bytes as "login.ini", read by the page's login form, whose fields are
// then submitted as a login would and, when the form takes them, remembered.
// Oracle: what the form remembers from it, read by a second form, submitted
// and remembered again, is the same file; a file the form says is damaged
// is kept aside whole as "login.ini.bad".
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QSettings>

#include "LoginForm.h"
#include "fuzz/common/ScratchFolder.h"
#include "qbx/DPrintLog.h"

namespace {

QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString g_path;
// Two forms, built once (their widgets and style cost far more than a read),
// each loading the file again as a form does when it is built.
LoginForm* g_first;
LoginForm* g_second;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    // Qt takes out the arguments it knows: it is given none of libFuzzer's.
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "UTC"); // file times are read in local time: no zone file to read at each look
    // Never destroyed: the platform plugin leaks its screens at exit.
    new QApplication(qtArgc, qtArgv);
    qbx::DPrintLog::instance()->SetLevel(qbx::LOG_ERROR + 1);
    g_path = QString::fromStdString(fuzzkit::ScratchFolder("login")) + QStringLiteral("/login.ini");
    g_first = new LoginForm(g_path);
    g_second = new LoginForm(g_path);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 65536)
        return 0;
    const QString& path = g_path;
    const QString kept = path + QStringLiteral(".bad");
    // QSettings keeps what it read of a path while its size and time stay:
    // each input ends with the file gone and forgotten.
    const struct Forget {
        const QString& path;
        ~Forget()
        {
            QFile::remove(path);
            QSettings forget(path, QSettings::IniFormat);
        }
    } forget{path};
    QFile::remove(kept);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    g_first->Load();
    if (!g_first->Warning().isEmpty() &&
        Read(kept) != QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)))
        abort();
    if (g_first->Submit())
        g_first->Remember();
    const QByteArray once = Read(path);
    g_second->Load();
    if (g_second->Submit())
        g_second->Remember();
    if (Read(path) != once)
        abort();
    return 0;
}
