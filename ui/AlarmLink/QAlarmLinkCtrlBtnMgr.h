#pragma once
// The title buttons over a window of the link video grid: lock, talk and
// audio boxes and the share-video button.
#include "ui/common/QBtnMgr.h"

namespace Wyn {

class QAlarmLinkCtrlBtnMgr : public QBtnMgr {
    Q_OBJECT
public:
    enum { BTN_LOCK = 0, BTN_TALK, BTN_VOICE, BTN_ALARMSEND };

    explicit QAlarmLinkCtrlBtnMgr(QWidget* parent = nullptr);
    // Once: the three boxes and the button, each 20 x 18.
    int CreateButtons() override;
    // The boxes as the record of the window under the mouse has them; -1
    // above 64 or without buttons. The audio follows that window.
    int UpdateButtons() override;
    int LoadButtonStyle() override { return 0; }
    // -1 without buttons, else 0.
    int SetTalkBtnsEnable(bool on);
    int SetTalkBtnsDisable(bool off);

signals:
    void sgnAlarmSendChannelID(QString cameraId, int streamType, int videoState);

public slots:
    void OnBtnLock();
    void OnBtnTalk();
    void OnBtnVoice();
    void OnBtnSendAlarm();
};

} // namespace Wyn
