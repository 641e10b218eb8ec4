#pragma once
// The running-task list of a TV wall as the 621 record holds it: packed
// entries of kRunTaskEntrySize bytes each, a little-endian 32-bit wall id,
// then the project name and the task id, 256 bytes each, zero-terminated.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Pavo {

struct CmsRunTask {
    int32_t wallId = 0;
    std::string projectName; // at most 255 characters
    std::string taskId;      // at most 255 characters
};

const size_t kRunTaskTextSize = 256;
const size_t kRunTaskEntrySize = 4 + 2 * kRunTaskTextSize;

// Appends one entry; the texts are cut to 255 characters.
void AppendRunTask(std::vector<char>& list, const CmsRunTask& task);
// Entry index of list; false when the list holds no such entry.
bool ReadRunTask(const std::vector<char>& list, size_t index, CmsRunTask& out);

} // namespace Pavo
