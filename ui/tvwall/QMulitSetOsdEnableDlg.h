#pragma once
// Batch box of the channel table: OSD enabled or disabled for every row.
#include <QWidget>

class QComboBox;
class QPushButton;

namespace Wyn {

class QMulitSetOsdEnableDlg : public QWidget {
    Q_OBJECT
public:
    explicit QMulitSetOsdEnableDlg(QWidget* parent = nullptr);

    bool IsOsdEnable() const;
    QComboBox* TypeBox() const { return m_comType; }
    QPushButton* OkButton() const { return m_btnOk; }
    QPushButton* CancelButton() const { return m_btnCancel; }

signals:
    void sgnSetOsdEnable();

public slots:
    void OnBtnClickOk();
    void OnBtnClickCancel();

private:
    QComboBox* m_comType;
    QPushButton* m_btnOk;
    QPushButton* m_btnCancel;
};

} // namespace Wyn
