#pragma once
// Asks the name and description under which the open windows are saved as a task.
#include <QDialog>

class QLineEdit;

namespace Wyn {

class QSaveVideoTaskDlg : public QDialog {
    Q_OBJECT
public:
    explicit QSaveVideoTaskDlg(QWidget* parent = nullptr);
    QString TaskName() const;
    QString Description() const;
    QLineEdit* NameEdit() const { return m_pName; }
    QLineEdit* DescriptionEdit() const { return m_pDesp; }

private:
    QLineEdit* m_pName;
    QLineEdit* m_pDesp;
};

} // namespace Wyn
