#pragma once
// The widgets of the local settings page: a column of page buttons beside a
// stack of seven pages, and the save and restore buttons below.
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QWidget;

namespace Wyn {

class QSliderXUnderLine;

struct LocalConfigCtrlForm {
    void setupUi(QWidget* page);

    QWidget *wgtLeftAndRight, *wgtLeft, *wgtRight, *wgtHorzSpacer, *wgtActionBtn;
    QRadioButton *btnSetBasic, *btnSetVideo, *btnSetPlayback, *btnSetCapture, *btnSetRecord, *btnSetVersion,
        *btnSetUntitled;
    QStackedWidget* stkwgtSetPgs;
    QWidget *pgBasic, *pgVideo, *pgPlayback, *pgCapture, *pgRecord, *pgVersion, *pgUntitled;
    QPushButton *saveBtn, *resumeBtn;

    // Basic
    QLabel *splitLabel, *split1Label, *split36Label, *label;
    QSliderXUnderLine* splitSlider;
    QWidget* widget_s2;
    QLabel *alarmNumLabel, *alarmRangeLabel;
    QLineEdit* alarmEdit;
    QWidget* wgtTimeset;
    QLabel* lblTimeSet;
    QComboBox* cmbTimeSet;
    QWidget* wgtNKBSet;
    QCheckBox* NKBEnableChkBox;
    QLabel *lblNKBComSet, *NKBComLabel;
    QComboBox* cmbNKBCom;
    QWidget* wgtAlarmFloat;
    QCheckBox *alarmFloatChkBox, *timeChkBox, *ptzBtnShowCheckbox, *chkboxShowDepWithoutDev;
    QWidget* autoLoginWidget;
    QCheckBox* autologinChkBox;
    QWidget* wgtShowTaskLf;
    QCheckBox *showTaskLfChkBox, *adjustTalkChkBox;
    QWidget* wgtStartTaskChk;
    QCheckBox* startTaskChkBox;
    QWidget* autoRunWidget;
    QCheckBox *autoRunChkBox, *chkboxStateOfflineSound;
    QWidget* wgtStateAlarm;
    QLabel* label_3;
    QLineEdit* stateOffTimesEdit;

    // Video
    QLabel *connTypeLabel, *streamLabel, *playmodelabel, *videoCushionLabel, *videoLabel, *label_6;
    QComboBox *connTypeComboBox, *streamComboBox, *playmodeComboBox, *m_cbStartupType;
    QRadioButton *unitcastRdoBtn, *multicastRdoBtn, *defStreamRdoBtn, *adaptRdoBtn;
    QLineEdit* videoCushionEdit;
    QCheckBox *chkboxDblk2ChangeStream, *errorInfoChkBox, *streamInfoChkBox;

    // Playback
    QCheckBox *playbackChkBox, *playBackPreView, *enableLargePicAdjustment;
    QLabel *openPlaybackLable, *playbackRangeLable;
    QLineEdit* playbackTimeEdit;

    // Capture
    QCheckBox* silencePicChkBox;
    QLabel *picFormatLabel, *picNumLabel, *picNumRgLabel, *picTmLabel, *picTmRgLabel, *picPathLabel;
    QComboBox* picFormatComboBox;
    QLineEdit *picNumEdit, *picTmEdit, *picPathEdit;
    QPushButton* picPathBtn;
    QWidget* wgtFtpInfo;
    QLabel *pftpLabel, *pUseName, *pwodLabel;
    QLineEdit *pEditftp, *pEidtftpUsename, *pEditftpPassword;

    // Record
    QLabel *maxRecTmLabel, *maxRecTmRgLabel, *maxRecSizeLabel, *maxRecSizeRgLabel, *recPathLabel;
    QLineEdit *maxRecTmEdit, *maxRecSizeEdit, *recPathEdit;
    QPushButton* recPathBtn;
    QWidget* wgtCardTm;
    QLabel *cardTmlabel, *cardTmRgLabel;
    QLineEdit* cardTmEdit;

    // Untitled (SMS)
    QPushButton *btnStrech, *btnReduce;
    QGroupBox* SMSGroBox;
    QLabel *SMSCofLabel, *label_2, *SMSComNoLabel, *SMSComCofLabel;
    QLineEdit *SMSSNCofEdit, *SMSComNoEdit, *SMSComCofEdit;
};

} // namespace Wyn
