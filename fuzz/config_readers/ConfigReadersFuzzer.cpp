// Any bytes as "Config.xml" in the current folder, read by every module that
// reads it on its own: the local-resource view's background, the playback
// control's progress colour and preview settings, the alarm wizard's
// switches, the shared section lookup the live and talk views read their
// base settings with; and as "QBtnMgr.xml", read by the button bar.
// Oracle: no crash, hang or leak (the sanitizers), and the readers give the
// same result for the same file.
#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz/common/ScratchFolder.h"
#include "qbx/DPrintLog.h"
#include "ui/AlarmScheme/SchemeLocalConfig.h"
#include "ui/common/QBtnMgr.h"
#include "ui/localconfig/LocalConfigSection.h"
#include "ui/localres/QResViewWidget.h"
#include "ui/playback/QTimePlayBackCtrl.h"

namespace {

// A button bar without buttons: the reader is the base's.
class Bar : public Wyn::QBtnMgr {
public:
    int CreateButtons() override { return 0; }
    int UpdateButtons() override { return 0; }
    int LoadButtonStyle() override { return 0; }
};

QApplication& App()
{
    static int argc = 1;
    static char name[] = "fuzz_config_readers";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app =
        new QApplication(argc, argv); // never destroyed: the platform plugin leaks its screens at exit
    return *app;
}

QString Folder()
{
    static QString folder = [] {
        qbx::DPrintLog::instance()->SetLevel(qbx::LOG_ERROR + 1);
        const QString f = QString::fromStdString(fuzzkit::ScratchFolder("readers"));
        QDir::setCurrent(f);
        return f;
    }();
    return folder;
}

void Write(const QString& path, const uint8_t* data, size_t size)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        abort();
    f.write(reinterpret_cast<const char*>(data), qint64(size));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    App();
    if (size > 65536)
        return 0;
    const QString path = Folder() + QStringLiteral("/Config.xml");
    const QString buttons = Folder() + QStringLiteral("/QBtnMgr.xml");
    Write(path, data, size);
    Write(buttons, data, size);

    QString background;
    {
        Wyn::QResViewWidget view;
        background = view.BackgroundPath();
        Wyn::QResViewWidget again;
        if (again.BackgroundPath() != background)
            abort();
    }

    // One control for the run: making one takes a good part of a second.
    static std::unique_ptr<Wyn::QTimePlayBackCtrl> playback(new Wyn::QTimePlayBackCtrl);
    const int read = playback->ReadConfig(path);
    if (read != 0 && read != -1)
        abort();

    for (const char* key : {"GetAlarmLinkActionChannel", "AlarmAutoDisplayPicture"}) {
        int first = -7, second = -7;
        const bool found = Wyn::ReadAlarmScheduleValue(path, key, first);
        if (Wyn::ReadAlarmScheduleValue(path, key, second) != found || first != second)
            abort();
    }

    bool parsed = false;
    const Wyn::LocalConfigSection base = Wyn::LocalConfigSection::Read("BaseSettingInfo", path, &parsed);
    for (const char* key :
         {"DblkChage2MainStream", "PtzBtnShow", "AutoAdapt", "StreamType", "InstantPlayback", "PlaybackTime"})
        if (base.Has(key)) {
            (void)base.Switch(key, false);
            (void)base.Int(key, 0);
        }

    Bar bar;
    const QColor before = bar.LabelColor();
    const int loaded = bar.LoadConfig(buttons);
    if (loaded != 0 && loaded != -1)
        abort();
    if (loaded == -1 && bar.LabelColor() != before)
        abort();
    return 0;
}
