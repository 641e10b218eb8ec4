#pragma once
// The live view's split: the operator's plain split or custom layout, and the
// layout that a running task imposes on the grid in their place.
#include "components/Common/SmartWndSplitInfo.h"

namespace Wyn {

class LiveSplitState {
public:
    // Who chose the split the grid shows.
    enum SplitMode { SPLIT_NONE = -1, SPLIT_TASK = 0, SPLIT_OPERATOR = 1 };

    // The operator's plain split (slider, settings); it ends an operator's custom layout.
    void ChooseSplit(int n);
    // The operator's custom layout of count windows (null: the layout is unknown and kept).
    void ChooseCustom(int count, const SmartWnd_SplitInfo_t* layout);
    // A running task lays the grid out, in a plain split or in its own layout.
    void TaskLayout(bool custom);
    // The task that laid the grid out ended.
    void TaskEnded();
    // The slider shows a split: true when that counts as the operator's choice.
    bool ShownOnSlider();
    // Closing every window keeps the layout of a task or of the operator's custom choice.
    bool KeepsLayoutOnCloseAll() const;
    // The split of a slider position; -1 (no position) gives the operator's split.
    int SplitFromSlider(int pos) const;

    int SplitNum() const { return splitNum; }
    SplitMode Mode() const { return splitMode; }
    bool TaskSplitActive() const { return taskSplitActive; }
    bool CustomSplitActive() const { return customSplitActive; }
    int CustomSplitCount() const { return customSplitCount; }
    SmartWnd_SplitInfo_t* CustomSplit() { return &customSplit; }

private:
    int splitNum = 4;
    SplitMode splitMode = SPLIT_NONE;
    bool taskSplitActive = false;
    bool customSplitActive = false;
    int customSplitCount = -1;
    SmartWnd_SplitInfo_t customSplit{};
};

} // namespace Wyn
