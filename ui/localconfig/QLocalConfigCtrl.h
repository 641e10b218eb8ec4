#pragma once
// The local settings module: the page on which the operator edits "Config.xml",
// and the source that announces every setting to the hub by its key number.
#include <QWidget>
#include <memory>

#include "hub/IModuleComponent.h"
#include "ui/localconfig/ConfigRecords.h"
#include "ui/localconfig/ILocalConfig.h"

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QLineEdit;

namespace Wyn {

class CConfigParser;
class QPgVersionCtrl;
struct LocalConfigCtrlForm;

class QLocalConfigCtrl : public QWidget, public IModuleComponent, public ILocalConfig {
    Q_OBJECT
public:
    explicit QLocalConfigCtrl(QWidget* parent = nullptr);
    ~QLocalConfigCtrl() override;

    // Loads the file through the parser, refreshes the page and announces every key; -1 when nothing was loaded.
    int LoadConfigFile(const QString& path);
    int GetIntConfigInfo(int nKey) override;
    QString GetStrConfigInfo(int nKey) override;
    void FetchSettings(bool setAutoLogin);
    void StoreSettings();
    // fromPage: controls into the held copies, with validation; else the held copies (or defaults) into the controls.
    void ExchangeSettings(bool fromPage, bool defaults);

    void SetPageEnabled(bool enable);
    void SetSmsVisible(bool show);
    void SetAutoLoginVisible(bool show);
    void SetAutoRunVisible(bool show);
    void SetTimeFormatVisible(bool show);
    void SetOfflineSoundVisible(bool show);
    int SetVersionInfo(const QString& version, const QString& date);
    void ShowSplitTip(int value);

    // Split number of a slider position and back (0 and position 0 outside the table).
    static int SplitNumOfPosition(int position);
    static int PositionOfSplitNum(int splitNum);
    static QString SplitTipPicture(int position);

    // ILocalConfig
    int LoadConfig(QString path) override { return LoadConfigFile(path); }
    void HideOptionalParts() override;
    int SetAboutInfo(QString version, QString date) override { return SetVersionInfo(version, date); }
    QMetaObject::Connection ConnectSetInitInfo(QObject* receiver, std::function<void(int)> slot,
                                               Qt::ConnectionType type) override;
    QMetaObject::Connection ConnectConfigChange(QObject* receiver, std::function<void(int)> slot,
                                                Qt::ConnectionType type) override;

    // IModuleComponent
    int UnInitModule() override { return 0; }
    int OnCmsDisconnected() override;
    int OnLoginComplete() override;
    int OnGrantChange() override { return 0; }
    int OnDeviceChange(const char*, int) override { return 0; }
    int OnDevStatusChange(const char*, int, int) override { return 0; }
    int OnGroupChange(int, QString) override { return 0; }

    LocalConfigCtrlForm* Form() const { return ui.get(); }

signals:
    void sgnSetInitInfo(int nKey);
    void sgnConfigChange(int nKey);
    void sgnGetAlarmSuspendInfo(bool bShowSuspendDlg);
    void sgnBeChangeNetTime(bool bChangeNetTime);

public slots:
    void OnSaveBtnClicked();
    void OnResumeClicked();
    void OnPicPathClicked();
    void OnRecPathClicked();
    void OnDefStreamClicked();
    void OnAdaptStreamClicked();
    void OnPlaybackClicked();
    void OnBtnHideMClicked();
    void OnClickCheckAutoLogin();
    void setLocalAutoLogin(bool bAutoLogin);
    void OnCurrentIndexChangedPlayModeType(int nIndex);
    void OnUnitCastClicked();
    void OnMultiCastClicked();
    void OnPlayBackPreViewClicked(int state);
    void OnOpenStateSoundClicked();
    void OnNKBChClicked();
    void sltSetPageChanged(QAbstractButton* pClickedBtnSet);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void InitPage();
    void MakeConnections();
    void ChooseFolder(QLineEdit* edit, QString* held);
    // A number field read under its rule; the message and the held value back when it fails.
    int ReadNumber(QLineEdit* edit, int held, bool ok(int), const QString& message);
    QString ShownFolder(const QString& folder, const char* defaultName) const;
    bool FilterSlider(QEvent* event);

    std::unique_ptr<LocalConfigCtrlForm> ui;
    CConfigParser* m_parser = nullptr;
    QLabel* m_splitTip;
    BaseSettingInfo m_base;
    AlarmInfo m_alarm;
    WndShowInfo m_wnd;
    PicAccessInfo m_pic;
    RecordConfig m_record;
    TalkConfInfo m_talk;
    SMSConfig m_sms;
    TaskConfig m_task;
    ShowSetting m_show;
    bool m_announceNetTime = false;
    bool m_smsOffered = false;
    QString m_configPath;
    QButtonGroup* m_castGroup;
    QButtonGroup* m_streamGroup;
    QButtonGroup* m_pageGroup = nullptr;
    QPgVersionCtrl* m_version = nullptr;
};

} // namespace Wyn
