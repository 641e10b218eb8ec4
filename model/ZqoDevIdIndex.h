#pragma once
// Device-id index of one department tree, in node-id order.
#include <set>
#include <string>
#include <string_view>

#include "model/ZqoId.h"

namespace Zqo {

class ZqoDevIdIndex {
public:
    typedef std::set<std::string, NodeIdCompare> Set;

    void Insert(std::string_view id);
    void Erase(std::string_view id);
    void Clear();
    size_t Size() const { return m_ids.size(); }
    const Set& Ids() const { return m_ids; }

private:
    Set m_ids;
    // Last inserted entry: channel members of one device arrive together.
    Set::iterator m_last = m_ids.end();
};

} // namespace Zqo
