#include <cstdio>
#include <cstring>
#include <ctime>

#include "components/Download/DownloadRecords.h"

namespace Wyn {

namespace {

// Characters a file name cannot carry become '_', and so does a "..".
std::string Clean(const char* text)
{
    std::string out = text ? text : "";
    for (char& c : out)
        if (strchr("\\/:*?\"<>|", c))
            c = '_';
    for (size_t at = out.find(".."); at != std::string::npos; at = out.find("..", at))
        out.replace(at, 2, "_");
    return out;
}

struct tm Local(int64_t seconds)
{
    time_t t = time_t(seconds);
    struct tm out = {};
    localtime_r(&t, &out);
    return out;
}

} // namespace

void MakeDownloadFileName(char* buffer, int length, const char* deviceName, const char* channelName, int64_t begin,
                          int64_t end, const char* text, const char* extension)
{
    if (!buffer || length <= 0)
        return;
    const struct tm b = Local(begin), e = Local(end);
    snprintf(buffer, size_t(length), "%s_%s_%d%02d%02d%02d%02d%02d_%d%02d%02d%02d%02d%02d_%s.%s",
             Clean(deviceName).c_str(), Clean(channelName).c_str(), b.tm_year + 1900, b.tm_mon + 1, b.tm_mday,
             b.tm_hour, b.tm_min, b.tm_sec, e.tm_year + 1900, e.tm_mon + 1, e.tm_mday, e.tm_hour, e.tm_min, e.tm_sec,
             Clean(text).c_str(), Clean(extension).c_str());
}

bool SetRecordFileExt(int streamType, const std::string& name, std::string& newName)
{
    newName = name;
    const char* ext = nullptr;
    switch (streamType) {
    case 1: ext = ".zav"; break;
    case 2: ext = ".hav"; break;
    case 3: ext = ".ts"; break;
    case 4: ext = ".bav"; break;
    default: return false;
    }
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0)
        return false;
    if (name.compare(dot, std::string::npos, ext) == 0)
        return false;
    newName = name.substr(0, dot) + ext;
    return true;
}

} // namespace Wyn
