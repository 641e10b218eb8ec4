#pragma once
// The 00 00 01 F0 audio packets of the older ZV formats.
#include "streamparser/SPFrameInfo.h"

class CLogicData;

// Short layout: 8-byte header; long layout: 16-byte header. False while the
// packet and the 4 bytes after it are not all in the window.
bool ParseZvAudioPacket(CLogicData* window, int start, bool longLayout, int streamType, SP_FRAME_INFO* info);
