#pragma once
// The picture preview: one picture large, a strip of the page's other
// pictures, previous and next that wrap, two zoom steps, and for catalogued
// pictures the row's device, channel, time, size, reason and remark, where
// reason and remark can be saved back.
#include "components/picaccess/PicRecords.h"
#include "ui/common/QBmpDialog.h"
#include "ui/localres/ResFileItem.h"

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

namespace Wyn {

class IPicAccessComponent;
class QNotifyDlg;
class QResBaseViewWidget;
class QResViewWidget;

class QPicPreviewCtrl : public QBmpDialog {
    Q_OBJECT
public:
    explicit QPicPreviewCtrl(QWidget* parent = nullptr);
    ~QPicPreviewCtrl() override;

    int SetPicAccess(IPicAccessComponent* pictures, int = 0, int = 0, int = 0);
    void SetDefaultThumbPath(QString) {}
    int SetPicList(int position, const ResFileItem_Info_t* item, ResFile_List list, bool fromFile);

    int Position() const { return m_nPos; }
    int ZoomStep() const { return m_nZoom; }
    QSize AreaSize() const { return QSize(m_nWidth, m_nHeight); }
    QResBaseViewWidget* LargePicture() const { return m_pLarge; }
    QResViewWidget* Strip() const { return m_pStrip; }
    QNotifyDlg* Notice() const { return m_pNotify; }
    QWidget* InfoPanel() const { return m_wgtPicInfo; }
    QLineEdit* DevField() const { return m_editDevTitle; }
    QLineEdit* ChnlField() const { return m_editChnlTitle; }
    QLineEdit* TimeField() const { return m_editCatchTime; }
    QLineEdit* RatioField() const { return m_editRatio; }
    QComboBox* ReasonBox() const { return m_reasonComboBox; }
    QPlainTextEdit* RemarkEdit() const { return m_editRemark; }
    QPushButton* SaveButton() const { return m_btnSaveInfo; }
    QGroupBox* PrintGroup() const { return m_groupBoxPrintPic; }

public slots:
    void sltBtnClickPre();
    void sltBtnClickNext();
    void sltBtnClickZoomIn();
    void sltBtnClickZoomOut();
    void sltBtnClickPrint() {}
    void sltBtnClickSaveAs() {}
    void sltBtnClickSaveInfo();
    void sltSelWidgetChange(int index, int x, int y, const Wyn::ResFileItem_Info_t* record);
    void OnBtnClickedClose();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setupUi();
    int ShowItem(const ResFileItem_Info_t& item);
    void ApplyAreaSize(bool fromScroll);
    void Mark(int index, bool on);
    void ShowElided(QLineEdit* field, const QString& text);
    void FitInfoPanel();

    QPushButton* m_btnClose = nullptr;
    QScrollArea* m_scrollMainView = nullptr;
    QWidget* m_wgtPicInfo = nullptr;
    QHBoxLayout* m_pButtonRow = nullptr;
    QLabel* m_labelPicInfo = nullptr;
    QLineEdit* m_editDevTitle = nullptr;
    QLineEdit* m_editChnlTitle = nullptr;
    QLineEdit* m_editCatchTime = nullptr;
    QLineEdit* m_editRatio = nullptr;
    QComboBox* m_reasonComboBox = nullptr;
    QPlainTextEdit* m_editRemark = nullptr;
    QPushButton* m_btnSaveInfo = nullptr;
    QGroupBox* m_PicGroupBox = nullptr;
    QPushButton* m_btnPre = nullptr;
    QPushButton* m_btnNext = nullptr;
    QPushButton* m_btnZoomIn = nullptr;
    QPushButton* m_btnZoomOut = nullptr;
    QGroupBox* m_groupBoxPrintPic = nullptr;
    QPushButton* m_btnPrint = nullptr;
    QPushButton* m_btnSaveAs = nullptr;
    QScrollArea* m_scrollPreview = nullptr;

    QNotifyDlg* m_pNotify = nullptr;
    IPicAccessComponent* m_pPicAccess = nullptr;
    QResBaseViewWidget* m_pLarge = nullptr;
    QResViewWidget* m_pStrip = nullptr;
    int m_nWidth = -1;
    int m_nHeight = -1;
    int m_nZoom = 1;
    int m_nPos = -1;
    int m_nCount = 0;
    PicCaptureInfo m_row;
    bool m_bFromFile = false;
};

} // namespace Wyn
