#pragma once
// Receives query answers on component threads, copies them and re-emits the
// copies as Qt signals. Each copy travels as a shared pointer to a const set,
// so every receiver sees it and the last one gone frees it.
#include <QObject>
#include <QString>
#include <memory>

#include "components/AlarmAnalyse/IAlarmListener.h"
#include "components/Query/QueryRecords.h"
#include "components/picaccess/PicRecords.h"
#include "sdk/Src/PavoRecordsAlarm.h"

namespace Wyn {

using QueryRecFileSetPtr = std::shared_ptr<const QueryRecFileSet_t>;
using QueryRecTagSetPtr = std::shared_ptr<const QueryRecTagSet_t>;
using QueryRecLockSetPtr = std::shared_ptr<const QueryRecLockSet_t>;
using QueryAlarmMsgPtr = std::shared_ptr<const Pavo::QueryAlarmMsg>;

// Entry sizes of the two kinds of alarm-answer entries.
enum { QUERY_ALARM_ENTRY_SIZE = 4776, QUERY_ALARM_TYPE_ENTRY_SIZE = 4544 };

class QQuerySubsscriber : public QObject, public IQuerySubsscriber, public IAlarmListener {
    Q_OBJECT
public:
    explicit QQuerySubsscriber(QObject* parent = nullptr);

    int QueryInfoNotify(QueryRecFileSet_t* set) override;
    int QueryHasRecordDate(const char* cameraId, const char* days, int year, int month, int source) override;
    int QueryRecordTagNotify(QueryRecTagSet_t* set) override;
    int QueryRecordLockNotify(QueryRecLockSet_t* set) override;

    int OnAlarmNotify(AlarmLinkInfo*) override { return 0; }
    int OnSaveAlarmScheme(int, long long, const char*) override { return 0; }
    int OnDelAlarmScheme(int, long long, const char*) override { return 0; }
    int OnUpdateTimeTemplate(AlarmCtrl_Notify_MsgType_e, int, const char*) override { return 0; }
    int OnUpdateAlarmScheme(AlarmCtrl_Notify_MsgType_e, long long, const char*, const char*) override { return 0; }
    int OnQueryAlarm(Pavo::QueryAlarmMsg* msg) override;
    int OnQueryIvsbPicData(Pavo::QueryIvsbAlarmPicMsg*) override { return 0; }

    // The local-resource strategy's answer, on the user-interface thread.
    virtual void QueryLocalResNotify(PicCaptureInfoSet pictures, RecordInfoSet records, int searchType);

    // The copy of a record result as handed on: header, lists and files, each
    // list's files ordered by begin time and its latest end time set.
    static std::shared_ptr<QueryRecFileSet_t> CopyRecordSet(const QueryRecFileSet_t& set);
    // The copy of an alarm answer: its fields and at most as many entries of
    // one kind as the answer really holds.
    static std::shared_ptr<Pavo::QueryAlarmMsg> CopyAlarmMsg(const Pavo::QueryAlarmMsg& msg);

signals:
    void SgnQueryInfoNotify(Wyn::QueryRecFileSetPtr pQueryRec);
    void SgnQueryHasRecordDate(QString szCameraid, QString szHasRecordDate, int nYear, int nMonth, int nRecSource);
    void SgnQueryRecordTagNotify(Wyn::QueryRecTagSetPtr pQueryRec);
    void SgnQueryLocalResNotify(Wyn::PicCaptureInfoSet pQueryPicSet, Wyn::RecordInfoSet recordSet, int nSearType);
    void SgnQueryAlarmNotify(Wyn::QueryAlarmMsgPtr pNotifyMsg);
    void SgnQueryRecordLockNotify(Wyn::QueryRecLockSetPtr pQueryRecLock);
};

} // namespace Wyn

Q_DECLARE_METATYPE(Wyn::QueryRecFileSetPtr)
Q_DECLARE_METATYPE(Wyn::QueryRecTagSetPtr)
Q_DECLARE_METATYPE(Wyn::QueryRecLockSetPtr)
Q_DECLARE_METATYPE(Wyn::QueryAlarmMsgPtr)
Q_DECLARE_METATYPE(Wyn::PicCaptureInfoSet)
Q_DECLARE_METATYPE(Wyn::RecordInfoSet)
