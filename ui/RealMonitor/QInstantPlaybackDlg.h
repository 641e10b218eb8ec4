#pragma once
// Instant playback of a live window's channel: the last seconds of its
// recording in a one-window playback grid, marked "instant playbacking";
// the grid's menu downloads the same span through the download component.
#include <QString>
#include <set>

#include "components/Common/Subscription.h"
#include "components/Download/IDownloadListener.h"
#include "ui/RealMonitor/LiveWndMarks.h"
#include "ui/common/QBmpDialog.h"

class QLabel;
class QPainter;
class QPushButton;

namespace Wyn {

struct HubComponents;
class IDeviceInfoComponent;
class IDownloadComponent;
class IPlaybackComponent;
class IRenderComponent;
class QPBRClickAction;
class QTimePlayBackWnd;

class QInstantPlaybackDlg : public QBmpDialog, public IDownloadListener {
    Q_OBJECT
public:
    explicit QInstantPlaybackDlg(QWidget* parent = nullptr);
    ~QInstantPlaybackDlg() override;

    // The hub's download component (its interface name is also taken by the hub's settings switch).
    static IDownloadComponent* HubDownload(const HubComponents& hub);

    // -1 without playback or render component; the download component may be null.
    int Init(IPlaybackComponent* playback, IRenderComponent* render, IDownloadComponent* download,
             IDeviceInfoComponent* deviceInfo);
    // Plays [begin, end] (seconds since 1970) of the channel from the centre's recordings and shows
    // the dialog: 0, -1 without components, channel or span, or when the playback cannot start.
    int Play(const QString& cameraId, qint64 begin, qint64 end);
    void Stop();
    // Downloads the played span into folder: the download id, or a negative failure.
    int Download(const QString& folder);

    QTimePlayBackWnd* Grid() const { return m_pGrid; }
    QPBRClickAction* Menu() const { return m_pMenu; }
    QString ChannelId() const { return m_strCameraId; }
    qint64 Begin() const { return m_nBegin; }
    qint64 End() const { return m_nEnd; }
    QString LastDownloadPath() const { return m_strLastPath; }

    int OnDownloadResult(int result, int cmd, long id, IDownloadListener*) override;
    int OnDownloadProgressResult(int, uint64_t, long, IDownloadListener*, int) override { return 0; }
    int OnCancelDownload(int, uint64_t, long, IDownloadListener*) override { return 0; }
    int OnReDownLoadResult(int, int, IDownloadListener*) override { return 0; }
    int OnFileDownloadFinish(int result, std::string path, uint64_t length, int64_t begin, int64_t end, long id,
                             IDownloadListener*, int streamType) override;

signals:
    // The grid's menu asked for the download of the played span.
    void sgnDownloadRequest(QString cameraId, qint64 begin, qint64 end);
    // A text for the operator (download started, finished or failed).
    void sgnNotice(QString text);
    // The operator closed the pop-up.
    void sgnClosed();

private:
    static void DrawMark(long port, QPainter* dc, void* user);
    void DownloadDone(long id, bool ok, const QString& text);

    QLabel* m_pTitle = nullptr;
    QPushButton* m_pBtnClose = nullptr;
    QTimePlayBackWnd* m_pGrid = nullptr;
    QPBRClickAction* m_pMenu = nullptr;
    IPlaybackComponent* m_pPlayback = nullptr;
    IRenderComponent* m_pRender = nullptr;
    IDownloadComponent* m_pDownload = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QString m_strCameraId;
    qint64 m_nBegin = 0, m_nEnd = 0;
    int m_nMarkPort = 0;
    WndMarkState m_mark;
    std::set<long> m_downloads;
    QString m_strLastPath;
    Subscription m_downloadListening; // this dialog's, with m_pDownload, from its first download
};

} // namespace Wyn
