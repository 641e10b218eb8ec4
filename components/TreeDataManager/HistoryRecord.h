#pragma once
// One record of the tree's history file: 332 bytes, little-endian, records
// back to back without a header.
#include <cstdint>
#include <string>
#include <vector>

namespace Wyn {

struct HistoryRecord {
    static const size_t kSize = 332;
    static const size_t kNameSize = 260;
    static const size_t kChannelIdSize = 64;

    std::string strName;      // cut to 259 bytes
    std::string strChannelId; // cut to 63 bytes
    int32_t nItemType = 44;
    int32_t nChannelNum = 0;

    // Writes the record's bytes, field by field.
    void Encode(uint8_t out[kSize]) const;
    static HistoryRecord Decode(const uint8_t in[kSize]);
};

// Records of a file's bytes; those without channel id are skipped. A short
// tail and records whose texts do not end inside their fields are skipped
// too and set corrupt.
std::vector<HistoryRecord> ReadHistoryRecords(const std::string& bytes, bool* corrupt = nullptr);
// 0, or -1 when the file cannot be opened (treated as empty).
int ReadHistoryFile(const std::string& path, std::vector<HistoryRecord>* out, bool* corrupt = nullptr);
// Appends (or, with truncate, rewrites the file with) the records, flushing after each.
int WriteHistoryFile(const std::string& path, const std::vector<HistoryRecord>& records, bool truncate);

} // namespace Wyn
