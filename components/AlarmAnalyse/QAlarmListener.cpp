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

int QAlarmListener::OnSystemAlarmNotify(AlarmLinkInfo* info)
{
    return info ? 0 : -1;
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
    QueryAlarmInfoPtr copy = msg ? CountedCopy(msg) : QueryAlarmInfoPtr();
    if (!copy)
        return -1;
    emit sgnQueryAlarm(copy);
    return 0;
}

int QAlarmListener::OnConfirmAlarm(Pavo::ConfirmAlarmMsg* msg)
{
    ConfirmAlarmInfoPtr copy = msg ? CountedCopy(msg) : ConfirmAlarmInfoPtr();
    if (!copy)
        return -1;
    emit sgnConfirmAlarm(copy);
    return 0;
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
    ADSReportAlarmInfoPtr copy = msg ? CountedCopy(msg) : ADSReportAlarmInfoPtr();
    if (!copy)
        return -1;
    emit sgnADSReportAlarm(copy);
    return 0;
}

int QAlarmListener::OnADSPeccancyAlarm(Pavo::ADSPeccancyAlarmMsg* msg)
{
    ADSPeccancyAlarmInfoPtr copy = msg ? CountedCopy(msg) : ADSPeccancyAlarmInfoPtr();
    if (!copy)
        return -1;
    emit sgnADSPeccancyAlarm(copy);
    return 0;
}

int QAlarmListener::OnGpsNotify(Pavo::ADSReportAlarmMsg* msg)
{
    ADSReportAlarmInfoPtr copy = msg ? CountedCopy(msg) : ADSReportAlarmInfoPtr();
    if (!copy)
        return -1;
    emit sgnGpsNotify(copy);
    return 0;
}

int QAlarmListener::OnQueryIvsbPicData(Pavo::QueryIvsbAlarmPicMsg* msg)
{
    QueryIvsbAlarmPicInfoPtr copy = msg ? CountedCopy(msg) : QueryIvsbAlarmPicInfoPtr();
    if (!copy)
        return -1;
    emit sgnQueryIvsbPicData(copy);
    return 0;
}

} // namespace Wyn
