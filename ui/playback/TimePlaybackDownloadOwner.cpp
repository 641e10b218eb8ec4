#include "ui/playback/TimePlaybackDownloadOwner.h"

#include "ui/playback/QTimePlayBackCtrl.h"
#include "ui/playbackdlg/QDownLoadMgrDlg.h"
#include "ui/playbackdlg/QDownloadByDlg.h"

namespace Wyn {

TimePlaybackDownloadOwner::TimePlaybackDownloadOwner(QTimePlayBackCtrl* module, QDownLoadMgrDlg* manager,
                                                     QDownloadByDlg* dialog)
    : QObject(module), m_pModule(module), m_pManager(manager), m_pDialog(dialog)
{
}

QString TimePlaybackDownloadOwner::GetDownloadPath()
{
    return m_pModule->GetDownloadPath();
}

IDownloadListener* TimePlaybackDownloadOwner::GetDownloadListener()
{
    return m_pModule->GetDownloadListener();
}

void TimePlaybackDownloadOwner::ShowNotifyDlg(const QString& text)
{
    m_pModule->ShowNotifyDlg(text);
}

QString TimePlaybackDownloadOwner::GetPlaybackErrorText(int code)
{
    return m_pModule->GetPlaybackErrorText(code);
}

} // namespace Wyn
