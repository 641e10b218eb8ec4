#pragma once
// Batch panel of the task editor's stay-time column: one stay time for every row.
#include "QMultiPanel.h"

class QLabel;
class QLineEdit;

namespace Wyn {

class QMultiDealWith : public QMultiPanel {
    Q_OBJECT
public:
    explicit QMultiDealWith(QWidget* parent);
    QString GetStayTime() const;
    void ResetStayTime();
    QLineEdit* StayTimeEdit() const { return m_stayTimeEdit; }

signals:
    void SetFinished();

public slots:
    void OnBtnClickedOk();
    void OnBtnClickedCancel();

private:
    void retranslateUi();
    QLineEdit* m_stayTimeEdit = nullptr;
    QLabel* m_label = nullptr;
};

} // namespace Wyn
