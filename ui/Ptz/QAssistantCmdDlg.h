#pragma once
// Dialog that opens or closes an assistant point of the camera by number.
#include "ui/common/QBmpDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace Wyn {

class QPtzCtrl;

class QAssistantCmdDlg : public QBmpDialog {
    Q_OBJECT
public:
    explicit QAssistantCmdDlg(QPtzCtrl* panel);

    bool IsPointOpen() const { return m_bPointOpen; }

    QLabel* label_2 = nullptr;
    QPushButton* m_btnClose = nullptr;
    QLabel* m_label = nullptr;
    QLineEdit* m_leAssisCmd = nullptr;
    QPushButton* m_btnOpenAssPoint = nullptr;
    QPushButton* m_btnCancle = nullptr;

public slots:
    void OnBnClickedOpenAssisPoint();
    void OnBnClickedCancel();
    void OnBnClickedClose();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void retranslateUi();

    QPtzCtrl* m_pPanel;
    bool m_bPointOpen = false;
};

} // namespace Wyn
