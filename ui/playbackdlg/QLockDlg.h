#pragma once
// The record lock dialog: shows a record's begin and end, where it lies and
// the logged-in user, and asks for the reason of the lock. It checks the
// reason and closes accepted; the opener reads the reason and sends the lock.
#include <QString>

#include "components/Login/IClientInitComponent.h"
#include "ui/common/QBmpDialog.h"

class QLabel;
class QLineEdit;
class QNoDstDateTime;
class QPlainTextEdit;
class QPushButton;

namespace Wyn {

class QLockDlg : public QBmpDialog {
    Q_OBJECT
public:
    explicit QLockDlg(QWidget* parent = nullptr);
    ~QLockDlg() override;

    // -1 for null; reads the logged-in user's record.
    int SetClientInitComponent(IClientInitComponent* component);
    // source 2 device, 3 centre; 0.
    int SetRecordInfo(const QNoDstDateTime& begin, const QNoDstDateTime& end, int source);
    // The reason exactly as typed.
    QString GetLockReason() const;

    // form
    QLabel* label = nullptr;
    QPushButton* m_btnClose = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* label_4 = nullptr;
    QLabel* label_5 = nullptr;
    QLabel* label_6 = nullptr;
    QLineEdit* m_lEditBegin = nullptr;
    QLineEdit* m_lEditEnd = nullptr;
    QLineEdit* m_lEditType = nullptr;
    QLineEdit* m_lEditUserName = nullptr;
    QPlainTextEdit* m_TextEditReason = nullptr;
    QPushButton* m_btnLock = nullptr;
    QPushButton* m_btnCancel = nullptr;

protected slots:
    void OnbtnClickedLock();
    void OnbtnClickedCancle();

private:
    void setupUi();
    void retranslateUi();

    IClientInitComponent* m_pClientInit = nullptr;
    ClientInfo m_clientInfo;
};

} // namespace Wyn
