#pragma once
// The strip of playback controls under a play window. It keeps no play
// state: the owner pushes the focused window's record in with
// UpdateByWndInfo and performs what the bar's signals ask for.
#include <QMetaObject>
#include <QWidget>

#include "ui/common/QLocalIniValue.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSlider;

namespace Wyn {

class BaseWndInfo;
class QPopupSplitDlg;

// The bar's form: its children, reachable by the owner through GetUi.
struct Ui_QPlayBackCtrlBar {
    QHBoxLayout* horizontalLayout = nullptr;
    QWidget* widget = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QGroupBox* groupBox2 = nullptr;
    QPushButton* btnDownload = nullptr;
    QPushButton* btnDownloadMgr = nullptr;
    QWidget* groupBox1 = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QCheckBox* syncButton = nullptr;
    QPushButton* oneBackButton = nullptr;
    QCheckBox* playButton = nullptr;
    QCheckBox* backButton = nullptr;
    QPushButton* stopButton = nullptr;
    QPushButton* oneAheadButton = nullptr;
    QPushButton* loopButton = nullptr;
    QHBoxLayout* horizontalLayout_5 = nullptr;
    QLabel* speedLabel = nullptr;
    QSlider* speedSlider = nullptr;
    QHBoxLayout* horizontalLayout_6 = nullptr;
    QCheckBox* silenceButton = nullptr;
    QSlider* volumeSlider = nullptr;
    QGroupBox* groupBox3 = nullptr;
    QComboBox* scaleCombo = nullptr;
    QPushButton* fullScreenButton = nullptr;
    QPushButton* m_btnScrenCut = nullptr;

    void setupUi(QWidget* bar);
};

class QPlayBackCtrlBar : public QWidget {
    Q_OBJECT
public:
    explicit QPlayBackCtrlBar(QWidget* parent = nullptr);
    ~QPlayBackCtrlBar() override;

    // Sets every control from the record (kind 1 time playback, kind 2
    // local file); a null record disables the playback controls. -1 without
    // a parent widget (nothing changes), else 0.
    int UpdateByWndInfo(const BaseWndInfo* info, bool sync);
    void SetBackChecked(bool checked);
    // Local files: the open file's index is ready, reverse may be offered.
    void EnableBackBtn();
    void SetBackEnable(bool enable);
    void SetLocalMode(bool local);
    bool IsLoopChecked() const;
    Ui_QPlayBackCtrlBar* GetUi() const { return m_pUi; }
    QPopupSplitDlg* SplitPopup() const { return m_pSplitDlg; }

    bool eventFilter(QObject* watched, QEvent* event) override;

    // 1 to 9 for 1/16x to 16x; 5 for a speed of 0 or below.
    static int SpeedToSliderPos(int speed);
    // "1x", "%1x" or "1/%1x"; "1x" for a speed of 0 or below.
    static QString SpeedText(int speed);

signals:
    void sgnSyncBtnClicked();
    void sgnPlayBtnClicked();
    void sgnStopBtnClicked();
    void sgnSilenceBtnClicked(bool);
    void sgnOneFrameAheadBtnClicked();
    void sgnOneFrameBackBtnClicked();
    void sgnDivFourBtnClicked();
    void sgnDivThirtySixBtnClicked();
    // The speed slider's position 1 to 9, not a speed value.
    void sgnSpeedChanged(int);
    void sgnSplitChanged(int);
    // The volume slider's value 0 to 5.
    void sgnVolumeChanged(int);
    void sgnFullScreenBtnClicked();
    void sgnScaleCurSelChanged(int);
    void sgnCustomSplitClicked();
    void sgnClickRecordList();
    void sgnShowDownloadByDlg();
    void sgnBackBtnClicked();

public slots:
    void OnBnClickedSync();
    void OnBnClickedPlay();
    void OnBnClickedStop();
    void OnBnClickedSilence();
    void OnBnClickedOneFrameAhead();
    void OnBnClickedOneFrameBack();
    void OnReleasedcaptureSpeed();
    void OnReleasedcaptureVolume();
    void OnBnClickedFullScreen();
    void OnScaleCurSelChanged(int nIndex);
    void OnSpeedChanged(int nValue);
    void sltScrenCutClicked();
    void sltOnNormalSplit(int splitwnd);

private:
    void SetCtrlState(int state, int hasRecords, int volume, bool audio, int speed, bool sync, bool download,
                      bool reverse, bool reverseAllowed);
    void ShowSpeedText(int pos);
    void FitSpeedLabel();
    void FitScaleCombo();
    void ConnectVolume();
    void ConnectSpeed();

    Ui_QPlayBackCtrlBar* m_pUi = nullptr;
    QPopupSplitDlg* m_pSplitDlg = nullptr;
    bool m_bBackEnable = false;
    bool m_bLocal = false; // the sync button is hidden
    QMetaObject::Connection m_volumeLink;
    QMetaObject::Connection m_speedLink;
    QLocalIniValue m_recordType{QStringLiteral("playback"), QStringLiteral("recordtype"), QStringLiteral("2")};
};

} // namespace Wyn
