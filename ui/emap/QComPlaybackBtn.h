#pragma once
// The map playback pop-up's title buttons over the window under the mouse:
// sound and snapshot. It only reports the button; the pop-up acts.
#include "ui/common/QBtnMgr.h"

namespace Wyn {

class QComPlaybackBtn : public QBtnMgr {
    Q_OBJECT
public:
    enum { BTN_VOICE = 0, BTN_PIC };
    explicit QComPlaybackBtn(QWidget* parent = nullptr);
    int CreateButtons() override;
    // The sound box as the window under the mouse has it; -1 over no window
    // or without buttons.
    int UpdateButtons() override;
    int LoadButtonStyle() override { return 0; }

signals:
    void SgnClickedPlayWndBtn(int);

private slots:
    void OnBtnClickedAudio();
    void OnBtnClickedPic();
};

} // namespace Wyn
