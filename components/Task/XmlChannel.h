#pragma once
// One channel of a task window in the task file.
#include <cstdint>
#include <string>

namespace Wyn {

struct XmlChannel {
    std::string id; // at most 63 bytes
    int32_t subStream = 0;
    uint32_t timeSpan = 0; // seconds
    int32_t presetPos = -1;
    std::string deviceId; // at most 63 bytes
    int32_t no = -1;
    int32_t devType = 0;
    std::string text;    // at most 255 bytes
    std::string devInfo; // at most 255 bytes
    int32_t rotateDegree = 0;
    int32_t nodeType = 0;

    XmlChannel* Clone() const { return new XmlChannel(*this); }
};

// Keeps at most max bytes of a text.
inline std::string CutText(const std::string& text, size_t max)
{
    return text.size() > max ? text.substr(0, max) : text;
}

} // namespace Wyn
