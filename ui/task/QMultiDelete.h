#pragma once
// Batch panel of the task editor's operation column: removes every row.
#include "QMultiPanel.h"

namespace Wyn {

class QMultiDelete : public QMultiPanel {
    Q_OBJECT
public:
    explicit QMultiDelete(QWidget* parent);

signals:
    void SetDeleteAllFinished();

public slots:
    void OnBtnClickedOk();
    void OnBtnClickedCancel();
};

} // namespace Wyn
