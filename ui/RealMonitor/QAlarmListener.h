#pragma once
// Qt bridge of an alarm-analysis listener: each call is copied and re-emitted
// as a signal; the receiver of sgnAlarmIvsNotify owns both buffers.
#include <QMetaType>
#include <QObject>
#include <QString>

#include "components/AlarmAnalyse/IAlarmListener.h"

Q_DECLARE_METATYPE(char*)

namespace Wyn {

class QAlarmListener : public QObject, public IAlarmListener {
    Q_OBJECT
public:
    explicit QAlarmListener(QObject* parent);
    int OnAlarmIvsNotify(const char* cameraId, int alarmType, int eventType, const char* channelName,
                         const char* deviceName, long long time, const char* message, const char* alarmData,
                         int alarmDataLen, const char* picData, int picDataLen) override;

signals:
    void sgnAlarmIvsNotify(QString cameraId, int alarmType, int eventType, QString channelName, QString deviceName,
                           long long time, QString message, char* alarmData, int alarmDataLen, char* picData,
                           int picDataLen);
};

} // namespace Wyn
