#include "ui/VideoWnd/RealWndInfo.h"

namespace Wyn {

void RealWndInfo::Reset()
{
    BaseWndInfo::Reset();
    nVideoState = VideoIdle;
    strCameraId.clear();
    strTitle.clear();
    bCompare = false;
    strCompareName.clear();
    nCompareNumber = 0;
    nManufacturer = 0;
    nStreamType = nPrevStreamType = 1;
    nLiveSession = nInstantSession = 0;
    nOpenFlag = 0;
    bStreamLocked = false;
    bMultiPreview = false;
    nPreviewSplit = nPreviewFirst = 0;
    bAudioOn = bTalkOn = bRecording = bRecording2 = false;
    strRecordMode.clear();
    nCameraFun = 3;
    nTrackFlag = 0;
    b3DSite = bMouseSimulate = false;
    nPlayMode = 3;
    nDelayTime = 0;
    bMultiCast = false;
    strMultiCastIp.clear();
    nMultiCastPort = 0;
    bInstantPlayback = false;
    nPlaybackTime = 0;
    nFishFitMode = nFishDisplayMode = 0;
    bFishRender = false;
    nRecordSession = 0;
    nTalkSession = nTalkPort = 0;
    lastClick = QPoint(-1, -1);
    nRecordStart = nRecordStart2 = 0;
}

} // namespace Wyn
