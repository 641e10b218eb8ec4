#pragma once
// Alarm conditions: the alarm type (from the alarm-type table of the
// console's language) and the processing state.
#include "ui/query/QQueryCondBaseWnd.h"

class QLabel;

namespace Wyn {

class QZVComboBox;

class qqueryalarmcondwnd : public QQueryCondBaseWnd {
    Q_OBJECT
public:
    explicit qqueryalarmcondwnd(QWidget* parent = nullptr);

    int GetQueryCondition(QueryCondBase* cond) override;
    QZVComboBox* AlarmTypeBox() const { return m_comAlarmType; }
    QZVComboBox* DealWithBox() const { return m_comDealWith; }
    // Alarm types that the box never lists.
    static bool IsSkippedType(int type);

public slots:
    void OnAlarmTypeCmbxIndexChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_labelType = nullptr;
    QZVComboBox* m_comAlarmType = nullptr;
    QLabel* m_labelDeal = nullptr;
    QZVComboBox* m_comDealWith = nullptr;
};

} // namespace Wyn
