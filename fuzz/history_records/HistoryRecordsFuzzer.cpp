// Any bytes as a history file. Oracle: every record read has a channel id
// and texts within their fields, a file of whole, well-ended records is not
// called corrupt, and the records written and read again are the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "components/TreeDataManager/HistoryRecord.h"

using Wyn::HistoryRecord;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 64 * HistoryRecord::kSize)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    bool corrupt = false;
    const std::vector<HistoryRecord> first = Wyn::ReadHistoryRecords(bytes, &corrupt);
    if (first.size() > size / HistoryRecord::kSize)
        abort();
    if (!corrupt && size % HistoryRecord::kSize != 0)
        abort();
    std::string written;
    for (const HistoryRecord& r : first) {
        if (r.strChannelId.empty() || r.strChannelId.size() >= HistoryRecord::kChannelIdSize ||
            r.strName.size() >= HistoryRecord::kNameSize)
            abort();
        uint8_t out[HistoryRecord::kSize];
        r.Encode(out);
        written.append(reinterpret_cast<const char*>(out), sizeof out);
    }
    bool again = false;
    const std::vector<HistoryRecord> second = Wyn::ReadHistoryRecords(written, &again);
    if (again || second.size() != first.size())
        abort();
    for (size_t i = 0; i < first.size(); ++i)
        if (second[i].strName != first[i].strName || second[i].strChannelId != first[i].strChannelId ||
            second[i].nItemType != first[i].nItemType || second[i].nChannelNum != first[i].nChannelNum)
            abort();
    return 0;
}
