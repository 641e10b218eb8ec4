#pragma once
// The playback module as the download dialogs see it: it owns the download
// dialog and the manager, and keeps the notices and the folder shown.
#include <QDir>
#include <QStringList>
#include <QWidget>

#include "ui/playbackdlg/IDownloadOwner.h"
#include "ui/playbackdlg/IFolderLauncher.h"
#include "ui/playbackdlg/QDownLoadMgrDlg.h"
#include "ui/playbackdlg/QDownloadByDlg.h"

namespace dltest {

class FakeLauncher : public Wyn::IFolderLauncher {
public:
    bool ShowFile(const QString& filePath) override
    {
        shown.append(filePath);
        return true;
    }
    QStringList shown;
};

class DownloadOwner : public QWidget, public Wyn::IDownloadOwner {
public:
    DownloadOwner()
    {
        dlg = new Wyn::QDownloadByDlg(this);
        mgr = new Wyn::QDownLoadMgrDlg(this);
        mgr->SetFolderLauncher(&launcher);
    }
    QString GetDownloadPath() override { return folder; }
    Wyn::IDownloadListener* GetDownloadListener() override { return listener; }
    Wyn::QDownLoadMgrDlg* GetDownLoadMgrDlg() override { return mgr; }
    Wyn::QDownloadByDlg* GetDownloadByDlg() override { return dlg; }
    void ShowNotifyDlg(const QString& text) override { notices.append(text); }
    QString GetPlaybackErrorText(int code) override { return QString("error %1").arg(code); }

    QString folder = QDir::currentPath() + "/Record/";
    Wyn::IDownloadListener* listener = nullptr;
    Wyn::QDownloadByDlg* dlg = nullptr;
    Wyn::QDownLoadMgrDlg* mgr = nullptr;
    QStringList notices;
    FakeLauncher launcher;
};

} // namespace dltest
