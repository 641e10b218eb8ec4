#pragma once
// The map live pop-up's title buttons: audio, snapshot, talk and local
// recording. It only reports the button; the pop-up acts on its focus window.
#include "ui/common/QBtnMgr.h"

namespace Wyn {

class QRealPlayBtnMgr : public QBtnMgr {
    Q_OBJECT
public:
    enum { BTN_VOICE = 0, BTN_PIC, BTN_TALK, BTN_RECORD };
    explicit QRealPlayBtnMgr(QWidget* parent = nullptr);
    int CreateButtons() override;
    // Audio, talk and record boxes as the window under the mouse has them;
    // -1 over no window or without buttons.
    int UpdateButtons() override;
    // The bar's style sheet again, when readable.
    int LoadButtonStyle() override;

signals:
    void SgnRealPlayBtnClicked(int nBtnFlag);

private slots:
    void OnBtnClickedAudio();
    void OnBtnClickedPic();
    void OnBtnClickedTalk();
    void OnBtnClickedRecord();
};

} // namespace Wyn
