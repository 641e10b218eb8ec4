#pragma once
// Pop-up under the "Launch time" header: one time template for every scheme.
#include <QWidget>
#include <map>

#include "components/AlarmAnalyse/IAlarmAnalyseComponent.h"

class QComboBox;
class QPushButton;

namespace Wyn {

// Time templates by id; the records belong to the scheme list.
typedef std::map<int32_t, Pavo::TimeTemplateInfo*> TimeTemplatePtrMap;

class QAlarmMultiSetAlarmTemDlg : public QWidget {
    Q_OBJECT
public:
    explicit QAlarmMultiSetAlarmTemDlg(QWidget* parent);

    void SetTimeTemplates(TimeTemplatePtrMap templates);
    void ResetSelection();
    // 0 for the blank entry.
    int GetSelectedTemplateId() const;

    QWidget* widgetStreamTpye = nullptr;
    QComboBox* comboBox = nullptr;
    QPushButton* m_btnMultiDealOk = nullptr;
    QPushButton* m_btnMultiDealCancel = nullptr;

signals:
    void SetAlarmTempFinished();

private slots:
    void OnBtnClickedOk();
    void OnBtnClickedCancel();

private:
    TimeTemplatePtrMap m_templates;
};

} // namespace Wyn
