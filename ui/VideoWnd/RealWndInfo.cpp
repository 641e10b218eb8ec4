#include "ui/VideoWnd/RealWndInfo.h"

namespace Wyn {

void RealWndInfo::Reset()
{
    BaseWndInfo::Reset();
    nVideoState = VideoIdle;
    strCameraId.clear();
    nManufacturer = 0;
    nStreamType = nPrevStreamType = 1;
    nLiveSession = 0;
    nOpenFlag = 0;
    bStreamLocked = false;
    bMultiPreview = false;
    nPreviewSplit = nPreviewFirst = 0;
    bAudioOn = bTalkOn = bRecording = false;
    nCameraFun = 3;
    nTrackFlag = 0;
    b3DSite = bMouseSimulate = false;
}

} // namespace Wyn
