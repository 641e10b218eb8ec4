#pragma once
// The event form of an upload: source, type, address and description.
#include <QString>

#include "ui/common/QBmpDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace Wyn {

struct UploadEventInfo {
    QString strEventSource, strAddress, strDescription, strEventType, strTime, strFileName;
};

class QUploadPicDlg : public QBmpDialog {
    Q_OBJECT
public:
    explicit QUploadPicDlg(QWidget* parent = nullptr);
    int SetPicInfo(const QString& time, const QString& fileName);
    int GetEventInfo(UploadEventInfo* out) const;

    QComboBox* EventTypes() const { return m_comboxEventType; }
    QComboBox* EventSources() const { return m_comeventSourType; }
    QLineEdit* Address() const { return pEditAddress; }
    QTextEdit* Description() const { return ptextEdit; }
    QLabel* FileName() const { return m_editFileName; }

public slots:
    void OnbtnClickedOK();
    void OnbtnClickedCancle();

private:
    QPushButton* m_btnClose = nullptr;
    QLabel* m_editFileName = nullptr;
    QLabel* m_editCaptureTime = nullptr;
    QComboBox* m_comeventSourType = nullptr;
    QComboBox* m_comboxEventType = nullptr;
    QLineEdit* pEditAddress = nullptr;
    QTextEdit* ptextEdit = nullptr;
    QPushButton* m_btnOk = nullptr;
    QPushButton* m_btnCancel = nullptr;
    UploadEventInfo m_info;
};

} // namespace Wyn
