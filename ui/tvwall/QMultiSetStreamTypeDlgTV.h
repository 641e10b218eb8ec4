#pragma once
// Batch panel of the channel table's stream type column: one type for every row.
#include <QWidget>

class QComboBox;
class QPushButton;

class QMultiSetStreamTypeDlgTV : public QWidget {
    Q_OBJECT
public:
    explicit QMultiSetStreamTypeDlgTV(QWidget* parent = nullptr);

    int GetStreamType() const;
    void GetStreamText(QString* out) const;
    void ResetChoice();
    QComboBox* Box() const { return m_comboBox; }
    QPushButton* OkButton() const { return m_btnMultiDealOk; }
    QPushButton* CancelButton() const { return m_btnMultiDealCancel; }

signals:
    void SetSteamTypeFinished();

public slots:
    void OnBtnClickedOk();
    void OnBtnClickedCancel();

private:
    QComboBox* m_comboBox;
    QPushButton* m_btnMultiDealOk;
    QPushButton* m_btnMultiDealCancel;
};
