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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_login_settings";
    static char* argv[] = {name, nullptr};
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app =
        new QApplication(argc, argv); // never destroyed: the platform plugin leaks its screens at exit
    static const QString dir = [] {
        qbx::DPrintLog::instance()->SetLevel(qbx::LOG_ERROR + 1);
        qputenv("TZ", "UTC"); // file times are read in local time: no zone file to read at each look
        return QString::fromStdString(fuzzkit::ScratchFolder("login"));
    }();
    (void)offscreen;
    (void)app;
    if (size > 65536)
        return 0;
    const QString path = dir + QStringLiteral("/login.ini");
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
    {
        LoginForm form(path);
        if (!form.Warning().isEmpty() &&
            Read(kept) != QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)))
            abort();
        if (form.Submit())
            form.Remember();
    }
    const QByteArray once = Read(path);
    {
        LoginForm form(path);
        if (form.Submit())
            form.Remember();
    }
    if (Read(path) != once)
        abort();
    return 0;
}
