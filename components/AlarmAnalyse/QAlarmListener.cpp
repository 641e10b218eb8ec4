#include "components/AlarmAnalyse/QAlarmListener.h"

#include <cstring>

#include "components/AlarmAnalyse/CAlarmAnalyse.h"
#include "sdk/Src/PavoRecordsAlarm.h"

namespace Wyn {

namespace {

// A copy the receiver frees with delete[]; null for an empty block.
char* CopyBlock(const char* data, int length)
{
    if (!data || length <= 0)
        return nullptr;
    char* copy = new char[size_t(length)];
    std::memcpy(copy, data, size_t(length));
    return copy;
}

QString Text(const char* s)
{
    return QString::fromUtf8(s ? s : "");
}

void Release(qbx::DRefObj* p)
{
    if (p)
        p->release();
}

// A counted copy of an SDK message, shared by the signal's receivers.
template <class T>
QSharedPointer<T> CountedCopy(const T* msg)
{
    qbx::DRef<Pavo::PavoCBMessage> copy = CopyAlarmMessage(msg);
    T* typed = dynamic_cast<T*>(copy.get());
    if (!typed)
        return QSharedPointer<T>();
    copy.detach();
    return QSharedPointer<T>(typed, &Release);
}

// Emits the signal with a counted copy of the record; -1 for a null record or a failed copy.
template <class T>
int EmitCopy(QAlarmListener* bridge, T* msg, void (QAlarmListener::*signal)(QSharedPointer<T>))
{
    QSharedPointer<T> copy = msg ? CountedCopy(msg) : QSharedPointer<T>();
    if (!copy)
        return -1;
    (bridge->*signal)(copy);
    return 0;
}

} // namespace

QAlarmListener::QAlarmListener(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<char*>("char*");
    qRegisterMetaType<AlarmLinkInfoPtr>("AlarmLinkInfoPtr");
    qRegisterMetaType<QueryAlarmInfoPtr>("QueryAlarmInfoPtr");
    qRegisterMetaType<ConfirmAlarmInfoPtr>("ConfirmAlarmInfoPtr");
    qRegisterMetaType<ADSReportAlarmInfoPtr>("ADSReportAlarmInfoPtr");
    qRegisterMetaType<ADSPeccancyAlarmInfoPtr>("ADSPeccancyAlarmInfoPtr");
    qRegisterMetaType<QueryIvsbAlarmPicInfoPtr>("QueryIvsbAlarmPicInfoPtr");
    qRegisterMetaType<AlarmCtrl_Notify_MsgType_e>("AlarmCtrl_Notify_MsgType_e");
}

int QAlarmListener::OnAlarmNotify(AlarmLinkInfo* info)
{
    if (!info)
        return -1;
    emit sgnAlarmNotify(AlarmLinkInfoPtr(info->Copy(), &Release));
    return 0;
}

int QAlarmListener::OnSystemAlarmNotify(AlarmLinkInfo*)
{
    return 0;
}

int QAlarmListener::OnSaveAlarmScheme(int result, long long schemeId, const char* schemeName)
{
    emit sgnSaveAlarmScheme(result, schemeId, Text(schemeName));
    return 0;
}

int QAlarmListener::OnDelAlarmScheme(int result, long long schemeId, const char* schemeName)
{
    emit sgnDelAlarmScheme(result, schemeId, Text(schemeName));
    return 0;
}

int QAlarmListener::OnUpdateTimeTemplate(AlarmCtrl_Notify_MsgType_e kind, int templateId, const char* name)
{
    emit sgnUpdateTimeTemplate(kind, templateId, Text(name));
    return 0;
}

int QAlarmListener::OnUpdateAlarmScheme(AlarmCtrl_Notify_MsgType_e kind, long long schemeId, const char* schemeName,
                                        const char* message)
{
    emit sgnUpdateAlarmScheme(kind, schemeId, Text(schemeName), Text(message));
    return 0;
}

int QAlarmListener::OnQueryAlarm(Pavo::QueryAlarmMsg* msg)
{
    return EmitCopy(this, msg, &QAlarmListener::sgnQueryAlarm);
}

int QAlarmListener::OnConfirmAlarm(Pavo::ConfirmAlarmMsg* msg)
{
    return EmitCopy(this, msg, &QAlarmListener::sgnConfirmAlarm);
}

int QAlarmListener::OnAlarmIvsNotify(const char* cameraId, int alarmType, int eventType, const char* channelName,
                                     const char* deviceName, long long time, const char* message, const char* alarmData,
                                     int alarmDataLen, const char* picData, int picDataLen)
{
    char* data = CopyBlock(alarmData, alarmDataLen);
    char* pic = CopyBlock(picData, picDataLen);
    emit sgnAlarmIvsNotify(Text(cameraId), alarmType, eventType, Text(channelName), Text(deviceName), time,
                           Text(message), data, data ? alarmDataLen : 0, pic, pic ? picDataLen : 0);
    return 0;
}

int QAlarmListener::OnADSReportAlarm(Pavo::ADSReportAlarmMsg* msg)
{
    return EmitCopy(this, msg, &QAlarmListener::sgnADSReportAlarm);
}

int QAlarmListener::OnADSPeccancyAlarm(Pavo::ADSPeccancyAlarmMsg* msg)
{
    return EmitCopy(this, msg, &QAlarmListener::sgnADSPeccancyAlarm);
}

int QAlarmListener::OnGpsNotify(Pavo::ADSReportAlarmMsg* msg)
{
    return EmitCopy(this, msg, &QAlarmListener::sgnGpsNotify);
}

int QAlarmListener::OnQueryIvsbPicData(Pavo::QueryIvsbAlarmPicMsg* msg)
{
    return EmitCopy(this, msg, &QAlarmListener::sgnQueryIvsbPicData);
}

} // namespace Wyn
