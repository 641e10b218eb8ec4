#pragma once
// A query panel's condition window: fills its conditions into a query record.
#include <QWidget>

namespace Wyn {

struct QueryCondBase;

class QQueryCondBaseWnd : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // 0 filled, -1 refused (the window has told the operator why).
    virtual int GetQueryCondition(QueryCondBase* cond) = 0;
};

} // namespace Wyn
