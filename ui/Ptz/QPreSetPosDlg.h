#pragma once
// Dialog that adds a preset (number and name) or renames one.
#include "ui/common/QBmpDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace Wyn {

class QPtzCtrl;

class QPreSetPosDlg : public QBmpDialog {
    Q_OBJECT
public:
    explicit QPreSetPosDlg(QPtzCtrl* panel);

    void SetModifyState(bool bModify, int num);
    bool IsModify() const { return m_bModify; }
    int PresetNumber() const { return m_nPresetNum; }

    QLabel* m_labelTitle = nullptr;
    QPushButton* m_btnClose = nullptr;
    QLabel* label = nullptr;
    QLineEdit* orderEdit = nullptr;
    QLabel* label_2 = nullptr;
    QLineEdit* nameEdit = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

public slots:
    int OnPrepointDlgInit(int num, bool bModify);
    void OnBnClickedOk();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void retranslateUi();

    QPtzCtrl* m_pPanel;
    bool m_bModify = false;
    int m_nPresetNum = -1;
    QString m_strNum;
    QString m_strName;
};

} // namespace Wyn
