#pragma once
// Skinned modal message box: title, warning picture, a message that wraps and
// stays vertically centred, and OK / Cancel / close buttons.
#include "ui/common/QBmpDialog.h"

class QHBoxLayout;
class QLabel;
class QPushButton;

class QMessageBoxEx : public QBmpDialog {
    Q_OBJECT
public:
    explicit QMessageBoxEx(QWidget* parent = nullptr);

    // buttons: 1 OK, 2 Cancel, 3 both, other values neither. 1 after OK,
    // 0 after Cancel, the close button or Escape.
    int ShowMessage(const QString& text, int buttons);

    bool eventFilter(QObject* watched, QEvent* event) override;

    QLabel* m_labelWarningPic = nullptr;
    QLabel* m_txtMsg = nullptr;
    QLabel* m_labelTitle = nullptr;
    QPushButton* m_btnClose = nullptr;
    QWidget* horizontalLayoutWidget = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* m_btnOk = nullptr;
    QPushButton* m_btnCancel = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void retranslateUi();
    void DrawMessage();
};
