#pragma once
// Asks to which window of the task the selected channels move.
#include "ui/common/QBmpDialog.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace Wyn {

class QMoveItemToOtherWnd : public QBmpDialog {
    Q_OBJECT
public:
    explicit QMoveItemToOtherWnd(QWidget* parent);
    QComboBox* Combo() const { return CmbChooseWnd; }

signals:
    void sgnSendChangeWnd(int widNum);

public slots:
    void OnSetComboNum(int count, int current);
    void OnOkBtn();

private:
    QLabel* m_strTitle = nullptr;
    QLabel* labelChooseWnd = nullptr;
    QComboBox* CmbChooseWnd = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;
};

} // namespace Wyn
