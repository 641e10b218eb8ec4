#include "ui/RealMonitor/StreamPolicy.h"

namespace Wyn {
namespace StreamPolicy {
namespace {
const int kSplits[] = {1, 4, 6, 8, 9, 13, 16, 20, 25, 36, 64};
}

int WantedOnOpen(bool autoAdapt, int splitNum, int streamType)
{
    if (autoAdapt)
        return splitNum <= 9 ? 1 : 2;
    return streamType;
}

StreamChoice TreeOpen(bool autoAdapt, int splitNum, int streamType, int streamCount)
{
    StreamChoice c;
    c.type = WantedOnOpen(autoAdapt, splitNum, streamType);
    if (c.type == 2 && streamCount < 2) {
        c.type = 1;
        c.notice = NOTICE_NO_ASSIST;
    } else if (c.type == 3 && streamCount < 3) {
        c.type = 1;
        c.notice = NOTICE_NO_THIRD;
    }
    return c;
}

int TaskOpen(int requested, int streamCount)
{
    if (requested == 2 && streamCount == 1)
        return 1;
    if (requested == 3 && streamCount != 3)
        return 1;
    return requested;
}

StreamChoice AfterSplit(bool autoAdapt, int splitNum, int streamType, int windowType, int streamCount)
{
    StreamChoice c;
    c.type = 0;
    if (autoAdapt) {
        if (splitNum > 9) {
            if (windowType != 1)
                return c;
            if (streamCount < 2)
                c.notice = NOTICE_NO_ASSIST;
            else
                c.type = 2;
        } else if (windowType > 1) {
            c.type = 1;
        }
        return c;
    }
    if (windowType == streamType)
        return c;
    if (streamType == 1)
        c.type = 1;
    else if (streamType == 2 && streamCount >= 2)
        c.type = 2;
    else if (streamType == 3 && streamCount >= 3)
        c.type = 3;
    else if (streamType == 2 || streamType == 3)
        c.notice = streamType == 2 ? NOTICE_NO_ASSIST : NOTICE_NO_THIRD;
    return c;
}

StreamChoice AfterTypeSetting(int newType, int windowType, int streamCount)
{
    StreamChoice c;
    c.type = 0;
    if (newType == 1) {
        if (windowType > 1)
            c.type = 1;
        return c;
    }
    if ((newType != 2 && newType != 3) || windowType == newType)
        return c;
    if (streamCount < newType)
        c.notice = newType == 2 ? NOTICE_NO_ASSIST : NOTICE_NO_THIRD;
    else
        c.type = newType;
    return c;
}

int CustomSplitCount(int id)
{
    switch (id) {
    case CUSTOM_SPLIT_4: return 4;
    case CUSTOM_SPLIT_6: return 6;
    case CUSTOM_SPLIT_8: return 8;
    case CUSTOM_SPLIT_9: return 9;
    case CUSTOM_SPLIT_13: return 13;
    case CUSTOM_SPLIT_16: return 16;
    case CUSTOM_SPLIT_20: return 20;
    case CUSTOM_SPLIT_25: return 25;
    case CUSTOM_SPLIT_36: return 36;
    case CUSTOM_SPLIT_64: return 64;
    default: return 1;
    }
}

int SplitFor(int count)
{
    for (int s : kSplits) {
        if (count <= s)
            return s;
    }
    return 64;
}

bool IsSplitSupported(int n)
{
    for (int s : kSplits) {
        if (s == n)
            return true;
    }
    return false;
}

} // namespace StreamPolicy
} // namespace Wyn
