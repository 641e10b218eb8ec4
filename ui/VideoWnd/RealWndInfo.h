#pragma once
// Information record of one live window.
#include <QPoint>

#include "ui/VideoWnd/BaseWndInfo.h"

namespace Wyn {

class RealWndInfo : public BaseWndInfo {
public:
    RealWndInfo() { Reset(); }
    void Reset() override;

    enum VideoState { VideoIdle = 0, VideoRequested = 1, VideoStream = 2, VideoShown = 3, VideoFailed = 4 };

    int nVideoState = VideoIdle;
    QString strCameraId;        // empty when the window is free
    QString strTitle;           // the channel's name in the organisation (its id when unknown)
    int nManufacturer = 0;      // 1 the platform's own devices, 2 the other vendor's
    int nStreamType = 1;        // 1 main, 2 assist, 3 third
    int nPrevStreamType = 1;    // before the last stream switch
    int nLiveSession = 0;       // live-stream session, 0 none
    int nInstantSession = 0;    // session of the instant playback run from the window, 0 none
    int nOpenFlag = 0;          // the rights-check flag the window was opened with
    bool bStreamLocked = false; // stream type may not change
    bool bMultiPreview = false;
    int nPreviewSplit = 0, nPreviewFirst = 0;
    bool bAudioOn = false;
    bool bTalkOn = false;
    // Local recording: flag 1 for the grid's own file, flag 2 for the recording
    // component's catalogued one; the mode tells which start time counts.
    bool bRecording = false;
    bool bRecording2 = false;
    QString strRecordMode; // "1" or "2", empty when none runs
    bool Recording() const { return bRecording || bRecording2; }
    int nCameraFun = 3; // 0 PTZ, 1 fish-eye, 2 focus, 3 none
    int nTrackFlag = 0; // 1: a click on a tracked object makes it the camera's target
    bool b3DSite = false;
    bool bMouseSimulate = false;
    bool bTaskPause = false; // the task is paused in this window
    // options the window was opened with
    int nPlayMode = 3;
    int nDelayTime = 0;
    bool bMultiCast = false;
    QString strMultiCastIp;
    int nMultiCastPort = 0;
    bool bInstantPlayback = false;
    int nPlaybackTime = 0;
    // fish-eye
    int nFishFitMode = 0;
    int nFishDisplayMode = 0;
    bool bFishRender = false;
    // local recording
    int nRecordSession = 0;
    int nTalkSession = 0;
    int nTalkPort = 0;
    // The channel's name and number when it was opened, to tell a changed channel.
    bool bCompare = false;
    QString strCompareName;
    int nCompareNumber = 0;
    QPoint lastClick{-1, -1}; // in window pixels
    qint64 nRecordStart = 0;  // ms since the epoch, of flag 1
    qint64 nRecordStart2 = 0; // of flag 2
};

} // namespace Wyn
