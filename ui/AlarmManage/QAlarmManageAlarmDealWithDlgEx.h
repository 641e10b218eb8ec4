#pragma once
// The deal-with dialog of the alarm list: a state choice and an idea text for
// the alarm it holds; OK reports the sender kind, the state and the idea.
#include <QDialog>

#include "ui/AlarmManage/Alarm_Info.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace Wyn {

class QAlarmManageAlarmDealWithDlgEx : public QDialog {
    Q_OBJECT
public:
    explicit QAlarmManageAlarmDealWithDlgEx(QWidget* parent);
    void SetSenderKind(Alarm_DealWith_Sender_e kind) { m_nSender = kind; }
    Alarm_DealWith_Sender_e SenderKind() const { return m_nSender; }
    // Presets state and idea from the record and keeps it; null is ignored.
    void SetAlarm(const AlarmInfoPtr& alarm);
    AlarmInfoPtr Alarm() const { return m_alarm; }
    // The kept alarm's keys with the typed idea and the chosen state; -1 for null.
    int FillRecord(Alarm_Info* out) const;
    void EnableControls(bool on);
    // The operator's choice, as OK reports it.
    void SetChoice(Alarm_DealWith_e state, const QString& idea);

signals:
    void sgnBtnOkClicked(Alarm_DealWith_Sender_e nType, Alarm_DealWith_e nState, QString strIdea);

private:
    void OnOk();

    QComboBox* m_pState;
    QLineEdit* m_pIdea;
    QPushButton* m_pOk;
    Alarm_DealWith_Sender_e m_nSender = ALARM_SENDER_LIST_BATCH;
    AlarmInfoPtr m_alarm;
};

} // namespace Wyn
