#include "sdk/Module/CmsTvWallRunInfo.h"

#include <algorithm>
#include <cstring>

namespace Pavo {

namespace {

void PutText(char* at, const std::string& text)
{
    size_t n = std::min(text.size(), kRunTaskTextSize - 1);
    memcpy(at, text.data(), n);
}

std::string GetText(const char* at)
{
    return std::string(at, strnlen(at, kRunTaskTextSize - 1));
}

} // namespace

void AppendRunTask(std::vector<char>& list, const CmsRunTask& task)
{
    size_t at = list.size();
    list.resize(at + kRunTaskEntrySize, 0);
    char* e = list.data() + at;
    uint32_t id = uint32_t(task.wallId);
    for (int i = 0; i < 4; ++i)
        e[i] = char((id >> (8 * i)) & 0xff);
    PutText(e + 4, task.projectName);
    PutText(e + 4 + kRunTaskTextSize, task.taskId);
}

bool ReadRunTask(const std::vector<char>& list, size_t index, CmsRunTask& out)
{
    if (index >= list.size() / kRunTaskEntrySize)
        return false;
    const char* e = list.data() + index * kRunTaskEntrySize;
    uint32_t id = 0;
    for (int i = 0; i < 4; ++i)
        id |= uint32_t(uint8_t(e[i])) << (8 * i);
    out.wallId = int32_t(id);
    out.projectName = GetText(e + 4);
    out.taskId = GetText(e + 4 + kRunTaskTextSize);
    return true;
}

} // namespace Pavo
