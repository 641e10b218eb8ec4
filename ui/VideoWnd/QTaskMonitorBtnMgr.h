#pragma once
// Title-button bar of the task editors' preview windows: one close button.
#include "ui/common/QBtnMgr.h"

namespace Wyn {

class QTaskMonitorBtnMgr : public QBtnMgr {
    Q_OBJECT
public:
    explicit QTaskMonitorBtnMgr(QWidget* parent);
    int CreateButtons() override;
    int UpdateButtons() override { return 0; }
    int LoadButtonStyle() override { return 0; }

public slots:
    void OnBtnCloseVideo();
};

} // namespace Wyn
