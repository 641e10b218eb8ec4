#pragma once
// Pop-up under the "Action" header: open or close every scheme of the list.
#include <QWidget>

class QComboBox;
class QPushButton;

namespace Wyn {

class QAlarmMultiSetSattusDlg : public QWidget {
    Q_OBJECT
public:
    explicit QAlarmMultiSetSattusDlg(QWidget* parent);

    void ResetSelection();
    // 0 open, 1 close.
    int GetCurrentIndex() const;

    QWidget* widgetStreamTpye = nullptr;
    QComboBox* comboBox = nullptr;
    QPushButton* m_btnMultiDealOk = nullptr;
    QPushButton* m_btnMultiDealCancel = nullptr;

signals:
    void SetStatusFinished();

private slots:
    void OnBtnClickedOk();
    void OnBtnClickedCancel();
};

// The pop-ups' shared form: panel, combo box, OK over the panel, Cancel inside it.
void BuildMultiSetForm(QWidget* popup, QWidget*& panel, QComboBox*& combo, QPushButton*& ok, QPushButton*& cancel);

} // namespace Wyn
