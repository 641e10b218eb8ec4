#pragma once
// One alarm as the alarm centre and its pages hold it, and the codes of a
// deal-with decision. Lists share records through AlarmInfoPtr.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "qbx/DRefObj.h"
#include "ui/common/QNoDstDateTime.h"

enum Alarm_DealWith_e {
    ALARM_DEALWITH_PENDING = 0,
    ALARM_DEALWITH_RESOLVED = 1,
    ALARM_DEALWITH_SUGGESTED = 2,
    ALARM_DEALWITH_IGNORED = 3,
    ALARM_DEALWITH_UNPROCESSED = 4
};

enum Alarm_DealWith_Sender_e {
    ALARM_SENDER_LIST_BATCH = 0,
    ALARM_SENDER_QUERY_BATCH = 1,
    ALARM_SENDER_DETAIL = 2,
    ALARM_SENDER_LIST_SINGLE = 3,
    ALARM_SENDER_QUERY_SINGLE = 4
};

namespace Wyn {

// The fields of an alarm record, in their order.
struct AlarmInfoFields {
    AlarmInfoFields() = default;
    explicit AlarmInfoFields(const QNoDstDateTime& time) : tmAlarmTime(time) {}

    int64_t nSequence = -1;
    int32_t nDealState = ALARM_DEALWITH_UNPROCESSED;
    int32_t nAlarmType = 0;
    QNoDstDateTime tmAlarmTime = QNoDstDateTime::currentDateTime();
    int32_t nEventKind = 1;
    QString strDevId;
    QString strDevName;
    QString strSourceId;
    QString strChannelName;
    int32_t nLevel = 1;
    int32_t nReserved1 = 0;
    QString strDealIdea;
    QStringList vecLinkIds;
    int32_t nReserved2 = -1;
    QString strAlarmId;
    QString strDescription;
    bool bPicLink = false;
    int32_t nCarColor = 0;
    int32_t nPlateColor = 0;
    int32_t nLane = 0;
    int32_t nPicPort1 = 0;
    int32_t nPicPort2 = 0;
    QString strPicAddr1;
    QString strPicAddr2;
    QString strPlateNo;
    QString strPicPath[6];
    // Server path of a stored alarm's picture.
    QString strAlarmPicPath;
    QString strReserved1, strReserved2;
    QStringList lstReserved1;
    QList<QNoDstDateTime> lstReservedTimes;
    QStringList lstReserved2;
};

// Reference counted: created with one reference, deleted by the release of the
// last; a copy is a new record of one reference with every field copied.
class Alarm_Info : public qbx::DRefObj, public AlarmInfoFields {
public:
    // A new record holds the current time.
    Alarm_Info() = default;
    // A record of that time: no look-up of the current time, which is slow.
    explicit Alarm_Info(const QNoDstDateTime& time) : AlarmInfoFields(time) {}
    Alarm_Info(const Alarm_Info& other) : qbx::DRefObj(), AlarmInfoFields(other) {}
    Alarm_Info& operator=(const Alarm_Info& other)
    {
        AlarmInfoFields::operator=(other);
        return *this;
    }
    ~Alarm_Info() override = default;
    const char* GetObjInfo() const override { return "Alarm_Info"; }
};

// A shared reference to a record; AdoptAlarm takes over the reference of a new one.
typedef qbx::DRef<Alarm_Info> AlarmInfoPtr;
inline AlarmInfoPtr AdoptAlarm(Alarm_Info* alarm)
{
    return AlarmInfoPtr::adopt(alarm);
}

// The state whose bit is the highest set bit of a confirmation's state field;
// 0 for 0, 1 and negative values.
int DealStateFromBit(int64_t bit);

} // namespace Wyn

Q_DECLARE_METATYPE(Alarm_DealWith_e)
Q_DECLARE_METATYPE(Alarm_DealWith_Sender_e)
Q_DECLARE_METATYPE(Wyn::Alarm_Info*)
