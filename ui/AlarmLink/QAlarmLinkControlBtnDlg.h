#pragma once
// The bar under the link video windows: split controls with a picture tip,
// the lock of the screen division, the alarm-sound button, the pause-refresh
// box and the talk, alarm-manager and link-video buttons.
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace Wyn {

class QSliderX;

class QAlarmLinkControlBtnDlg : public QWidget {
    Q_OBJECT
public:
    explicit QAlarmLinkControlBtnDlg(QWidget* parent = nullptr);
    ~QAlarmLinkControlBtnDlg() override;

    bool IsRefreshPaused() const;
    void DisableSoundBtn();
    void SetControlsEnabled(bool on);
    void ShowSplitTip(int value);

    QSliderX* Slider() const { return m_SliderScreen; }
    QCheckBox* LockBox() const { return m_btnLockScreen; }
    QCheckBox* PauseBox() const { return m_chbLockAlarm; }
    QPushButton* SoundBtn() const { return m_btnSound; }
    QPushButton* TalkBtn() const { return m_btnTalk; }
    QPushButton* AlarmMgrBtn() const { return m_btnAlarmManager; }
    QPushButton* VideoBtn() const { return m_btnOpenVideo; }
    QPushButton* SplitOneBtn() const { return m_btnSplitOne; }
    QPushButton* SplitSixteenBtn() const { return m_btnSplitSixteen; }
    QLabel* Tip() const { return m_pTip; }

signals:
    void sgnTalkBtnClicked();
    void sgnAlarmMgrBtnClicked();
    void sgnLinkVideoBtnClicked();
    void sgnSetSplitNum(int nNum);
    void sgnLockScreenDivision(bool bLock);
    void sgnSendVolumeClosed(bool bSelf = false);

public slots:
    void OnBnClickedTalk();
    void OnBnClickedAlarmMgr();
    void OnBnClickedOpenLinkVideo();
    void OnBnClickedSplitOne();
    void OnBnClickedSplitSixteen();
    void OnSliderScreenChanged(int value);
    void OnBnClickedLockScreen();
    void OnSplitChangeNotify(int nPos);
    void OnSetLockScreenDivision(bool bLock);
    void OnUpdateTalkBtnText(QString strText, bool bEnable = true);
    void OnSetTalkBtnEnable(bool bEnable);
    void OnUpdateVideoBtnText(QString strText, bool bEnable = true);
    void OnBtnClickVolum();
    void OnOpenSound();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetSplitControlsEnabled(bool on);

    QGroupBox* m_groupBoxBkBottom = nullptr;
    QGroupBox* m_groupBoxSplitBG = nullptr;
    QGroupBox* m_groupBoxMGBK = nullptr;
    QPushButton* m_btnSplitOne = nullptr;
    QSliderX* m_SliderScreen = nullptr;
    QPushButton* m_btnSplitSixteen = nullptr;
    QCheckBox* m_btnLockScreen = nullptr;
    QPushButton* m_btnSound = nullptr;
    QCheckBox* m_chbLockAlarm = nullptr;
    QPushButton* m_btnTalk = nullptr;
    QPushButton* m_btnAlarmManager = nullptr;
    QPushButton* m_btnOpenVideo = nullptr;
    QLabel* m_pTip = nullptr;
};

} // namespace Wyn
