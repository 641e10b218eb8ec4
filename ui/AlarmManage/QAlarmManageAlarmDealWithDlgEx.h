#pragma once
// The handling dialog of the alarm pages: a skinned window with one radio per
// handling state and an idea text for the alarm it holds; OK reports the
// sender kind, the state and the idea and hides the dialog.
#include "ui/AlarmManage/Alarm_Info.h"
#include "ui/common/QBmpDialog.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace Wyn {

class QAlarmManageAlarmDealWithDlgEx : public QBmpDialog {
    Q_OBJECT
public:
    explicit QAlarmManageAlarmDealWithDlgEx(QWidget* parent);

    void SetSender(Alarm_DealWith_Sender_e sender) { m_nSender = sender; }
    Alarm_DealWith_Sender_e Sender() const { return m_nSender; }
    // Checks the alarm's state, shows its idea and keeps the alarm; null is ignored.
    void SetAlarmInfo(const AlarmInfoPtr& alarm);
    AlarmInfoPtr Alarm() const { return m_alarm; }
    // The kept alarm's keys with the chosen state; -1 for null.
    int GetAlarmInfo(Alarm_Info* out) const;
    // The radios, the idea and the two buttons; the title bar stays usable.
    void SetEnabled(bool on);
    Alarm_DealWith_e State() const { return m_nState; }
    // The radio of a state 0 to 4, else null.
    QRadioButton* Radio(int state) const;
    QTextEdit* IdeaEdit() const { return m_editIdea; }
    QPushButton* OkButton() const { return m_btnOK; }
    QPushButton* ResetButton() const { return m_btnReset; }
    QPushButton* CloseButton() const { return m_btnClose; }
    // The operator's choice, as clicking a radio and typing the idea make it.
    void SetChoice(Alarm_DealWith_e state, const QString& idea);

signals:
    void sgnBtnOkClicked(Alarm_DealWith_Sender_e nType, Alarm_DealWith_e nState, QString strIdea);

public slots:
    void OnBtnReset();
    void OnRadioClicked();
    void OnBtnOk();

private:
    QLabel* m_labelTitle;
    QPushButton* m_btnClose;
    QRadioButton* m_radios[5] = {};
    QLabel* m_labelIdea;
    QTextEdit* m_editIdea;
    QPushButton* m_btnOK;
    QPushButton* m_btnReset;
    Alarm_DealWith_Sender_e m_nSender = ALARM_SENDER_LIST_BATCH;
    Alarm_DealWith_e m_nState = ALARM_DEALWITH_UNPROCESSED;
    AlarmInfoPtr m_alarm;
};

} // namespace Wyn
