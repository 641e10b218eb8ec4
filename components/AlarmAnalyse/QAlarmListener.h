#pragma once
// The hub's Qt bridge of an alarm-analysis listener: every call is copied
// (records into counted copies, texts into QString, data blocks into new
// buffers) and re-emitted as a signal, so that queued connections carry it
// to the user-interface thread. The receiver of sgnAlarmIvsNotify owns both
// buffers (delete[]).
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include "components/AlarmAnalyse/IAlarmListener.h"
#include "sdk/Src/PavoRecordsAlarm.h"

namespace Wyn {
// The records the bridge hands on: deep copies of the SDK's messages, counted.
using QueryAlarmInfo = Pavo::QueryAlarmMsg;
using ConfirmAlarmInfo = Pavo::ConfirmAlarmMsg;
using ADSReportAlarmInfo = Pavo::ADSReportAlarmMsg;
using ADSPeccancyAlarmInfo = Pavo::ADSPeccancyAlarmMsg;
using QueryIvsbAlarmPicInfo = Pavo::QueryIvsbAlarmPicMsg;
} // namespace Wyn

typedef QSharedPointer<Wyn::AlarmLinkInfo> AlarmLinkInfoPtr;
typedef QSharedPointer<Wyn::QueryAlarmInfo> QueryAlarmInfoPtr;
typedef QSharedPointer<Wyn::ConfirmAlarmInfo> ConfirmAlarmInfoPtr;
typedef QSharedPointer<Wyn::ADSReportAlarmInfo> ADSReportAlarmInfoPtr;
typedef QSharedPointer<Wyn::ADSPeccancyAlarmInfo> ADSPeccancyAlarmInfoPtr;
typedef QSharedPointer<Wyn::QueryIvsbAlarmPicInfo> QueryIvsbAlarmPicInfoPtr;

Q_DECLARE_METATYPE(char*)
Q_DECLARE_METATYPE(AlarmLinkInfoPtr)
Q_DECLARE_METATYPE(QueryAlarmInfoPtr)
Q_DECLARE_METATYPE(ConfirmAlarmInfoPtr)
Q_DECLARE_METATYPE(ADSReportAlarmInfoPtr)
Q_DECLARE_METATYPE(ADSPeccancyAlarmInfoPtr)
Q_DECLARE_METATYPE(QueryIvsbAlarmPicInfoPtr)
Q_DECLARE_METATYPE(AlarmCtrl_Notify_MsgType_e)

namespace Wyn {

class QAlarmListener : public QObject, public IAlarmListener {
    Q_OBJECT
public:
    explicit QAlarmListener(QObject* parent = nullptr);

    // Each returns -1 for a null record, else 0.
    int OnAlarmNotify(AlarmLinkInfo* info) override;
    int OnSystemAlarmNotify(AlarmLinkInfo* info) override;
    int OnSaveAlarmScheme(int result, long long schemeId, const char* schemeName) override;
    int OnDelAlarmScheme(int result, long long schemeId, const char* schemeName) override;
    int OnUpdateTimeTemplate(AlarmCtrl_Notify_MsgType_e kind, int templateId, const char* name) override;
    int OnUpdateAlarmScheme(AlarmCtrl_Notify_MsgType_e kind, long long schemeId, const char* schemeName,
                            const char* message) override;
    int OnQueryAlarm(Pavo::QueryAlarmMsg* msg) override;
    int OnConfirmAlarm(Pavo::ConfirmAlarmMsg* msg) override;
    int OnAlarmIvsNotify(const char* cameraId, int alarmType, int eventType, const char* channelName,
                         const char* deviceName, long long time, const char* message, const char* alarmData,
                         int alarmDataLen, const char* picData, int picDataLen) override;
    int OnADSReportAlarm(Pavo::ADSReportAlarmMsg* msg) override;
    int OnADSPeccancyAlarm(Pavo::ADSPeccancyAlarmMsg* msg) override;
    int OnQueryIvsbPicData(Pavo::QueryIvsbAlarmPicMsg* msg) override;
    // A GPS report of the alarm server: the same record as a report, its own signal.
    virtual int OnGpsNotify(Pavo::ADSReportAlarmMsg* msg);

signals:
    void sgnAlarmNotify(AlarmLinkInfoPtr info);
    void sgnSaveAlarmScheme(int result, long long schemeId, QString schemeName);
    void sgnDelAlarmScheme(int result, long long schemeId, QString schemeName);
    void sgnUpdateTimeTemplate(AlarmCtrl_Notify_MsgType_e kind, int templateId, QString name);
    // The meta object also has the form without the message (an empty one).
    void sgnUpdateAlarmScheme(AlarmCtrl_Notify_MsgType_e kind, long long schemeId, QString schemeName,
                              QString message = QString());
    void sgnQueryAlarm(QueryAlarmInfoPtr msg);
    void sgnConfirmAlarm(ConfirmAlarmInfoPtr msg);
    void sgnAlarmIvsNotify(QString cameraId, int alarmType, int eventType, QString channelName, QString deviceName,
                           long long time, QString message, char* alarmData, int alarmDataLen, char* picData,
                           int picDataLen);
    void sgnADSReportAlarm(ADSReportAlarmInfoPtr msg);
    void sgnADSPeccancyAlarm(ADSPeccancyAlarmInfoPtr msg);
    void sgnQueryIvsbPicData(QueryIvsbAlarmPicInfoPtr msg);
    void sgnGpsNotify(ADSReportAlarmInfoPtr msg);
};

} // namespace Wyn
