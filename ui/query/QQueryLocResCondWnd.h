#pragma once
// Local-resource conditions: pictures and/or local recordings, and for
// pictures a capture reason or a remark text.
#include "ui/query/QQueryCondBaseWnd.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStackedWidget;

namespace Wyn {

class QQueryLocResCondWnd : public QQueryCondBaseWnd {
    Q_OBJECT
public:
    explicit QQueryLocResCondWnd(QWidget* parent = nullptr);

    // -1 refused (the operator was told why; the search type is then 3).
    int GetQueryCondition(QueryCondBase* cond) override;
    void SetConditionsEnabled(bool enabled);

    QCheckBox* m_checkPic = nullptr;
    QCheckBox* m_checkRecord = nullptr;
    QLabel* m_labelAdv = nullptr;
    QCheckBox* m_btnAdv = nullptr;
    QWidget* wgtAdv = nullptr;
    QRadioButton* m_radioCapReason = nullptr;
    QRadioButton* m_radioRemark = nullptr;
    QStackedWidget* adanceStackedWidget = nullptr;
    QComboBox* reasonComboBox = nullptr;
    QLabel* m_labelKeyName = nullptr;
    QLineEdit* m_editKeyName = nullptr;

signals:
    void SgnResizeParentWnd();

public slots:
    void OnClickedCheckPicture();
    void OnClickedCheckRecord();
    void OnClickedBtnAdvance();
    void OnClickedRadioCapReason();
    void OnClickedRadioRemark();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitRadios();

    QBoxLayout* m_radioRow = nullptr;
    bool m_bPicture = true;
    bool m_bRecord = true;
    bool m_bReasonMode = true;
    bool m_bAdvShown = false;
};

} // namespace Wyn
