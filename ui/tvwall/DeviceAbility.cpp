#include "ui/tvwall/DeviceAbility.h"

#include <QDir>

#include "components/Task/ITVMatrixTaskComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/common/QLocalIni.h"

namespace Wyn {

namespace {
const char* const kLog = "tvwall";

struct Tables {
    bool loaded = false;
    QMultiMap<int, DeviceAbilityEntry> open;
    QMultiMap<int, DeviceAbilityEntry> split;
    QVector<int> addFrame;
    bool bigSource = false;
};

Tables& State()
{
    static Tables t;
    return t;
}

// The newest entry of type with that screen kind, or null.
const DeviceAbilityEntry* Find(const QMultiMap<int, DeviceAbilityEntry>& table, int deviceType, unsigned char combined)
{
    // QMultiMap keeps the latest insert first among equal keys.
    for (auto it = table.constFind(deviceType); it != table.constEnd() && it.key() == deviceType; ++it)
        if (it->combined == int(combined))
            return &it.value();
    return nullptr;
}

int Number(const QString& field)
{
    bool ok = false;
    const int n = field.toInt(&ok, 10);
    return ok ? n : 0;
}
} // namespace

bool DeviceAbility::IsKnownWindowCount(int count)
{
    static const int kCounts[] = {1, 4, 6, 8, 9, 16, 36, 64};
    for (int c : kCounts)
        if (c == count)
            return true;
    return false;
}

QMultiMap<int, DeviceAbilityEntry> DeviceAbility::ParseEntries(const QString& text, int fields)
{
    QMultiMap<int, DeviceAbilityEntry> out;
    if (text.isEmpty())
        return out;
    const QStringList parts = text.split(QLatin1Char('#'));
    int taken = 0;
    for (const QString& part : parts) {
        const QStringList f = part.split(QLatin1Char('$'));
        if (f.size() < fields) {
            if (!part.isEmpty())
                QBX_ERROR(kLog, "DeviceAbility: entry \"%s\" has fewer than %d fields, skipped",
                          part.left(64).toUtf8().constData(), fields);
            continue;
        }
        if (taken == kMaxEntries) {
            QBX_ERROR(kLog, "DeviceAbility: more than %d entries, the rest skipped", kMaxEntries);
            break;
        }
        DeviceAbilityEntry e;
        e.combined = Number(f[1]);
        if (fields == 4) {
            e.maxWindows = Number(f[2]);
            if (e.maxWindows < 1 || e.maxWindows > kMaxWindows) {
                QBX_ERROR(kLog, "DeviceAbility: entry \"%s\" has maximum windows %d outside 1 to %d, skipped",
                          part.left(64).toUtf8().constData(), e.maxWindows, kMaxWindows);
                continue;
            }
        }
        for (const QString& count : f[fields - 1].split(QLatin1Char(','))) {
            if (IsKnownWindowCount(Number(count)))
                e.windowCounts.append(count);
            else
                QBX_ERROR(kLog, "DeviceAbility: window count \"%s\" of entry \"%s\" dropped",
                          count.left(16).toUtf8().constData(), part.left(64).toUtf8().constData());
        }
        out.insert(Number(f[0]), e);
        ++taken;
    }
    return out;
}

void DeviceAbility::Load()
{
    Tables& t = State();
    if (t.loaded)
        return;
    t.loaded = true;
    LoadFrom(QDir::currentPath() + QStringLiteral("/Localcfg.ini"));
}

void DeviceAbility::LoadFrom(const QString& path)
{
    Tables& t = State();
    t.loaded = true;
    QLocalIni ini(path);
    const QString open = ini.ReadString(QStringLiteral("OpenWindows"), QStringLiteral("DeviceConfig"), QString());
    const QString split = ini.ReadString(QStringLiteral("SpiteWindows"), QStringLiteral("DeviceConfig"), QString());
    t.bigSource = ini.ReadInt(QStringLiteral("SpiteWindows"), QStringLiteral("NVDBigSrcCapBySub"), 0) > 0;
    t.open = ParseEntries(open, 4);
    t.split = ParseEntries(split, 3);
    t.addFrame.clear();
    const QString frame = ini.ReadString(QStringLiteral("AddFrame"), QStringLiteral("DeviceType"), QString());
    for (const QString& part : frame.split(QLatin1Char('#')))
        t.addFrame.append(Number(part));
}

int DeviceAbility::GetAbilityType(int deviceType, unsigned char combined)
{
    Load();
    if (Find(State().open, deviceType, combined))
        return 0;
    if (Find(State().split, deviceType, combined))
        return 1;
    return 2;
}

int DeviceAbility::GetMaxOpenWindows(int deviceType, unsigned char combined)
{
    Load();
    const DeviceAbilityEntry* e = Find(State().open, deviceType, combined);
    return e ? e->maxWindows : -1;
}

QStringList DeviceAbility::GetSplitList(int deviceType, unsigned char combined)
{
    Load();
    if (const DeviceAbilityEntry* e = Find(State().open, deviceType, combined))
        return e->windowCounts;
    if (const DeviceAbilityEntry* e = Find(State().split, deviceType, combined))
        return e->windowCounts;
    return QStringList();
}

bool DeviceAbility::IsAddFrameDevice(int deviceType)
{
    Load();
    return State().addFrame.contains(deviceType);
}

void DeviceAbility::PushOpenWindowLimits(ITVMatrixTaskComponent* component)
{
    Load();
    if (!component)
        return;
    const QMultiMap<int, DeviceAbilityEntry>& open = State().open;
    for (auto it = open.constBegin(); it != open.constEnd(); ++it) {
        TVWallDevWndRule rule;
        rule.key = it->combined != 0 ? 1 : 0;
        rule.wndNum = it->maxWindows;
        component->SetDevTypeWndNum(it.key(), rule);
    }
}

void DeviceAbility::PushBigSourceFlag(ITVMatrixTaskComponent* component)
{
    Load();
    if (component)
        component->SetFourWndLimit(State().bigSource);
}

bool DeviceAbility::BigSourceFlag()
{
    Load();
    return State().bigSource;
}

bool DeviceAbility::HasLocalSignal(int deviceType, int subType)
{
    if (deviceType == 301)
        return subType == 1 || subType == 3 || subType == 4;
    if (deviceType == 101)
        return subType == 1 || subType == 4;
    return false;
}

bool DeviceAbility::HasRemoteStream(int deviceType, int subType)
{
    if (deviceType == 301)
        return subType != 3;
    if (deviceType == 101)
        return subType != 1 && subType != 4;
    return true;
}

bool DeviceAbility::CanUseOtherDeviceChannels(int deviceType, int subType)
{
    if (deviceType == 301)
        return subType != 3 && subType != 4;
    return true;
}

} // namespace Wyn
