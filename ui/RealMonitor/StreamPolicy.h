#pragma once
// Which stream (1 main, 2 assist, 3 third) a live window asks for, from the
// settings, the split and the stream count of the channel's encoder unit.

namespace Wyn {

enum StreamNotice { NOTICE_NONE = 0, NOTICE_NO_ASSIST = 1, NOTICE_NO_THIRD = 2 };

struct StreamChoice {
    int type = 1; // stream to ask for; 0: leave the window as it is
    StreamNotice notice = NOTICE_NONE;
};

namespace StreamPolicy {

// Stream type wanted when a tree channel opens.
int WantedOnOpen(bool autoAdapt, int splitNum, int streamType);
// A tree opening: the wanted type checked against the stream count.
StreamChoice TreeOpen(bool autoAdapt, int splitNum, int streamType, int streamCount);
// A task's or the hub's opening (no notice): assist needs a count other than 1, third a count of 3.
int TaskOpen(int requested, int streamCount);
// After a split change, for a window playing with windowType; type 0 means no switch.
StreamChoice AfterSplit(bool autoAdapt, int splitNum, int streamType, int windowType, int streamCount);
// The configured stream type changed; type 0 means no switch.
StreamChoice AfterTypeSetting(int newType, int windowType, int streamCount);
// Ids of the custom layouts, by their window count.
enum CustomSplitId {
    CUSTOM_SPLIT_4 = 101,
    CUSTOM_SPLIT_6 = 102,
    CUSTOM_SPLIT_8 = 103,
    CUSTOM_SPLIT_9 = 104,
    CUSTOM_SPLIT_13 = 105,
    CUSTOM_SPLIT_16 = 106,
    CUSTOM_SPLIT_20 = 107,
    CUSTOM_SPLIT_25 = 108,
    CUSTOM_SPLIT_36 = 109,
    CUSTOM_SPLIT_64 = 111,
};
// Window count of a custom layout id; 1 for any other id.
int CustomSplitCount(int id);
// Split that holds count windows (1, 4, 6, ... 64).
int SplitFor(int count);
bool IsSplitSupported(int n);

} // namespace StreamPolicy
} // namespace Wyn
