#pragma once
// Asks for the name under which the open windows are saved as a task. Frameless
// like the console's other dialogs, it draws its title on its own title band.
#include <QString>

#include "ui/common/QBmpDialog.h"

class QLineEdit;
class QPushButton;

namespace Wyn {

class QSaveVideoTaskDlg : public QBmpDialog {
    Q_OBJECT
public:
    explicit QSaveVideoTaskDlg(QWidget* parent = nullptr);

    QString TextValue() const;
    void SetTextValue(const QString& text);

private:
    QLineEdit* m_pName = nullptr;
};

} // namespace Wyn
