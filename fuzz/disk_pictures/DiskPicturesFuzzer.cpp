// Any bytes as a picture file on disk, shown by the local-resource picture
// window (its loader, its scaled copy and the drawing library's reading of
// the rules stored in it), then painted, which draws those rules over the
// picture. Oracle: no crash, hang or leak (the sanitizers), and a picture
// shown fits the window's scaled size when scaled.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "qbx/DPrintLog.h"
#include "ui/localres/QResWnd.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_disk_pictures";
    static char* argv[] = {name, nullptr};
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app =
        new QApplication(argc, argv); // never destroyed: the platform plugin leaks its screens at exit
    static QTemporaryDir dir;
    static Wyn::QResWnd* window = [] {
        qbx::DPrintLog::instance()->SetLevel(qbx::LOG_ERROR + 1);
        auto* made = new Wyn::QResWnd(0, nullptr);
        made->resize(258, 177);
        return made;
    }();
    (void)offscreen;
    (void)app;
    if (size > (1 << 20) || !dir.isValid())
        return 0;
    const QString path = dir.filePath(QStringLiteral("snap.jpg"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const bool scale = (size & 1) != 0;
    window->OnSetPixmap(path, scale);
    if (scale && (window->Picture().width() > 252 || window->Picture().height() > 171))
        abort();
    (void)window->grab();
    return 0;
}
