#pragma once
// What the playback dialogs ask of the playback module that opens them: the
// tag dialog takes the focused window's tag position and hands over a new
// tag, the record filter window applies its boxes.
#include "sdk/Src/PavoRecordsMedia.h"

namespace Wyn {

class IPlayBackDlgOwner {
public:
    // 0 after filling the entry with the focused window's channel, source, tag
    // time (the current play time) and picture name; -1, -2 or -3 when no
    // position can be given (no window grid, device information or renderer;
    // no channel in the focused window; no play time above 0).
    virtual int GetCurrentTagInfo(Pavo::RecordTagInfo* tag) = 0;
    // 0 after showing the new tag on the focused window, -1 when it cannot.
    virtual int AddRecordTag(Pavo::RecordTagInfo tag) = 0;
    // Reads the record filter window's boxes into the record-type flags and
    // filters the progress rows again.
    virtual void ApplyRecFilter() = 0;

protected:
    ~IPlayBackDlgOwner() = default;
};

} // namespace Wyn
