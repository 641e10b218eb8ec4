#pragma once
// The talk module's control bar: speaker switch and volume, microphone switch
// and level (both on the computer's mixer), and the talk or broadcast button.
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QSlider;

namespace Wyn {

class QTalkMonitorBar : public QWidget {
    Q_OBJECT
public:
    explicit QTalkMonitorBar(QWidget* parent = nullptr);

    void RefreshFromMixer();
    void SetBarEnabled(bool on);
    int ShowBroadcastButton();
    int ShowTalkButton();
    int SetBroadcastChecked(bool on);
    int SetTalkChecked(bool on);

    QGroupBox* m_pGroupBoxBar = nullptr;
    QGroupBox* m_pGroupMIC = nullptr;
    QGroupBox* m_pGroupSound = nullptr;
    QCheckBox* m_pMicBtn = nullptr;
    QCheckBox* m_pSoundBtn = nullptr;
    QSlider* m_pMicSlider = nullptr;
    QSlider* m_pSoundSlider = nullptr;
    QCheckBox* m_pSoundTalkBtn = nullptr;
    QCheckBox* m_pBCBtn = nullptr;

signals:
    void sgnBnClickedCheckStartTalk();
    void sgnBnClickedCheckStartBroadcast();

public slots:
    void OnBnClickedOpenMic();
    void OnBnClickedOpenAudio();
    void OnCaptureSldVolume(int value);
    void OnCaptureSldMic(int value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowModeButton(QCheckBox* shown, QCheckBox* hidden);
    void Switch(QCheckBox* button, QSlider* slider, int* saved);

    int m_nSavedSound = -1; // -1: not saved yet
    int m_nSavedMic = -1;
};

} // namespace Wyn
