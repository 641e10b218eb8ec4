// The settings module's loading, saving and announcing, its getters by key
// and its duties towards the hub.
#include <QCheckBox>
#include <QCoreApplication>

#include "ui/common/QCommonMessage.h"
#include "ui/localconfig/CConfigParser.h"
#include "ui/localconfig/LocalConfigCtrlForm.h"
#include "ui/localconfig/QLocalConfigCtrl.h"

namespace Wyn {

int QLocalConfigCtrl::GetIntConfigInfo(int nKey)
{
    return m_parser ? m_parser->GetIntConfigInfo(nKey) : -1;
}

QString QLocalConfigCtrl::GetStrConfigInfo(int nKey)
{
    return m_parser ? m_parser->GetStrConfigInfo(nKey) : QString();
}

QMetaObject::Connection QLocalConfigCtrl::ConnectSetInitInfo(QObject* receiver, std::function<void(int)> slot,
                                                             Qt::ConnectionType type)
{
    return connect(this, &QLocalConfigCtrl::sgnSetInitInfo, receiver, std::move(slot), type);
}

QMetaObject::Connection QLocalConfigCtrl::ConnectConfigChange(QObject* receiver, std::function<void(int)> slot,
                                                              Qt::ConnectionType type)
{
    return connect(this, &QLocalConfigCtrl::sgnConfigChange, receiver, std::move(slot), type);
}

void QLocalConfigCtrl::FetchSettings(bool setAutoLogin)
{
    if (!m_parser)
        return;
    if (setAutoLogin)
        m_parser->SetAutoLogin(true);
    m_base = m_parser->GetBaseSettingInfo();
    m_alarm = m_parser->GetAlarmInfo();
    m_wnd = m_parser->GetWndShowInfo();
    m_pic = m_parser->GetPicAccessInfo();
    m_record = m_parser->GetRecordConfig();
    m_talk = m_parser->GetTalkConfInfo();
    m_show = m_parser->GetShowSetting();
    ui->autologinChkBox->setChecked(m_show.AutoLoginBtn);
    ui->widget_s2->setVisible(m_show.AlarmFtWndBtn);
    ui->wgtAlarmFloat->setVisible(m_show.AlarmFtWndBtn);
    ui->wgtCardTm->setVisible(m_show.ShowVideoLinkTime);
    if (!m_show.AlarmFtWndBtn) {
        m_alarm.ShowAlarmFloatWnd = false;
        m_parser->SetAlarmInfo(m_alarm);
    }
    m_sms = m_parser->GetSMSConfig();
    m_task = m_parser->GetTaskConfig();
    if (m_announceNetTime)
        emit sgnBeChangeNetTime(m_base.NetTimeAdjust);
}

void QLocalConfigCtrl::StoreSettings()
{
    if (!m_parser)
        return;
    m_parser->SetBaseSettingInfo(m_base);
    m_parser->SetAlarmInfo(m_alarm);
    m_parser->SetWndShowInfo(m_wnd);
    m_parser->SetPicAccessInfo(m_pic);
    m_parser->SetRecordConfig(m_record);
    m_parser->SetTalkConfInfo(m_talk);
    m_parser->SetSMSConfig(m_sms);
    m_parser->SetTaskConfig(m_task);
    m_parser->SetAutoLogin(m_show.AutoLoginBtn);
}

int QLocalConfigCtrl::LoadConfigFile(const QString& path)
{
    if (!m_parser || path.isEmpty())
        return -1;
    const int result = m_parser->Load(path);
    if (result == -1)
        return -1;
    FetchSettings(false);
    ExchangeSettings(false, false);
    for (int key = CFG_KEY_FIRST; key <= CFG_KEY_LAST; ++key) {
        emit sgnSetInitInfo(key);
        if (m_parser->IsChanged(key))
            emit sgnConfigChange(key);
    }
    m_configPath = path;
    return result;
}

void QLocalConfigCtrl::OnSaveBtnClicked()
{
    if (QCommon::ShowMessageBox(this, QCoreApplication::translate("QObject", "Are you sure to save!"),
                                QCommon::MsgOkCancel) != QCommon::AnswerOk) {
        m_announceNetTime = false;
        FetchSettings(false);
        ExchangeSettings(false, false);
        return;
    }
    if (!m_parser)
        return;
    m_announceNetTime = true;
    ExchangeSettings(true, false);
    StoreSettings();
    for (int key = CFG_SPLIT_NUM + 1; key <= CFG_KEY_LAST; ++key) {
        if (m_parser->IsChanged(key))
            emit sgnConfigChange(key);
    }
    m_parser->Save();
    emit sgnGetAlarmSuspendInfo(m_alarm.ShowAlarmFloatWnd);
}

void QLocalConfigCtrl::OnResumeClicked()
{
    m_announceNetTime = true;
    FetchSettings(true);
    ExchangeSettings(false, true);
}

void QLocalConfigCtrl::setLocalAutoLogin(bool bAutoLogin)
{
    if (!m_parser)
        return;
    m_parser->SetIntConfigInfo(CFG_AUTO_LOGIN, bAutoLogin ? 1 : 0);
    m_parser->Save();
}

void QLocalConfigCtrl::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    LoadConfigFile(m_configPath);
}

int QLocalConfigCtrl::OnCmsDisconnected()
{
    SetPageEnabled(false);
    return 0;
}

int QLocalConfigCtrl::OnLoginComplete()
{
    SetPageEnabled(true);
    return 0;
}

} // namespace Wyn
