#pragma once
// A large body written out by hand: "paramsLen", "paramsData" (the XML
// parameters under "Params"), "size" and "data".
#include <string>

namespace cutest {

inline std::string largeBody(const std::string& params, const std::string& data = std::string())
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?><Params>" + params + "</Params>";
    return "paramsLen=" + std::to_string(xml.size()) + "&paramsData=" + xml + "&size=" + std::to_string(data.size()) +
           "&data=" + data;
}

// The text with the printer's white space between elements taken out.
inline std::string compact(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '>') {
            size_t j = i + 1;
            while (j < text.size() && (text[j] == ' ' || text[j] == '\n' || text[j] == '\r' || text[j] == '\t'))
                ++j;
            out += '>';
            if (j < text.size() && text[j] == '<') {
                i = j - 1;
                continue;
            }
            continue;
        }
        out += text[i];
    }
    return out;
}

} // namespace cutest
