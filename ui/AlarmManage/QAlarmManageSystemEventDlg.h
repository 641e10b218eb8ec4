#pragma once
// The system-event page: the servers' own events, newest first, at most
// [SystemEvent] maxcount rows, with a looping sound per known event type.
#include <QMap>
#include <QWidget>

#include "ui/AlarmManage/Alarm_Info.h"

class QSound;
class QStandardItemModel;
class QTableView;

namespace Wyn {

class QAlarmManageSystemEventDlg : public QWidget {
    Q_OBJECT
public:
    explicit QAlarmManageSystemEventDlg(QWidget* parent);
    ~QAlarmManageSystemEventDlg() override;

    // Ignores null; the caller keeps the record.
    void AddSystemEvent(Alarm_Info* event);
    void PlayEventSound(int type);
    void StopSound();
    void SetTableEnabled(bool on);
    void UnInit() {}

    // The shown detail of an event: rewritten for types 1201 to 1205.
    static QString EventDetail(int type, const QString& detail);
    // The translated name of a known type, else empty.
    static QString EventTypeText(int type);

    QStandardItemModel* Model() const { return m_pModel; }
    // The file of the sound that plays, or empty.
    QString SoundFile() const;
    int RowLimit() const { return m_nMaxCount; }

signals:
    void sgnSystemAlarmCount(int count);
    void sgnSystemEventSoundOpen();

private:
    QTableView* m_pTable;
    QStandardItemModel* m_pModel;
    QMap<int, QString> m_mapSound;
    int m_nLanguage = 1;
    QSound* m_pSound = nullptr;
    int m_nMaxCount = 1000;
    int m_nCounter = 0;
};

} // namespace Wyn
