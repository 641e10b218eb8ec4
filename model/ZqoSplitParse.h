#pragma once
// A large organisation document parsed in pieces on several threads: the
// children of its "Devices" element in runs of their own, the rest as one
// document. The text is left as it was, so a caller whose text does not
// split (or does not parse) can still parse it whole.
#include <cstddef>
#include <memory>
#include <vector>

#include <pugixml.hpp>

namespace Zqo {

class ZqoSplitParse {
public:
    // Texts whose device part is shorter than this are parsed whole.
    enum { MIN_SPLIT_BYTES = 1 << 20, MIN_RUN_BYTES = 256 << 10 };

    // True when text split and every piece parsed to what one parse of the
    // whole text would give; false otherwise (nothing to use).
    bool Parse(const char* text, size_t length, int threads);
    // The document without the device elements: its "Devices" element is empty.
    pugi::xml_document& Outer() { return m_outer; }
    // The roots of the runs, in document order: their children are the
    // children of "Devices".
    const std::vector<pugi::xml_node>& DeviceLists() const { return m_lists; }

private:
    std::vector<char> m_outerText;
    pugi::xml_document m_outer;
    std::vector<std::unique_ptr<pugi::xml_document>> m_runs;
    std::vector<pugi::xml_node> m_lists;
};

} // namespace Zqo
