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

const Pair kResType[] = {{"0", QT_TRANSLATE_NOOP("QRealMonitorCtrl", "DomainNode(cata or orga)")},
                         {"1", QT_TRANSLATE_NOOP("QRealMonitorCtrl", "vidicon ")},
                         {"2", QT_TRANSLATE_NOOP("QRealMonitorCtrl", "Input Switch")},
                         {"3", QT_TRANSLATE_NOOP("QRealMonitorCtrl", "Output Switch")}};
const Pair kResSubType[] = {{"0", QT_TRANSLATE_NOOP("QRealMonitorCtrl", "controllable common ball camera")},
                            {"1", QT_TRANSLATE_NOOP("QRealMonitorCtrl", "common gun camera ")},
                            {"2", QT_TRANSLATE_NOOP("QRealMonitorCtrl", "controllable high ball camera")},
                            {"3", QT_TRANSLATE_NOOP("QRealMonitorCtrl", "heigh gun camera")},
                            {"4", QT_TRANSLATE_NOOP("QRealMonitorCtrl", "monitor on car")},
                            {"5", QT_TRANSLATE_NOOP("QRealMonitorCtrl", "uncontrollable common ball camera")},
                            {"6", QT_TRANSLATE_NOOP("QRealMonitorCtrl", "uncontrollable heigh ball camera")}};
const Pair kStatus[] = {
    {"0", QT_TRANSLATE_NOOP("QRealMonitorCtrl", "normal")},   {"1", QT_TRANSLATE_NOOP("QRealMonitorCtrl", "unnormal ")},
    {"2", QT_TRANSLATE_NOOP("QRealMonitorCtrl", "mending")},  {"3", QT_TRANSLATE_NOOP("QRealMonitorCtrl", "moving")},
    {"4", QT_TRANSLATE_NOOP("QRealMonitorCtrl", "building")}, {"5", QT_TRANSLATE_NOOP("QRealMonitorCtrl", "poweroff")}};
const Pair kTargetType[] = {{"00", QT_TRANSLATE_NOOP("QRealMonitorCtrl", "revserved")},
                            {"01", QT_TRANSLATE_NOOP("QRealMonitorCtrl", "pary department ")},
                            {"02", QT_TRANSLATE_NOOP("QRealMonitorCtrl", "public plaza")},
                            {"03", QT_TRANSLATE_NOOP("QRealMonitorCtrl", "TV station")},
                            {"04", QT_TRANSLATE_NOOP("QRealMonitorCtrl", "finnace framework")},
                            {"05", QT_TRANSLATE_NOOP("QRealMonitorCtrl", "school")},
                            {"06", QT_TRANSLATE_NOOP("QRealMonitorCtrl", "service station ")},
                            {"07", QT_TRANSLATE_NOOP("QRealMonitorCtrl", "hospital")},
                            {"08", QT_TRANSLATE_NOOP("QRealMonitorCtrl", "station")},
                            {"09", QT_TRANSLATE_NOOP("QRealMonitorCtrl", "travel industry sites ")},
                            {"10", QT_TRANSLATE_NOOP("QRealMonitorCtrl", "traffic")},
                            {"11", QT_TRANSLATE_NOOP("QRealMonitorCtrl", "marketplace")},
                            {"12", QT_TRANSLATE_NOOP("QRealMonitorCtrl", "kakou")},
                            {"99", QT_TRANSLATE_NOOP("QRealMonitorCtrl", "other")}};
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
        return QCoreApplication::translate("Wyn::QRealMonitorCtrl", "on");
    if (v == QLatin1String("OFF "))
        return QCoreApplication::translate("Wyn::QRealMonitorCtrl", "off");
    return QCoreApplication::translate("QRealMonitorCtrl", "UnKnown");
}

QString Duty(const QString& v)
{
    if (v == QLatin1String("ONDUTY"))
        return QCoreApplication::translate("Wyn::QRealMonitorCtrl", "OnDuty");
    if (v == QLatin1String("OFFDUTY"))
        return QCoreApplication::translate("Wyn::QRealMonitorCtrl", "OffDuty");
    if (v == QLatin1String("ALARM"))
        return QCoreApplication::translate("Wyn::QRealMonitorCtrl", "Alarm");
    return QCoreApplication::translate("QRealMonitorCtrl", "UnKnown");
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
    *list = QStringList{Ctx(QT_TRANSLATE_NOOP("QRealMonitorCtrl", "ResType:")),
                        Map(e.ResType, kResType),
                        Ctx(QT_TRANSLATE_NOOP("QRealMonitorCtrl", "ResSubType:")),
                        Map(e.ResSubType, kResSubType),
                        Ctx(QT_TRANSLATE_NOOP("QRealMonitorCtrl", "TargetType:")),
                        Map(e.TargetType, kTargetType),
                        Ctx(QT_TRANSLATE_NOOP("QRealMonitorCtrl", "Manfac:")),
                        e.Manfac,
                        Ctx(QT_TRANSLATE_NOOP("QRealMonitorCtrl", "DecoderTag:")),
                        Map(e.DecoderTag, kDecoderTag),
                        Ctx(QT_TRANSLATE_NOOP("QRealMonitorCtrl", "Status:")),
                        Map(e.Status, kStatus, QT_TRANSLATE_NOOP("QRealMonitorCtrl", "Unknow status")),
                        Ctx(QT_TRANSLATE_NOOP("QRealMonitorCtrl", "Model:")),
                        e.Model,
                        Ctx(QT_TRANSLATE_NOOP("QRealMonitorCtrl", "User:")),
                        e.User,
                        Ctx(QT_TRANSLATE_NOOP("QRealMonitorCtrl", "Passwd:")),
                        Masked(e.Password),
                        Ctx(QT_TRANSLATE_NOOP("QRealMonitorCtrl", "IP:")),
                        e.IP,
                        Ctx(QT_TRANSLATE_NOOP("QRealMonitorCtrl", "Port:")),
                        e.Port,
                        Ctx(QT_TRANSLATE_NOOP("QRealMonitorCtrl", "Longitude:")),
                        e.Longitude,
                        Ctx(QT_TRANSLATE_NOOP("QRealMonitorCtrl", "Latitude:")),
                        e.Latitude};
    return true;
}

QStringList DeviceInfoList(const DeviceInfoMsg_s& r)
{
    static const char* const kLabels[] = {
        QT_TRANSLATE_NOOP("QRealMonitorCtrl", "DevId:"),     QT_TRANSLATE_NOOP("QRealMonitorCtrl", "SN:"),
        QT_TRANSLATE_NOOP("QRealMonitorCtrl", "DevType:"),   QT_TRANSLATE_NOOP("QRealMonitorCtrl", "Manu:"),
        QT_TRANSLATE_NOOP("QRealMonitorCtrl", "Model:"),     QT_TRANSLATE_NOOP("QRealMonitorCtrl", "Firmware:"),
        QT_TRANSLATE_NOOP("QRealMonitorCtrl", "MaxCamera:"), QT_TRANSLATE_NOOP("QRealMonitorCtrl", "MaxAlarm:"),
        QT_TRANSLATE_NOOP("QRealMonitorCtrl", "DiskNum:"),   QT_TRANSLATE_NOOP("QRealMonitorCtrl", "DiskTotal:"),
        QT_TRANSLATE_NOOP("QRealMonitorCtrl", "DiskUsed:"),  QT_TRANSLATE_NOOP("QRealMonitorCtrl", "DiskRemained:")};
    QStringList list;
    for (int i = 0; i < 12; ++i)
        list << Ctx(kLabels[i]) << Text(r.text[i], sizeof r.text[i]);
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
    QString online = QCoreApplication::translate("QRealMonitorCtrl", "UnKnown");
    if (t8 == QLatin1String("ONLINE"))
        online = QCoreApplication::translate("Wyn::QRealMonitorCtrl", "OnLine");
    else if (t8 == QLatin1String("OFFLINE "))
        online = QCoreApplication::translate("Wyn::QRealMonitorCtrl", "OffLine");
    QString status = QCoreApplication::translate("QRealMonitorCtrl", "UnKnown");
    if (t6 == QLatin1String("OK"))
        status = QCoreApplication::translate("Wyn::QRealMonitorCtrl", "ok");
    else if (t6 == QLatin1String("ERROR "))
        status = QCoreApplication::translate("Wyn::QRealMonitorCtrl", "error");
    return QStringList{Ctx(QT_TRANSLATE_NOOP("QRealMonitorCtrl", "ONLINE:")),       online,
                       Ctx(QT_TRANSLATE_NOOP("QRealMonitorCtrl", "Status:")),       status,
                       Ctx(QT_TRANSLATE_NOOP("QRealMonitorCtrl", "Encode:")),       OnOff(t2),
                       Ctx(QT_TRANSLATE_NOOP("QRealMonitorCtrl", "Record:")),       OnOff(t3),
                       Ctx(QT_TRANSLATE_NOOP("QRealMonitorCtrl", "DeviceTime:")),   t4,
                       Ctx(QT_TRANSLATE_NOOP("QRealMonitorCtrl", "AlarmNum:")),     t7,
                       Ctx(QT_TRANSLATE_NOOP("QRealMonitorCtrl", "DevId:")),        t5,
                       Ctx(QT_TRANSLATE_NOOP("QRealMonitorCtrl", "AlarmId:")),      t9,
                       Ctx(QT_TRANSLATE_NOOP("QRealMonitorCtrl", "AlarmStatus:")),  Duty(t10),
                       Ctx(QT_TRANSLATE_NOOP("QRealMonitorCtrl", "AlarmId2:")),     t11,
                       Ctx(QT_TRANSLATE_NOOP("QRealMonitorCtrl", "AlarmStatus2:")), Duty(t12)};
}

QString OperResultText(int oper, int result)
{
    static const char* const kOk[] = {QT_TRANSLATE_NOOP("QObject", "StartManualRecording successful"),
                                      QT_TRANSLATE_NOOP("QObject", "StopManualRecording successful"),
                                      QT_TRANSLATE_NOOP("QObject", "DeviceRecovery successful"),
                                      QT_TRANSLATE_NOOP("QObject", "StopRecovery successful"),
                                      QT_TRANSLATE_NOOP("QObject", "DeviceAlarmReset successful"),
                                      QT_TRANSLATE_NOOP("QObject", "DeviceReboot successful"),
                                      QT_TRANSLATE_NOOP("QObject", "StartManualRecording successful")};
    static const char* const kFail[] = {QT_TRANSLATE_NOOP("QObject", "StartManualRecording failed"),
                                        QT_TRANSLATE_NOOP("QObject", "StopManualRecording failed"),
                                        QT_TRANSLATE_NOOP("QObject", "DeviceRecovery failed"),
                                        QT_TRANSLATE_NOOP("QObject", "StopRecovery failed"),
                                        QT_TRANSLATE_NOOP("QObject", "DeviceAlarmReset failed"),
                                        QT_TRANSLATE_NOOP("QObject", "DeviceReboot failed"),
                                        QT_TRANSLATE_NOOP("QObject", "StartManualRecording failed")};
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
    return QCoreApplication::translate("QObject", "DevIP:") + address +
           QCoreApplication::translate("QObject", " DevPort:") + QString::number(d.nPort) +
           QCoreApplication::translate("QObject", " UserName:") + QString::fromStdString(d.strUser) +
           QCoreApplication::translate("QObject", " Password:") + QString::fromStdString(d.strPassword) +
           QCoreApplication::translate("QObject", " DevType:") + QString::number(ConfigDevType(d.nType));
}

} // namespace LiveDeviceTexts
} // namespace Wyn
