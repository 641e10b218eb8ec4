#pragma once
// Modal dialog that asks the name of a new TV-wall task and refuses names
// that are empty, too long, hold forbidden characters or are taken.
#include "ui/common/QBmpDialog.h"

class QLineEdit;
class QPushButton;

namespace Wyn {

class ITVMatrixTaskComponent;

class QTaskSaveDlg : public QBmpDialog {
    Q_OBJECT
public:
    explicit QTaskSaveDlg(QWidget* parent = nullptr);

    void SetTaskComponent(ITVMatrixTaskComponent* task) { m_task = task; }
    bool CheckName();
    QString GetTaskName() const { return m_name; }
    QLineEdit* NameEdit() const { return m_lineEdit; }
    QPushButton* OkButton() const { return m_btnOk; }
    QPushButton* CancelButton() const { return m_btnCancel; }
    QPushButton* CloseButton() const { return m_btnClose; }

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void OnClickedOk();
    void OnClickedCancel();
    void OnClickedClose();

private:
    ITVMatrixTaskComponent* m_task = nullptr;
    QString m_name;
    QPushButton* m_btnClose;
    QLineEdit* m_lineEdit;
    QPushButton* m_btnOk;
    QPushButton* m_btnCancel;
};

} // namespace Wyn
