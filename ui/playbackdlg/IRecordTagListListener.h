#pragma once
// The record tag manager's outward interface: the playback module plays the
// recording at a tag and learns of deleted and modified tags.
#include "sdk/Src/PavoRecordsMedia.h"

namespace Wyn {

class IRecordTagListListener {
public:
    // Plays the recording at the entry's tag time; the integer is not read.
    virtual int PlayRecordTag(Pavo::RecordTagInfo tag, int reserved = 0) = 0;
    // The tag was deleted on the platform.
    virtual void OnRecordTagDeleted(Pavo::RecordTagInfo tag) = 0;
    // The tag's name, content and owner values changed.
    virtual void OnRecordTagModified(Pavo::RecordTagInfo tag) = 0;

protected:
    ~IRecordTagListListener() = default;
};

} // namespace Wyn
