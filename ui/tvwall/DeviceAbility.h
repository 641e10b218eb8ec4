#pragma once
// What the decoders of a TV wall can do with a screen: open windows freely
// (up to a maximum) or split it, by device type and screen kind, read once
// from "Localcfg.ini"; and the fixed source rules of the decoder types.
#include <QMultiMap>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Wyn {

class ITVMatrixTaskComponent;

struct DeviceAbilityEntry {
    int combined = 0;
    int maxWindows = -1; // -1 for split entries
    QStringList windowCounts;
};

class DeviceAbility {
public:
    // Reads current directory + "/Localcfg.ini" the first time; never again.
    static void Load();
    // Replaces the tables with those of the INI file at path.
    static void LoadFrom(const QString& path);
    // Entries of one "DeviceConfig" text; fields is 4 for open-window
    // texts, 3 for split texts. Bad entries are skipped with a log line.
    static QMultiMap<int, DeviceAbilityEntry> ParseEntries(const QString& text, int fields);

    // 0 open windows, 1 split, 2 none.
    static int GetAbilityType(int deviceType, unsigned char combined);
    static int GetMaxOpenWindows(int deviceType, unsigned char combined);
    static QStringList GetSplitList(int deviceType, unsigned char combined);
    static bool IsAddFrameDevice(int deviceType);
    static void PushOpenWindowLimits(ITVMatrixTaskComponent* component);
    static void PushBigSourceFlag(ITVMatrixTaskComponent* component);
    static bool HasLocalSignal(int deviceType, int subType);
    static bool HasRemoteStream(int deviceType, int subType);
    static bool CanUseOtherDeviceChannels(int deviceType, int subType);
    static bool BigSourceFlag();

    // Window counts the count buttons offer; other counts are dropped.
    static bool IsKnownWindowCount(int count);
    static constexpr int kMaxWindows = 64;
    static constexpr int kMaxEntries = 64;
};

} // namespace Wyn
