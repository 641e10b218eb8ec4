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

// The most bytes of a history file read: 32768 records, more than any tree
// writes; of a longer file only its last records are read.
const size_t kHistoryReadLimit = 32768 * HistoryRecord::kSize;

// Records of a file's bytes; those without channel id are skipped. A short
// tail and records that are not whole and valid (texts ending inside their
// fields, UTF-8 without control characters, a channel item type) are skipped
// too and set corrupt.
std::vector<HistoryRecord> ReadHistoryRecords(const std::string& bytes, bool* corrupt = nullptr);
// 0, or -1 when the file cannot be opened (treated as empty). A file that is
// there but cannot be read (no permission, a folder in its place, a read
// error) or is longer than kHistoryReadLimit sets corrupt as well.
int ReadHistoryFile(const std::string& path, std::vector<HistoryRecord>* out, bool* corrupt = nullptr);

// Moves a damaged file (or what stands in its place) to a free name beside
// it ("X.bad", then "X.bad.2", ...), never over one kept before; the name it
// was kept under, empty when it could not be moved.
std::string KeepHistoryAside(const std::string& path);

// The folder of the history files in place of the program's own folder, which
// cannot be written (empty: the program's folder). A history file not yet
// there is first copied from the program's folder.
void SetHistoryFolder(const std::string& folder);
std::string HistoryFolderSet();
// The program's own folder, with its closing slash; empty when unknown.
std::string ProgramFolder();
// Copies from to to (a new file), readable and writable by its owner only;
// false when nothing was copied.
bool CopyOwnerOnly(const std::string& from, const std::string& to);

// A damaged history file found, for the operator to be told (any thread).
struct DamagedHistory {
    std::string path; // the history file, written again
    std::string kept; // where the damaged file was kept
    size_t recordsKept = 0;
};
void NoteDamagedHistory(const DamagedHistory& damaged);
// The damaged history files found since the last call, oldest first.
std::vector<DamagedHistory> TakeDamagedHistories();
// Appends (or, with truncate, rewrites the file with) the records, flushing after each.
int WriteHistoryFile(const std::string& path, const std::vector<HistoryRecord>& records, bool truncate);

} // namespace Wyn
