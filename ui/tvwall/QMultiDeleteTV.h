#pragma once
// Batch panel of the channel table's operation column: confirms removing every row.
#include <QWidget>

class QPushButton;

namespace Wyn {

class QMultiDeleteTV : public QWidget {
    Q_OBJECT
public:
    explicit QMultiDeleteTV(QWidget* parent = nullptr);
    QPushButton* OkButton() const { return m_btnMultiDealOk; }
    QPushButton* CancelButton() const { return m_btnMultiDealCancel; }

signals:
    void SetDeleteAllFinished();

public slots:
    void OnBtnClickedOk();
    void OnBtnClickedCancel();

private:
    QPushButton* m_btnMultiDealOk;
    QPushButton* m_btnMultiDealCancel;
};

} // namespace Wyn
