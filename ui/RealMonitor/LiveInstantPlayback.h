#pragma once
// Instant playback of a live window: the last seconds of its channel in the
// pop-up, and the pop-up's download of the played span into the record folder.
#include <QObject>
#include <QPointer>
#include <QString>

namespace Wyn {

class IDeviceInfoComponent;
class IDownloadComponent;
class IPlaybackComponent;
class IRenderComponent;
class QInstantPlaybackDlg;
class QRealMonitorWnd;

class LiveInstantPlayback : public QObject {
    Q_OBJECT
public:
    // The pop-up is made on dialogParent; the grid gives the record folder.
    LiveInstantPlayback(QWidget* dialogParent, QRealMonitorWnd* grid);

    // The one a live-view module made (its hub plugin hands it the components); null without one.
    static LiveInstantPlayback* Of(QObject* module);

    // -1 without grid or playback component; the download component may be null.
    int SetComponents(IPlaybackComponent* playback, IDownloadComponent* download);

    // The last seconds of the channel in the pop-up; nothing without components, channel or span.
    void Play(int wnd, const QString& cameraId, int seconds, IRenderComponent* render,
              IDeviceInfoComponent* deviceInfo);
    // The pop-up's menu asked for the played span of the channel it plays.
    void Download(const QString& cameraId, qint64 begin, qint64 end);
    // The pop-up and the components go (they go at logout).
    void Release();

signals:
    void sgnNotice(QString text);

private:
    // The window the pop-up plays from carries the mark while it plays.
    void MarkWnd(int wnd);

    QWidget* m_pDialogParent;
    QPointer<QRealMonitorWnd> m_pGrid;
    IPlaybackComponent* m_pPlayback = nullptr;
    IDownloadComponent* m_pDownload = nullptr;
    QInstantPlaybackDlg* m_pDlg = nullptr;
    int m_nMarkedWnd = -1;
};

} // namespace Wyn
