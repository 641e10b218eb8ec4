#include "ui/RealMonitor/LiveViewPrompts.h"

#include <QProcess>
#include <QProcessEnvironment>

#include "hub/DevConfigTool.h"
#include "qbx/DPrintLog.h"
#include "ui/RealMonitor/QAddDevInfoDlg.h"
#include "ui/common/QCommonMessage.h"

namespace Wyn {

int LiveViewPrompts::ShowMessage(const QString& text, int buttons)
{
    QBX_INFO("QRealMonitorCtrl", "message: %s", text.toUtf8().constData());
    return QCommon::ShowMessageBox(m_pOwner, text, buttons);
}

void LiveViewPrompts::ShowInfoList(const QStringList& list, const QString& title)
{
    if (!m_pInfoDlg)
        return;
    m_pInfoDlg->SetInfoList(list);
    m_pInfoDlg->SetTitle(title);
    m_pInfoDlg->show();
}

bool LiveViewPrompts::StartDetached(const QString& program, const QStringList& arguments, const QString& password)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kDevConfigPasswordVariable), password);
    process.setProcessEnvironment(environment);
    return process.startDetached();
}

} // namespace Wyn
