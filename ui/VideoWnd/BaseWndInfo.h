#pragma once
// Information record of one play window. The first seven fields are the head
// every play-window record begins with; the rest is what time playback keeps.
#include <QString>
#include <cstdint>
#include <map>
#include <vector>

#include "components/Download/RecordfileInfo.h"
#include "sdk/Src/PavoRecordsMedia.h"
#include "ui/VideoWnd/DownloadTimeRow.h"

class QWidget;

namespace Wyn {

// Play state of a play window (BaseWndInfo::nPlayState).
enum PlayState { PLAY_IDLE = 0, PLAY_PLAYING = 1, PLAY_PAUSED = 2, PLAY_STEPPING = 3 };

class BaseWndInfo {
public:
    BaseWndInfo() { Reset(); }
    virtual ~BaseWndInfo() = default;
    // Defaults of every field but the window index, the kind and the cell window.
    virtual void Reset();

    // head
    int nWndIndex = -1;
    int nKind = 1; // 1 network play window (live or time playback), 2 local file
    int nProvider = 0;
    int nPort = 0;               // renderer port, 0 none
    QWidget* pCellWnd = nullptr; // drawing surface of the window's cell
    int nRuleShown = 1;
    int nObjShown = 1;

    // time playback
    bool bOpened = false;
    bool bAnswered = false;
    QString strChannelId;
    int nRecordSource = 0; // 2 device, 3 centre
    int nListIndex = 0;
    int nSeriesValue = 0;
    int nRecordCount = 0;
    int nPlayState = PLAY_IDLE;
    int nSpeed = 1024; // 1/1024 of normal
    int nSessionId = -1;
    bool bStreamRunning = false;
    bool bSeriesMark = false; // a later file of a series plays: stopping resets the speed
    int64_t nQueryBegin = 0, nQueryEnd = 0;
    int64_t nStreamStart = 0, nLastPlayTime = 0;
    // first record begin, last record end, start of the next record after a gap
    int64_t nFirstBegin = 0, nLastEnd = 0, nNextRecordStart = 0;
    int64_t nListValue = 0;
    bool bReverse = false;
    bool bSoundOn = false;
    int nVolume = -1; // 0 to 65535
    bool bPendingSound = false;
    int nPendingVolume = -1;
    // TV-wall playback: the window's stream is also shown on a decoder channel
    bool bOnMatrix = false;
    bool bMatrixRestart = false; // the owner restarts the stream and sends it again
    QString strMatrixDevice;     // decoder device id
    QString strMatrixChannel;    // decoder (TV-wall) channel id
    int nMatrixForward = 0;      // the decoder's port for the stream
    // record tags of the window's recording
    std::vector<Pavo::RecordTagInfo> vecTagList;
    // downloads: the last record query and its record files, and the by-time rows
    int32_t nRecordQueryId = 0;
    int32_t nStreamType = 1;
    std::map<int64_t, qbx::DRef<RecordfileInfo>> mapRecordFiles;
    std::map<int, DownloadTimeRow> mapDownloadRows;
};

} // namespace Wyn
