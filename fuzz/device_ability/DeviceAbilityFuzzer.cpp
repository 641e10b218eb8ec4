// Any bytes as "Localcfg.ini", read by the decoders' ability tables.
// Oracle: for every device type and screen kind the file may name, an
// open-window entry allows 1 to 64 windows, and every window count offered
// is one the count buttons know.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

#include "ui/common/DamagedFiles.h"
#include "ui/tvwall/DeviceAbility.h"

using Wyn::DeviceAbility;

namespace {

bool Write(const QString& path, const uint8_t* data, size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_device_ability";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static QTemporaryDir dir;
    if (size > 65536 || !dir.isValid())
        return 0;
    const QString path = dir.filePath(QStringLiteral("Localcfg.ini"));
    if (!Write(path, data, size))
        return 0;
    DeviceAbility::LoadFrom(path);
    // The numbers of the file are the device types and screen kinds it may name.
    QSet<int> types{0, -1};
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    const QRegularExpression number(QStringLiteral("-?[0-9]+"));
    for (auto it = number.globalMatch(text); it.hasNext() && types.size() < 64;)
        types.insert(it.next().captured().toInt());
    for (int type : types) {
        for (int combined : {0, 1, 2, 255, type & 255}) {
            const int kind = DeviceAbility::GetAbilityType(type, (unsigned char)combined);
            const int windows = DeviceAbility::GetMaxOpenWindows(type, (unsigned char)combined);
            if (kind < 0 || kind > 2 || (kind == 0) != (windows != -1))
                abort();
            if (kind == 0 && (windows < 1 || windows > DeviceAbility::kMaxWindows))
                abort();
            for (const QString& count : DeviceAbility::GetSplitList(type, (unsigned char)combined))
                if (!DeviceAbility::IsKnownWindowCount(count.trimmed().toInt()))
                    abort();
        }
        DeviceAbility::IsAddFrameDevice(type);
    }
    // No input leaves its file (nor the damaged copy kept aside), its tables,
    // the settings' copy of the file or the operator's notices to the next.
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".bad"));
    DeviceAbility::LoadFrom(path);
    { QSettings forget(path, QSettings::IniFormat); }
    (void)DamagedFiles::TakeNotes();
    return 0;
}
