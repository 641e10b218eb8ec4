#pragma once
// The time playback module as its download dialogs and download manager see
// it: the folder, the listener, the notices and error texts are the module's;
// the two dialogs are the ones the module made (children of the module, as is this).
#include <QObject>

#include "ui/playbackdlg/IDownloadOwner.h"

namespace Wyn {

class QTimePlayBackCtrl;

class TimePlaybackDownloadOwner : public QObject, public IDownloadOwner {
    Q_OBJECT
public:
    TimePlaybackDownloadOwner(QTimePlayBackCtrl* module, QDownLoadMgrDlg* manager, QDownloadByDlg* dialog);

    QString GetDownloadPath() override;
    IDownloadListener* GetDownloadListener() override;
    QDownLoadMgrDlg* GetDownLoadMgrDlg() override { return m_pManager; }
    QDownloadByDlg* GetDownloadByDlg() override { return m_pDialog; }
    void ShowNotifyDlg(const QString& text) override;
    QString GetPlaybackErrorText(int code) override;

private:
    QTimePlayBackCtrl* m_pModule;
    QDownLoadMgrDlg* m_pManager;
    QDownloadByDlg* m_pDialog;
};

} // namespace Wyn
