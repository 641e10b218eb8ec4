#pragma once
// Batch box of the channel table: one stay time, 10 to 65535 s, for every row.
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace Wyn {

class QMultiDealWithTV : public QWidget {
    Q_OBJECT
public:
    explicit QMultiDealWithTV(QWidget* parent = nullptr);

    void GetStayTime(QString* out) const;
    void ResetStayTime();
    QLineEdit* StayEdit() const { return m_stayTimeEdit; }
    QPushButton* OkButton() const { return m_btnMultiDealOk; }
    QPushButton* CancelButton() const { return m_btnMultiDealCancel; }

signals:
    void SetFinished();

public slots:
    void OnBtnClickedOk();
    void OnBtnClickedCancel();

private:
    QLineEdit* m_stayTimeEdit;
    QPushButton* m_btnMultiDealOk;
    QPushButton* m_btnMultiDealCancel;
};

} // namespace Wyn
