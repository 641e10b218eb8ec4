#pragma once
// Dialog that steers the camera's own on-screen menu.
#include <string>

#include "ui/common/QBmpDialog.h"

class QLabel;
class QPushButton;
class QWidget;

namespace Wyn {

class IPtzComponent;
class QPtzCtrl;

class QPtzMenuDlg : public QBmpDialog {
    Q_OBJECT
public:
    explicit QPtzMenuDlg(QPtzCtrl* panel);

    void HandlePtzCommand(int code, int step, int param);
    bool IsMenuOpen() const { return m_bMenuOpen; }

    QPushButton* m_btnPtzMenuUp = nullptr;
    QPushButton* m_btnPtzMenuDown = nullptr;
    QPushButton* m_btnPtzMenuLeft = nullptr;
    QPushButton* m_btnPtzMenuRight = nullptr;
    QPushButton* m_btnPtzMenuEnter = nullptr;
    QPushButton* m_btnPtzMenuOpen = nullptr;
    QPushButton* m_btnPtzMenuCanCle = nullptr;
    QPushButton* m_btnClose = nullptr;
    QLabel* label = nullptr;
    QWidget* m_controlBack = nullptr;

public slots:
    void OnBnClickedBtnPtzmenuUp();
    void OnBnClickedBtnPtzmenuDown();
    void OnBnClickedBtnPtzmenuLeft();
    void OnBnClickedBtnPtzmenuRight();
    void OnBnClickedBtnPtzmenuEnter();
    void OnBnClickedBtnPtzmenuOpen();
    void OnBnClickedBtnCancel();
    void OnBnClickedBtnClose();

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void retranslateUi();
    void FitMenuButtons();
    // The panel's component and camera; false when a step cannot be sent.
    bool Target(IPtzComponent** ptz, std::string* camera) const;
    void Move(int direction, const char* logText);
    void CloseMenu();

    QPtzCtrl* m_pPanel;
    bool m_bMenuOpen = false;
};

} // namespace Wyn
