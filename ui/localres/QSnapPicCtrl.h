#pragma once
// The snapshot dialog: the picture with its device, channel, date, time,
// operator and size; reason and remark; Save, Cancel and Upload.
#include <QPixmap>
#include <QSet>
#include <QString>

#include "components/recordaccess/SnapPicInfo.h"
#include "ui/common/QBmpDialog.h"
#include "ui/localres/CapPicInfo.h"
#include "ui/localres/QUploadPicDlg.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace Wyn {

struct ClientInfo;
class QSmartWndVideo;

class QSnapPicCtrl : public QBmpDialog {
    Q_OBJECT
public:
    explicit QSnapPicCtrl(QWidget* parent = nullptr);

    // -1 for a missing record or a picture without bytes; else the form is filled.
    int SetSnapInfo(const CapPicInfo_t* picture, const ClientInfo* client, const SnapPicInfo* info);
    void SetUploadBtnVisible(bool on);
    void SetDirectUploadTypes(const QList<int>& types);

    bool UploadFlag() const { return m_bUpload; }
    void SetUploadFlag(bool on) { m_bUpload = on; }
    int UploadMode() const { return m_nUploadMode; }
    const UploadEventInfo& EventInfo() const { return m_eventInfo; }
    QString Reason() const;
    QString Remark() const;
    const CapPicInfo_t& Picture() const { return m_picture; }
    const SnapPicInfo& SnapInfo() const { return m_info; }
    const QPixmap& Shown() const { return m_pixmap; }

    static QString RemarkHint();

signals:
    void sgnSavePicInfo(CapPicInfo_t* pPicInfo, QString reson, QString remark);

public slots:
    void OnbtnClickedSave();
    void OnbtnClickedCancle();
    void OnbtnClickedUpload();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitTexts();
    void ShowSnapInfo();
    void Reset();

    QLabel* labelvideodownload = nullptr;
    QPushButton* m_btnClose = nullptr;
    QSmartWndVideo* m_pPicDisplay = nullptr;
    QLabel* m_editDevName = nullptr;
    QLabel* m_editChnName = nullptr;
    QLabel* m_editCaptureDate = nullptr;
    QLabel* m_editCaptureTime = nullptr;
    QLabel* m_editPictureSize = nullptr;
    QComboBox* m_comboReason = nullptr;
    QLabel* m_editOperatorName = nullptr;
    QTextEdit* m_editCaptureRemark = nullptr;
    QPushButton* m_btnUp = nullptr;
    QPushButton* m_btnSave = nullptr;
    QPushButton* m_btnCancel = nullptr;

    CapPicInfo_t m_picture;
    SnapPicInfo m_info;
    QPixmap m_pixmap;
    bool m_bEditing = false;
    UploadEventInfo m_eventInfo;
    bool m_bUpload = false;
    int m_nUploadMode = 0;
    QSet<int> m_directTypes;
};

} // namespace Wyn
