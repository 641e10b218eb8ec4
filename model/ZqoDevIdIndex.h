#pragma once
// Device-id index of one department tree, in node-id order.
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "model/ZqoId.h"

namespace Zqo {

class ZqoDevIdIndex {
public:
    typedef std::set<std::string, NodeIdCompare> Set;

    void Insert(std::string_view id);
    // Inserts the ids that part took in, in the order it took them.
    void InsertInOrder(const ZqoDevIdIndex& part);
    // Makes the index remember the order it takes ids in (for InsertInOrder).
    void KeepOrder() { m_keepOrder = true; }
    void Erase(std::string_view id);
    void Clear();
    size_t Size() const { return m_ids.size(); }
    const Set& Ids() const { return m_ids; }

private:
    Set m_ids;
    // The same ids by exact text: most inserts repeat an id already present,
    // most often the one inserted last (the channels of one device).
    std::unordered_set<std::string_view> m_present;
    std::string m_last;
    bool m_keepOrder = false;
    std::vector<std::string_view> m_order;
};

} // namespace Zqo
