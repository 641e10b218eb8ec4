#pragma once
// The handling row of the alarm detail window: five state radios, the idea
// text and OK/reset. OK reports the sender, the chosen state and the idea.
#include <QWidget>

#include "ui/AlarmManage/Alarm_Info.h"

class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace Wyn {

class QAlarmManageDetailDealWithDlg : public QWidget {
    Q_OBJECT
public:
    explicit QAlarmManageDetailDealWithDlg(QWidget* parent = nullptr);
    void SetSender(Alarm_DealWith_Sender_e sender) { m_nSender = sender; }
    Alarm_DealWith_Sender_e Sender() const { return m_nSender; }
    Alarm_DealWith_e State() const { return m_nState; }
    // Shows the alarm's state and idea; null does nothing.
    void SetAlarmInfo(const Alarm_Info* alarm);
    QRadioButton* Radio(int state) const;
    QPlainTextEdit* IdeaEdit() const { return m_editIdea; }
    QPushButton* OkButton() const { return m_btnOK; }
    void SetEnabled(bool on) { setEnabled(on); }

signals:
    void sgnBtnOkClicked(Alarm_DealWith_Sender_e nType, Alarm_DealWith_e nState, QString strIdea);

public slots:
    void OnBtnOk();
    void OnBtnReset();
    void OnRadioClicked();

private:
    QRadioButton* m_radios[5] = {};
    QPlainTextEdit* m_editIdea;
    QPushButton* m_btnOK;
    QPushButton* m_btnReset;
    Alarm_DealWith_Sender_e m_nSender = ALARM_SENDER_LIST_BATCH;
    Alarm_DealWith_e m_nState = ALARM_DEALWITH_UNPROCESSED;
};

} // namespace Wyn
