#include "ui/RealMonitor/LiveSplitState.h"

#include "ui/RealMonitor/QRealMonitorBar.h"

namespace Wyn {

void LiveSplitState::ChooseSplit(int n)
{
    splitNum = n;
    if (splitMode == SPLIT_OPERATOR)
        customSplitActive = false;
}

void LiveSplitState::ChooseCustom(int count, const SmartWnd_SplitInfo_t* layout)
{
    splitMode = SPLIT_OPERATOR;
    customSplitActive = true;
    customSplitCount = count;
    if (layout)
        customSplit = *layout;
}

void LiveSplitState::TaskLayout(bool custom)
{
    splitMode = SPLIT_TASK;
    taskSplitActive = custom;
}

void LiveSplitState::TaskEnded()
{
    splitMode = SPLIT_NONE;
}

bool LiveSplitState::ShownOnSlider()
{
    if (splitMode == SPLIT_TASK)
        return false;
    splitMode = SPLIT_OPERATOR;
    return true;
}

bool LiveSplitState::KeepsLayoutOnCloseAll() const
{
    return (customSplitActive && splitMode != SPLIT_OPERATOR) || taskSplitActive;
}

int LiveSplitState::SplitFromSlider(int pos) const
{
    return pos == -1 ? splitNum : QRealMonitorBar::SplitOfPosition(pos);
}

} // namespace Wyn
