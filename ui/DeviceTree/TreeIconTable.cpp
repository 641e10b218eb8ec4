#include "ui/DeviceTree/TreeIconTable.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <map>
#include <vector>

#include "qbx/DPrintLog.h"
#include "ui/DeviceTree/SpellingTable.h"

namespace Wyn {

namespace {

struct Row {
    std::vector<int> kinds;
    std::vector<const char*> files; // by key; null: no entry
};

const std::vector<Row>& Rows()
{
    static const std::vector<Row> rows = {
        {{52}, {"root.ico"}},
        {{0}, {"org.ico"}},
        {{3}, {"fav.ico"}},
        {{53}, {"dir.ico"}},
        {{14, 16, 18, 19, 23, 24, 25, 26, 27, 28, 30, 31, 32, 33, 34, 38, 45, 46, 49, 50, 51},
         {"DVROffline.ico", "DVRNormal.ico", "DVRTalk.ico"}},
        {{15}, {"IPCOffline.ico", "IPCNormal.ico", "IPCTalk.ico"}},
        {{20, 21, 22, 48, 10}, {"VMSOffline.ico", "VMSNormal.ico"}},
        {{11, 12}, {"TVWallOffline.ico", "TVWallNormal.ico"}},
        {{39, 44}, {"IntelliOffline.ico", "IntelliNormal.ico"}},
        {{35}, {"AlarmHostOffline.ico", "AlarmHostNormal.ico", "AlarmHostArm.ico", "AlarmHostDisArm.ico"}},
        {{40}, {"DoorDevOffline.ico", "DoorDevNormal.ico"}},
        {{13}, {"DoorOffline.ico", "DoorNormal.ico", "DoorOpen.ico", "DoorClose.ico"}},
        {{56},
         {"AHostAlarminOffline.ico", "AHostAlarminNormal.ico", "AHostAlarminArm.ico", "AHostAlarminDisArm.ico",
          "AHostAlarminByPass.ico"}},
        {{42}, {"VoiceNormal.ico", "VoiceNormal.ico", "VoiceNormal.ico"}},
        {{43}, {"VoiceNetNormal.ico", "VoiceNetNormal.ico"}},
        {{36}, {"VoiceChnNormal.ico", "VoiceChnNormal.ico", "VoiceChnNormal.ico"}},
        {{41}, {"dev_DynOffline.ico", "dev_DynNormal.ico"}},
        {{57}, {"ch_dyn_temperature_Offline.ico", "ch_dyn_temperature_Normal.ico"}},
        {{58}, {"ch_dyn_humidity_Offline.ico", "ch_dyn_humidity_Normal.ico"}},
        {{59}, {"ch_dyn_windspeed_Offline.ico", "ch_dyn_windspeed_Normal.ico"}},
        {{60}, {"ch_dyn_doorctrl_Offline.ico", "ch_dyn_doorctrl_Normal.ico"}},
        {{61}, {"ch_dyn_lightctrl_Offline.ico", "ch_dyn_lightctrl_Normal.ico"}},
        {{62}, {"ch_dyn_others_Offline.ico", "ch_dyn_others_Normal.ico"}},
        {{63}, {"ch_dyn_others_Normal.ico"}},
        {{4}, {"AlarminOffline.ico", "AlarminNormal.ico"}},
        {{5}, {"AlarmoutOffline.ico", "AlarmoutNormal.ico"}},
        {{6, 64}, {"CameraOffline.ico", "CameraNormal.ico", "CameraReal.ico", "CameraPlayback.ico"}},
        {{7, 65}, {"SphericalOffline.ico", "SphericalNormal.ico", "SphericalReal.ico", "SphericalPlayback.ico"}},
        {{8, 66}, {"SphereOffline.ico", "SphereNormal.ico", "SphereReal.ico", "SpherePlayback.ico"}},
        {{67}, {"CameraOffline.ico", "CameraNormal.ico", "CameraReal.ico"}},
        {{68}, {"SphericalOffline.ico", "SphericalNormal.ico", "SphericalReal.ico"}},
        {{69}, {"SphereOffline.ico", "SphereNormal.ico", "SphereReal.ico"}},
    };
    return rows;
}

struct Entry {
    QString file;
    QIcon icon;
};

std::map<NodeTypeMask, std::map<int, Entry>>& Table()
{
    static std::map<NodeTypeMask, std::map<int, Entry>> table;
    return table;
}

bool g_loaded = false;

QIcon Drawn(const QString& file)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::NoPen);
    p.setBrush(TreeIconTable::StateColour(file));
    p.drawRect(1, 1, 14, 14);
    return QIcon(pm);
}

} // namespace

QColor TreeIconTable::StateColour(const QString& f)
{
    if (f.contains(QLatin1String("Offline")))
        return QColor(128, 128, 128);
    if (f.contains(QLatin1String("DisArm")) || f.contains(QLatin1String("Close")))
        return QColor(230, 200, 0);
    if (f.contains(QLatin1String("Arm")))
        return QColor(220, 0, 0);
    if (f.contains(QLatin1String("ByPass")))
        return QColor(150, 0, 200);
    if (f.contains(QLatin1String("Real")) || f.contains(QLatin1String("Talk")) || f.contains(QLatin1String("Open")))
        return QColor(0, 90, 255);
    if (f.contains(QLatin1String("Playback")))
        return QColor(255, 140, 0);
    if (f.contains(QLatin1String("Normal")))
        return QColor(0, 170, 0);
    return QColor(190, 140, 40); // departments, roots and folders
}

void TreeIconTable::LoadIconTable()
{
    if (g_loaded)
        return;
    const QString dir = QDir::currentPath() + QStringLiteral("/skin/dev/");
    for (const Row& r : Rows()) {
        std::map<int, Entry> byKey;
        for (size_t k = 0; k < r.files.size(); ++k) {
            const QString file = QString::fromLatin1(r.files[k]);
            const QString path = dir + file;
            QIcon icon = QFileInfo::exists(path) ? QIcon(path) : QIcon();
            if (icon.isNull() || icon.availableSizes().isEmpty())
                icon = Drawn(file);
            byKey[int(k)] = Entry{file, icon};
        }
        for (int kind : r.kinds)
            Table()[NodeTypeMask::Bit(kind)] = byKey;
    }
    SpellingTable::LoadSpellingTable();
    g_loaded = true;
}

bool TreeIconTable::Loaded()
{
    return g_loaded;
}

QString TreeIconTable::FileName(const NodeTypeMask& kind, int key)
{
    auto t = Table().find(kind);
    if (t == Table().end())
        return QString();
    auto e = t->second.find(key);
    return e == t->second.end() ? QString() : e->second.file;
}

const QIcon* TreeIconTable::Find(const NodeTypeMask& kind, int key)
{
    auto t = Table().find(kind);
    if (t == Table().end())
        return nullptr;
    auto e = t->second.find(key);
    return e == t->second.end() ? nullptr : &e->second.icon;
}

int TreeIconKey(const NodeTypeMask& mask, int status, int iconFlags, NodeTypeMask* keyMask)
{
    NodeTypeMask key = mask;
    int index = 0;
    if (mask.Test(KIND_DEVICE)) {
        key.Set(KIND_DEVICE, false);
        const bool host = mask.Test(35);
        if (status == 0 || status == 1)
            index = status;
        else if ((status & 0x4) && !host && (iconFlags & 0x4))
            index = 2;
        else if ((status & 0x1) && (status & 0x8) && host)
            index = 2;
        else if ((status & 0x1) && (status & 0x10) && host)
            index = 3;
        else
            index = status & 0x1;
    } else if (mask.Test(KIND_CHANNEL)) {
        for (int b : {2, 9, 37, 47, 54})
            key.Set(b, false);
        const bool zone = mask.Test(56), door = mask.Test(13), plain = !zone && !door;
        if (status == 0 || status == 1)
            index = status;
        else if ((status & 0x2) && plain && (iconFlags & 0x1))
            index = 2;
        else if ((status & 0x20) && plain && (iconFlags & 0x8))
            index = 2;
        else if ((status & 0x4) && plain && (iconFlags & 0x2))
            index = 3;
        else if ((status & 0x1) && (status & 0x2) && zone)
            index = 2;
        else if ((status & 0x1) && (status & 0x8) && zone)
            index = 4;
        else if ((status & 0x1) && (status & 0x4) && zone)
            index = 3;
        else if ((status & 0x1) && (status & 0x2) && door)
            index = 2;
        else if ((status & 0x1) && (status & 0x4) && door)
            index = 3;
        else
            index = status & 0x1;
    }
    if (keyMask)
        *keyMask = key;
    return index;
}

const QIcon* GetTreeIcon(const NodeTypeMask& mask, int status, int iconFlags)
{
    NodeTypeMask key;
    const int index = TreeIconKey(mask, status, iconFlags, &key);
    if (const QIcon* icon = TreeIconTable::Find(key, index))
        return icon;
    QBX_ERROR("TreeIconTable", "GetIcon failed: [%s][%d]", key.ToText().c_str(), index);
    return TreeIconTable::Find(NodeTypeMask::Bit(KIND_FALLBACK), 0);
}

} // namespace Wyn
