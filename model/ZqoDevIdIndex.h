#pragma once
// Device-id index of one department tree, in node-id order.
#include <deque>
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
    // Starts fetching what an Insert of id looks at first.
    void Prefetch(std::string_view id) const { m_present.Prefetch(id); }
    // Room for n ids without growing the lookups.
    void Reserve(size_t n) { m_present.Reserve(n); }
    void Clear();
    size_t Size() const
    {
        Settle();
        return m_ids.size();
    }
    const Set& Ids() const
    {
        Settle();
        return m_ids;
    }

private:
    // Files the pending ids in the set: sorted first, so that each one goes
    // in at the set's end, and of equivalent ids the first given stays.
    void Settle() const;
    // Adds id to the set unless an equivalent id is there: the set's text, or null.
    const std::string* File(std::string&& id) const;

    mutable Set m_ids;
    // New ids in the order given, not yet in the set (an index that keeps
    // its order files them at once).
    mutable std::deque<std::string> m_pending;
    // The same ids by exact text, set and pending: most inserts repeat an id
    // already present, most often the one inserted last (the channels of one
    // device).
    mutable ZqoIdHash<bool> m_present;
    std::string m_last;
    bool m_given = false; // Insert was called since the last Clear
    bool m_keepOrder = false;
    std::vector<std::string_view> m_order;
};

} // namespace Zqo
