#pragma once
// Device-id index of one department tree, in node-id order.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/ZqoId.h"
#include "model/ZqoIdHash.h"

namespace Zqo {

class ZqoDevIdIndex {
public:
    typedef std::set<std::string, NodeIdCompare> Set;

    void Insert(std::string_view id);
    // The same as inserting here every id the parts were given, one part
    // after the other. The parts must keep their order (KeepOrder).
    void InsertParts(const std::vector<const ZqoDevIdIndex*>& parts);
    // Makes the index remember the order it takes ids in (for InsertParts).
    void KeepOrder() { m_keepOrder = true; }
    void Erase(std::string_view id);
    void Clear();
    size_t Size() const { return m_ids.size(); }
    const Set& Ids() const { return m_ids; }

private:
    Set m_ids;
    // The same ids by exact text: most inserts repeat an id already present,
    // most often the one inserted last (the channels of one device).
    ZqoIdHash<bool> m_present;
    std::string m_last;
    bool m_given = false; // Insert was called since the last Clear
    bool m_keepOrder = false;
    std::vector<std::string_view> m_order;
};

} // namespace Zqo
