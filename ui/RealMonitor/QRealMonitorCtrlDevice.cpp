// Device information, device commands and the device configuration program.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include "qbx/DPrintLog.h"
#include "ui/Ptz/QPtzCtrl.h"
#include "ui/RealMonitor/LiveDeviceTexts.h"
#include "ui/RealMonitor/QAddDevInfoDlg.h"
#include "ui/RealMonitor/LiveViewPrompts.h"
#include "ui/RealMonitor/QRealMonitorCtrl.h"

#include "hub/DevConfigTool.h"

namespace Wyn {

namespace {
const char* kLog = "QRealMonitorCtrl";
QString Tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

// Program, argument list and password (for its environment) that start the
// device configuration tool; false without device.
bool SysConfigCommand(IDeviceInfoComponent* deviceInfo, const QString& deviceId, QString* program,
                      QStringList* arguments, QString* password)
{
    if (deviceId.isEmpty() || !deviceInfo)
        return false;
    DeviceInfo device;
    if (deviceInfo->GetDeviceInfo(deviceId.toUtf8().constData(), &device) != 0)
        return false;
    *program = QDir::currentPath() + QLatin1Char('/') + QString::fromLatin1(kDevConfigProgram);
    // The password travels in the program's environment, not on its command line.
    *password = QString::fromStdString(device.strPassword);
    device.strPassword.clear();
    *arguments = QStringList{LiveDeviceTexts::ConfigArgument(device)};
    return true;
}

// Hands a device command to the PTZ panel; -1 shows the failure text.
void RunDeviceCommand(LiveViewPrompts& prompts, QPtzCtrl* panel, int (QPtzCtrl::*operation)(const char*, const char*),
                      const QString& deviceId, const QString& targetId, const char* failure)
{
    if (deviceId.isEmpty() || !panel)
        return;
    const QByteArray device = deviceId.toUtf8(), target = targetId.toUtf8();
    if ((panel->*operation)(device.constData(), target.constData()) == -1)
        prompts.ShowMessage(Tr(failure));
}
} // namespace

void QRealMonitorCtrl::OnShowChnlInfo(QString cameraId)
{
    if (cameraId.isEmpty() || !m_pDeviceInfo)
        return;
    ChannelInfo channel;
    if (m_pDeviceInfo->GetChnlBaseInfo(cameraId.toUtf8().constData(), &channel) != 0)
        return;
    const std::string& extension = channel.strCmsXmlExt;
    if (extension.empty()) {
        m_prompts->ShowMessage(QCoreApplication::translate("QObject", "Get channel info failed!"));
        return;
    }
    QStringList list;
    QString error;
    if (!LiveDeviceTexts::ChannelInfoList(QString::fromStdString(extension), &list, &error)) {
        QBX_ERROR(kLog, "channel %s: extension text not readable: %s", cameraId.toUtf8().constData(),
                  error.toUtf8().constData());
        m_prompts->ShowMessage(QCoreApplication::translate("QObject", "Get channel info failed!"));
        return;
    }
    m_prompts->ShowInfoList(list, QCoreApplication::translate("QRealMonitorCtrl", "ChannelInfo"));
}

// The PTZ panel carries the device commands; its answers come back through
// OnShowDeviceInfo, OnShowDeviceStatus and OnDealWithDeviceOperResult.

void QRealMonitorCtrl::OnDeviceReboot(QString strText, QString strSN)
{
    RunDeviceCommand(*m_prompts, ptzPanel, &QPtzCtrl::DeviceReboot, strText, strSN,
                     QT_TRANSLATE_NOOP("QObject", "RestartDevice failed"));
}

void QRealMonitorCtrl::OnStartManualRecording(QString strText, QString strSN)
{
    RunDeviceCommand(*m_prompts, ptzPanel, &QPtzCtrl::StartManualRecording, strText, strSN,
                     QT_TRANSLATE_NOOP("QObject", "StartManualRecording failed"));
}

void QRealMonitorCtrl::OnStopManualRecording(QString strText, QString strSN)
{
    RunDeviceCommand(*m_prompts, ptzPanel, &QPtzCtrl::StopManualRecording, strText, strSN,
                     QT_TRANSLATE_NOOP("QObject", "StopManualRecording failed"));
}

void QRealMonitorCtrl::OnDeviceRecovery(QString strText, QString strSN)
{
    RunDeviceCommand(*m_prompts, ptzPanel, &QPtzCtrl::DeviceRecovery, strText, strSN,
                     QT_TRANSLATE_NOOP("QObject", "DeviceRecovery failed"));
}

void QRealMonitorCtrl::OnStopRecovery(QString strText, QString strSN)
{
    RunDeviceCommand(*m_prompts, ptzPanel, &QPtzCtrl::StopRecovery, strText, strSN,
                     QT_TRANSLATE_NOOP("QObject", "StopRecovery failed"));
}

void QRealMonitorCtrl::OnDeviceAlarmReset(QString strText, QString strSN)
{
    RunDeviceCommand(*m_prompts, ptzPanel, &QPtzCtrl::DeviceAlarmReset, strText, strSN,
                     QT_TRANSLATE_NOOP("QObject", "DeviceAlarmReset failed"));
}

void QRealMonitorCtrl::OnGetDeviceInfo(QString strText, QString strSN)
{
    RunDeviceCommand(*m_prompts, ptzPanel, &QPtzCtrl::GetDeviceInfo, strText, strSN,
                     QT_TRANSLATE_NOOP("QObject", "GetDeviceInfo failed"));
}

void QRealMonitorCtrl::OnGetDeviceStatus(QString strText, QString strSN)
{
    RunDeviceCommand(*m_prompts, ptzPanel, &QPtzCtrl::GetDeviceStatusInfo, strText, strSN,
                     QT_TRANSLATE_NOOP("QObject", "GetDeviceStatusInfo failed"));
}

void QRealMonitorCtrl::OnShowDeviceInfo(DeviceInfoMsg_s* record, int result)
{
    if (result != 0 || !record) {
        m_prompts->ShowMessage(QCoreApplication::translate("QObject", "Get Device Info failed!"));
        return;
    }
    m_prompts->ShowInfoList(LiveDeviceTexts::DeviceInfoList(*record),
                            QCoreApplication::translate("QRealMonitorCtrl", "DeviceInfo"));
}

void QRealMonitorCtrl::OnShowDeviceStatus(DeviceStatusInfoMsg_s* record, int result)
{
    if (result != 0 || !record) {
        m_prompts->ShowMessage(QCoreApplication::translate("QObject", "Get Device State Info failed!"));
        return;
    }
    m_prompts->ShowInfoList(LiveDeviceTexts::DeviceStatusList(*record),
                            QCoreApplication::translate("QRealMonitorCtrl", "DeviceStatusInfo"));
}

void QRealMonitorCtrl::OnDealWithDeviceOperResult(DeviceSignal_s signal, int result)
{
    const QString text = LiveDeviceTexts::OperResultText(int(signal), result);
    if (!text.isEmpty())
        m_prompts->ShowMessage(text);
}

void QRealMonitorCtrl::OnOpenSysConfigDlg(QString deviceId)
{
    QString program, password;
    QStringList arguments;
    if (!SysConfigCommand(m_pDeviceInfo, deviceId, &program, &arguments, &password))
        return;
    QBX_INFO(kLog, "starting %s for device %s", program.toUtf8().constData(), deviceId.toUtf8().constData());
    m_prompts->StartDetached(program, arguments, password);
}

} // namespace Wyn
