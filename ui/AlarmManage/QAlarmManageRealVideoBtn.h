#pragma once
// The title buttons over the alarm detail window's live cell: close and audio.
#include "ui/common/QBtnMgr.h"

namespace Wyn {

class QAlarmManageRealVideoBtn : public QBtnMgr {
    Q_OBJECT
public:
    enum { BTN_CLOSE = 0, BTN_VOICE };
    explicit QAlarmManageRealVideoBtn(QWidget* parent = nullptr);
    int CreateButtons() override;
    // The audio box as the cell under the mouse has it; -1 above 64 or
    // with fewer than two buttons.
    int UpdateButtons() override;
    int LoadButtonStyle() override { return 0; }

public slots:
    void OnBtnCloseVideo();
    void OnBtnVoice();
};

} // namespace Wyn
