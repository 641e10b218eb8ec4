#pragma once
// One record file of a record query, shared between a play window's record
// map and the download windows' rows.
#include <cstdint>
#include <string>

#include "qbx/DRefObj.h"
#include "sdk/Src/PavoRecordsMedia.h"

namespace Wyn {

class RecordfileInfo : public qbx::DRefObj {
public:
    RecordfileInfo(const std::string& channelId, uint32_t keyLow, uint32_t keyHigh, const Pavo::RecordFileInfo* entry)
        : strChannelId(channelId), nRecordKey(int64_t((uint64_t(keyHigh) << 32) | keyLow)), bHasEntry(entry != nullptr)
    {
        if (entry)
            fileInfo = *entry;
    }

    std::string strChannelId;
    int64_t nRecordKey;
    bool bHasEntry;
    Pavo::RecordFileInfo fileInfo; // byCode source, nValue2 record type, times, name, length in KB

protected:
    ~RecordfileInfo() override = default;
};

} // namespace Wyn
