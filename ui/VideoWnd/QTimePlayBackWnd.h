#pragma once
// The playback window grid (up to 36 windows): plays a channel's recordings
// by time into each window through the playback and render components.
#include "components/Playback/IPlaybackListener.h"
#include "ui/VideoWnd/QBasePlayWnd.h"

namespace Wyn {

class IPlaybackComponent;
class IRenderComponent;
class QPBBtnMgr;

class QTimePlayBackWnd : public QBasePlayWnd, public IPlaybackListener {
    Q_OBJECT
public:
    enum { kMaxWnds = 36 };
    explicit QTimePlayBackWnd(QWidget* parent = nullptr, int count = kMaxWnds);
    ~QTimePlayBackWnd() override;

    // -1 on a null component.
    int Init(IPlaybackComponent* playback, IRenderComponent* render);
    void UnInit();

    // 0 when started, -7001 without window record, -1 on failure.
    int StartSinglePlay(int window, int64_t begin, int64_t end, int reverse);
    // noRight: the window then shows "No right to playback".
    int StopSinglePlay(int window, bool noRight = false);
    int PausePlay(int window);
    int ResumePlay(int window);
    int PlayOneFrame(int window);
    // Speed in 1/1024 of normal (64 to 16384).
    int SetPlaySpeed(int window, int speed);
    // 1 sound now on, 2 now off, 0 refused, -1 bad window or no renderer, -7001 no record.
    int AudioSwitch(int window, bool on);
    // Level 0 to 5.
    int SetVolume(int window, int level);
    int SetWndInfo(int window, const BaseWndInfo& info);
    int ResetWndInfo(int window);
    void OnSelectFirstWnd();
    bool IsAnyWndPlaying() const;
    // Plays a short piece of window row's recording from time into surface
    // (another grid's cell); one preview at a time. 0, -1 when it cannot be
    // played, -7001 without record.
    int PlayBackPreview(int64_t time, int row, QWidget* surface);
    void CloseBackPreview();
    bool IsPreviewing() const { return m_nPreviewId >= 0; }
    // Snapshot of a playing window into folder, named after the channel: 0,
    // -1 when it plays nothing or the picture cannot be written, -7001 without record.
    int CapturePicture(int window, const QString& folder);
    QString LastSnapshotPath() const { return m_strLastSnapshot; }

    void SetTitleBtnsVisible(bool on);
    // -1 for a button above 5.
    int SetTitleBtnEnabled(int button, bool on);
    QPBBtnMgr* TitleBar() const { return m_pTitle; }

    int OnStreamRunState(int result, int cmd, uint32_t playbackId, uint32_t session, IPlaybackListener*) override;
    int OnCenterNextFilePlay(uint32_t playbackId, uint32_t session, uint64_t begin, IPlaybackListener*) override;
    int OnRecordTagNotify(int, int, int, const char*, const char*, int, IPlaybackListener*) override { return 0; }
    int OnGeneralJsonNotify(int, int, IPlaybackListener*) override { return 0; }
    int OnLastPlaybackOver(uint32_t playbackId, uint32_t session, int, IPlaybackListener*) override;

signals:
    void sgnPlayFinish(int wnd);
    void sgnStopPlayback(int port);
    void sgnCloseWnd();
    void sgnCloseAllWnd();
    // A title button of a window (after the window took the focus).
    void sgnWndBtnClicked(int wnd, int button);
    // The operator asked to download the window's recordings.
    void sgnDownloadRequest(int wnd);

protected:
    void OnWndBtnClicked(int button) override;

private:
    int WndByPlayback(int playbackId) const;
    void HandleRunState(int result, int cmd, int playbackId, int session);
    void HandleOver(int playbackId);

    IPlaybackComponent* m_pPlayback = nullptr;
    IRenderComponent* m_pRender = nullptr;
    QPBBtnMgr* m_pTitle = nullptr;
    bool m_bTitleVisible = true;
    QString m_strLastSnapshot;
    int m_nPreviewId = -1;
    int m_nPreviewPort = 0;
};

} // namespace Wyn
