#pragma once
// What the download dialog, its two windows and the download manager ask of
// the playback module that owns them.
#include <QString>

namespace Wyn {

class IDownloadListener;
class QDownLoadMgrDlg;
class QDownloadByDlg;

class IDownloadOwner {
public:
    // The download folder, ending in '/'.
    virtual QString GetDownloadPath() = 0;
    // The listener every download reports to; null when there is none.
    virtual IDownloadListener* GetDownloadListener() = 0;
    virtual QDownLoadMgrDlg* GetDownLoadMgrDlg() = 0;
    virtual QDownloadByDlg* GetDownloadByDlg() = 0;
    // Queues a notice in the module's notice window and shows it.
    virtual void ShowNotifyDlg(const QString& text) = 0;
    // The module's text for a playback result code.
    virtual QString GetPlaybackErrorText(int code) = 0;

protected:
    ~IDownloadOwner() = default;
};

} // namespace Wyn
