#include "ui/VideoWnd/BaseWndInfo.h"

namespace Wyn {

void BaseWndInfo::Reset()
{
    nProvider = 0;
    nPort = 0;
    nRuleShown = 1;
    nObjShown = 1;
    bOpened = bAnswered = false;
    strChannelId.clear();
    nRecordSource = 0;
    nListIndex = nSeriesValue = nRecordCount = 0;
    nPlayState = PLAY_IDLE;
    nSpeed = 1024;
    nSessionId = -1;
    bStreamRunning = false;
    bSeriesMark = false;
    nQueryBegin = nQueryEnd = nStreamStart = nLastPlayTime = 0;
    nFirstBegin = nLastEnd = nNextRecordStart = nListValue = 0;
    bReverse = false;
    bSoundOn = false;
    nVolume = -1;
    bPendingSound = false;
    nPendingVolume = -1;
    bOnMatrix = bMatrixRestart = false;
    strMatrixDevice.clear();
    strMatrixChannel.clear();
    nMatrixForward = 0;
    vecTagList.clear();
    nRecordQueryId = 0;
    nStreamType = 1;
    mapRecordFiles.clear();
    mapDownloadRows.clear();
}

} // namespace Wyn
