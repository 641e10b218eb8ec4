#pragma once
// Title-bar button bar of the talk module's video windows: one close button.
#include "ui/common/QBtnMgr.h"

namespace Wyn {

class QTalkMonitorCtrlBtnMgr : public QBtnMgr {
    Q_OBJECT
public:
    explicit QTalkMonitorCtrlBtnMgr(QWidget* parent = nullptr);
    int CreateButtons() override;
    int UpdateButtons() override { return 0; }
    int LoadButtonStyle() override { return 0; }

public slots:
    void OnBtnCloseVideo();
};

} // namespace Wyn
