#include "streamparser/ZvTime.h"

#include <ctime>

void UnpackZvTime(uint32_t v, SP_FRAME_INFO* info)
{
    info->nSecond = int(v & 0x3F);
    info->nMinute = int((v >> 6) & 0x3F);
    info->nHour = int((v >> 12) & 0x1F);
    info->nDay = int((v >> 17) & 0x1F);
    info->nMonth = int((v >> 22) & 0x0F);
    info->nYear = int(v >> 26) + 2000;
    info->nMillisecond = 0;
}

int32_t MakeLocalTime(const SP_FRAME_INFO* info)
{
    struct tm t = {};
    t.tm_year = info->nYear - 1900;
    t.tm_mon = info->nMonth - 1;
    t.tm_mday = info->nDay;
    t.tm_hour = info->nHour;
    t.tm_min = info->nMinute;
    t.tm_sec = info->nSecond;
    t.tm_isdst = -1;
    time_t r = mktime(&t);
    if (r == time_t(-1))
        return 0;
    return int32_t(r);
}

int ZvSampleRate(int index)
{
    static const int rates[10] = {8000, 4000, 8000, 11025, 16000, 20000, 22050, 32000, 44100, 48000};
    return (index >= 0 && index <= 9) ? rates[index] : 8000;
}
