#include "streamparser/ZVAudioPacket.h"

#include "streamparser/LogicData.h"
#include "streamparser/ZvTime.h"

bool ParseZvAudioPacket(CLogicData* w, int start, bool longLayout, int streamType, SP_FRAME_INFO* info)
{
    const int header = longLayout ? 16 : 8;
    const int avail = w->GetLength() - start;
    if (avail < header)
        return false;
    const int n = w->GetByte(start + 6) | w->GetByte(start + 7) << 8;
    if (avail < n + header + 4)
        return false;
    const int codec = w->GetByte(start + 4);
    info->nType = SP_FRAME_AUDIO;
    info->nStreamType = streamType;
    info->nEncodeType = codec;
    info->nSampleRate = ZvSampleRate(w->GetByte(start + 5));
    info->nChannels = 1;
    info->nBitsPerSample = (codec == 7 || codec == 30) ? 8 : 16;
    info->nLength = n;
    info->nFrameLength = n + header;
    const uint8_t* p = w->GetPointer(start, n + header);
    info->pHeader = const_cast<uint8_t*>(p);
    info->pContent = p ? const_cast<uint8_t*>(p + header) : nullptr;
    return true;
}
