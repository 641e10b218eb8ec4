#include "ui/RealMonitor/LiveDeviceTexts.h"

#include <QCoreApplication>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "protocol/XmlCursor.h"

namespace Wyn {
namespace LiveDeviceTexts {
namespace {

QString Ctx(const char* text)
{
    return QCoreApplication::translate("QRealMonitorCtrl", text);
}
QString Own(const char* text)
{
    return QCoreApplication::translate("Wyn::QRealMonitorCtrl", text);
}
QString Tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

struct Pair {
    const char* value;
    const char* text;
};

QString Lookup(const QString& value, const Pair* table, int n, const char* other)
{
    for (int i = 0; i < n; ++i) {
        if (value == QLatin1String(table[i].value))
            return Ctx(table[i].text);
    }
    return Ctx(other);
}

const Pair kResType[] = {
    {"0", "DomainNode(cata or orga)"}, {"1", "vidicon "}, {"2", "Input Switch"}, {"3", "Output Switch"}};
const Pair kResSubType[] = {{"0", "controllable common ball camera"},
                            {"1", "common gun camera "},
                            {"2", "controllable high ball camera"},
                            {"3", "heigh gun camera"},
                            {"4", "monitor on car"},
                            {"5", "uncontrollable common ball camera"},
                            {"6", "uncontrollable heigh ball camera"}};
const Pair kStatus[] = {{"0", "normal"}, {"1", "unnormal "}, {"2", "mending"},
                        {"3", "moving"}, {"4", "building"},  {"5", "poweroff"}};
const Pair kTargetType[] = {{"00", "revserved"},
                            {"01", "pary department "},
                            {"02", "public plaza"},
                            {"03", "TV station"},
                            {"04", "finnace framework"},
                            {"05", "school"},
                            {"06", "service station "},
                            {"07", "hospital"},
                            {"08", "station"},
                            {"09", "travel industry sites "},
                            {"10", "traffic"},
                            {"11", "marketplace"},
                            {"12", "kakou"},
                            {"99", "other"}};
// "h264" and the makers' codes shown unchanged.
const Pair kDecoderTag[] = {{"h264", "h264"}, {"tolva", "tolva"}, {"hik", "hik"}, {"dahua", "dahua"}};

template <size_t N>
QString Map(const QString& v, const Pair (&t)[N], const char* other = "Unknow type")
{
    return Lookup(v, t, int(N), other);
}

QString Text(const char* field, size_t size)
{
    return QString::fromLocal8Bit(field, int(strnlen(field, size)));
}

QString OnOff(const QString& v)
{
    if (v == QLatin1String("ON"))
        return Own("on");
    if (v == QLatin1String("OFF "))
        return Own("off");
    return Ctx("UnKnown");
}

QString Duty(const QString& v)
{
    if (v == QLatin1String("ONDUTY"))
        return Own("OnDuty");
    if (v == QLatin1String("OFFDUTY"))
        return Own("OffDuty");
    if (v == QLatin1String("ALARM"))
        return Own("Alarm");
    return Ctx("UnKnown");
}

// A password is never shown: the dialog tells only whether the channel has one.
QString Masked(const QString& password)
{
    return password.isEmpty() ? QString() : QStringLiteral("******");
}

} // namespace

bool ReadChnlExtInfo(const QString& extension, ChnlExtInfo* info, QString* error)
{
    static const struct {
        const char* name;
        QString ChnlExtInfo::*field;
    } kFields[] = {{"ResType", &ChnlExtInfo::ResType},
                   {"ResSubType", &ChnlExtInfo::ResSubType},
                   {"TargetType", &ChnlExtInfo::TargetType},
                   {"Status", &ChnlExtInfo::Status},
                   {"DecoderTag", &ChnlExtInfo::DecoderTag},
                   {"Manfac", &ChnlExtInfo::Manfac},
                   {"Model", &ChnlExtInfo::Model},
                   {"User", &ChnlExtInfo::User},
                   {"Password", &ChnlExtInfo::Password},
                   {"IP", &ChnlExtInfo::IP},
                   {"Port", &ChnlExtInfo::Port},
                   {"Longitude", &ChnlExtInfo::Longitude},
                   {"Latitude", &ChnlExtInfo::Latitude}};
    ChnlExtInfo read;
    const std::string text = extension.toStdString();
    try {
        XmlCursor cursor;
        cursor.loadString(text);
        if (text.find("CascadeExtension") == std::string::npos)
            throw std::string("CascadeExtension not found");
        cursor.intoNode("CascadeExtension");
        do {
            for (const auto& f : kFields) {
                if (text.find(f.name) != std::string::npos)
                    read.*f.field = QString::fromStdString(cursor.getString(f.name));
            }
        } while (cursor.nextNode("CascadeExtension"));
        cursor.outOfNode();
    } catch (const std::string& e) {
        if (error)
            *error = QString::fromStdString(e);
        return false;
    }
    *info = read;
    return true;
}

bool ChannelInfoList(const QString& extension, QStringList* list, QString* error)
{
    ChnlExtInfo e;
    if (!ReadChnlExtInfo(extension, &e, error))
        return false;
    *list = QStringList{QStringLiteral("ResType:"),    Map(e.ResType, kResType),
                        QStringLiteral("ResSubType:"), Map(e.ResSubType, kResSubType),
                        QStringLiteral("TargetType:"), Map(e.TargetType, kTargetType),
                        QStringLiteral("Manfac:"),     e.Manfac,
                        QStringLiteral("DecoderTag:"), Map(e.DecoderTag, kDecoderTag),
                        QStringLiteral("Status:"),     Map(e.Status, kStatus, "Unknow status"),
                        QStringLiteral("Model:"),      e.Model,
                        QStringLiteral("User:"),       e.User,
                        QStringLiteral("Passwd:"),     Masked(e.Password),
                        QStringLiteral("IP:"),         e.IP,
                        QStringLiteral("Port:"),       e.Port,
                        QStringLiteral("Longitude:"),  e.Longitude,
                        QStringLiteral("Latitude:"),   e.Latitude};
    return true;
}

QStringList DeviceInfoList(const DeviceInfoMsg_s& r)
{
    static const char* const kLabels[] = {
        "DevId:",     "SN:",       "DevType:", "Manu:",      "Model:",    "Firmware:",
        "MaxCamera:", "MaxAlarm:", "DiskNum:", "DiskTotal:", "DiskUsed:", "DiskRemained:"};
    QStringList list;
    for (int i = 0; i < 12; ++i)
        list << QLatin1String(kLabels[i]) << Text(r.text[i], sizeof r.text[i]);
    return list;
}

QStringList DeviceStatusList(const DeviceStatusInfoMsg_s& r)
{
    // Texts 1-12 in the record's order.
    const QString t2 = Text(r.head[1], 32), t3 = Text(r.head[2], 32), t4 = Text(r.wide, 64);
    QString t[8];
    for (int i = 0; i < 8; ++i)
        t[i] = Text(r.tail[i], 32);
    const QString &t5 = t[0], &t6 = t[1], &t7 = t[2], &t8 = t[3], &t9 = t[4], &t10 = t[5], &t11 = t[6], &t12 = t[7];
    QString online = Ctx("UnKnown");
    if (t8 == QLatin1String("ONLINE"))
        online = Own("OnLine");
    else if (t8 == QLatin1String("OFFLINE "))
        online = Own("OffLine");
    QString status = Ctx("UnKnown");
    if (t6 == QLatin1String("OK"))
        status = Own("ok");
    else if (t6 == QLatin1String("ERROR "))
        status = Own("error");
    return QStringList{QStringLiteral("ONLINE:"),       online,    QStringLiteral("Status:"),   status,
                       QStringLiteral("Encode:"),       OnOff(t2), QStringLiteral("Record:"),   OnOff(t3),
                       QStringLiteral("DeviceTime:"),   t4,        QStringLiteral("AlarmNum:"), t7,
                       QStringLiteral("DevId:"),        t5,        QStringLiteral("AlarmId:"),  t9,
                       QStringLiteral("AlarmStatus:"),  Duty(t10), QStringLiteral("AlarmId2:"), t11,
                       QStringLiteral("AlarmStatus2:"), Duty(t12)};
}

QString OperResultText(int oper, int result)
{
    static const char* const kOk[] = {"StartManualRecording successful", "StopManualRecording successful",
                                      "DeviceRecovery successful",       "StopRecovery successful",
                                      "DeviceAlarmReset successful",     "DeviceReboot successful",
                                      "StartManualRecording successful"};
    static const char* const kFail[] = {"StartManualRecording failed", "StopManualRecording failed",
                                        "DeviceRecovery failed",       "StopRecovery failed",
                                        "DeviceAlarmReset failed",     "DeviceReboot failed",
                                        "StartManualRecording failed"};
    if (oper < 1 || oper > 7)
        return QString();
    return Tr(result == 0 ? kOk[oper - 1] : kFail[oper - 1]);
}

int ConfigDevType(int deviceType)
{
    switch (deviceType) {
    case 1:
    case 10: return 2;
    case 2: return 3;
    case 6: return 1;
    default: return 0;
    }
}

QString ConfigArgument(const DeviceInfo& d)
{
    const QString address =
        !d.strDeviceIp.empty() ? QString::fromStdString(d.strDeviceIp) : QString::fromStdString(d.strIp);
    return Tr("DevIP:") + address + Tr(" DevPort:") + QString::number(d.nPort) + Tr(" UserName:") +
           QString::fromStdString(d.strUser) + Tr(" Password:") + QString::fromStdString(d.strPassword) +
           Tr(" DevType:") + QString::number(ConfigDevType(d.nType));
}

} // namespace LiveDeviceTexts
} // namespace Wyn
