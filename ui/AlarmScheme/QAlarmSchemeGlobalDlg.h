#pragma once
// The wizard's first page: a scheme's name, description, active time sections
// with their levels, alarm sounds and display flags.
#include <QString>

#include "ui/AlarmScheme/ISchemeWizardPages.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTextEdit;
class QTimeEdit;

namespace Wyn {

class QAlarmSchemeGlobalDlg : public ISchemeGeneralPage {
    Q_OBJECT
public:
    enum { ROWS = 10 };
    explicit QAlarmSchemeGlobalDlg(QWidget* parent);
    ~QAlarmSchemeGlobalDlg() override;

    void SetListProvider(IAlarmSchemeListProvider* provider) override { m_pListProvider = provider; }
    void SetConfigProvider(IConfigAlarmSchemeProvider* provider) override { m_pConfigProvider = provider; }
    void LoadScheme(AlarmTypeSoundMap alarmTypes, Operator_Scheme_e nOperator) override;
    int CheckInput() override;
    int SaveScheme() override;
    // AlarmSchedule / AlarmAutoDisplayPicture of the settings file decides whether "Auto Show Pic" shows.
    void LoadLocalConfig(const QString& path);
    // 1 with the first faulty pair of rows (i, i: begin not before end), else 0.
    int CheckTimeSections(int& first, int& second) const;
    // The file a sound path names: ".\" or "./" are joined to the current directory.
    static QString SoundFilePath(const QString& text);
    // A readable RIFF WAVE file.
    static bool IsWaveFile(const QString& path);

    QLineEdit* m_editSchemeName = nullptr;
    QTextEdit* m_editSchemeDsc = nullptr;
    QRadioButton* m_btnNotDivide = nullptr;
    QRadioButton* m_btnDivide = nullptr;
    QTimeEdit* m_ctrlNoStartTime = nullptr;
    QTimeEdit* m_ctrlNoEndTime = nullptr;
    QComboBox* m_comboNoALevel = nullptr;
    QTimeEdit* m_timeEditBegin[ROWS] = {};
    QTimeEdit* m_timeEditEnd[ROWS] = {};
    QComboBox* m_comboBoxLevel[ROWS] = {};
    QPushButton* m_btnAdd[ROWS - 1] = {};
    QPushButton* m_btnDel[ROWS - 1] = {};
    QLabel* m_staticOther = nullptr;
    QComboBox* m_comboALevelOther = nullptr;
    QLabel* m_labelBegin = nullptr;
    QLabel* m_labelEnd = nullptr;
    QLabel* m_labelLevel = nullptr;
    QRadioButton* radioDefaultSound = nullptr;
    QRadioButton* radioSoundSet = nullptr;
    QComboBox* m_comboAlarmType = nullptr;
    QLineEdit* m_editSoundPath = nullptr;
    QPushButton* m_btnScan = nullptr;
    QLineEdit* m_LineEditSounLoopCount = nullptr;
    QCheckBox* m_cbxSoundLoop = nullptr;
    QPushButton* m_btnDefault = nullptr;
    QPushButton* m_btnPlay = nullptr;
    QCheckBox* m_cbxAutoShowPic = nullptr;
    QCheckBox* m_cbxAlarmFlash = nullptr;
    int SectionCount() const { return m_nSectionCount; }
    int Divide() const { return m_bDivide; }

private slots:
    void OnBnClickedBtnAdd();
    void OnBnClickedBtnDel();
    void OnBnClickedRadioDivide();
    void OnBnClickedRadioNotDivide();
    void OnCurrentIndexChangedAlarmType(int index);
    void OnBnClickedBtnBrowser();
    void OnBnClickedBtnDefault();
    void OnBnClickedBtnPlaySound();
    void OnTextEditedSoundPath(const QString& text);
    void OnDefaultSoundCheckChanged();
    void OnSoundCheckChanged();
    void OnLoopCheckChanged(int nCheck);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildForm();
    QWidget* BuildTimeGroup();
    QWidget* BuildAudioGroup();
    void ShowTimeSections(int bDivide, int n);
    void ShowRow(int r, bool on);
    void ShowSecondHeader(bool on);
    void PlaceOther(int row);
    void FillAlarmTypeSounds(const std::map<int32_t, AlarmTypeSound>& table);
    void SetSoundTypeOfCurrent(const QString& path);

    QGroupBox* m_groupBoxTime = nullptr;
    QGroupBox* m_groupBoxAudio = nullptr;
    QGroupBox* m_groupBoxOthers = nullptr;
    int m_bDivide = 0;
    int m_nSectionCount = 1;
    int m_nCurAlarmTypeIndex = 0;
    Operator_Scheme_e m_nOperator = OPERATOR_SCHEME_ADD;
    AlarmTypeSoundMap m_mapDefaultSound;
    IAlarmSchemeListProvider* m_pListProvider = nullptr;
    IConfigAlarmSchemeProvider* m_pConfigProvider = nullptr;
};

} // namespace Wyn
