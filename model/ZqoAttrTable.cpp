#include "model/ZqoAttrTable.h"

#include <algorithm>
#include <cstring>

namespace Zqo {

int XmlInt(const char* v)
{
    if (!v)
        return 0;
    // The library reads numbers from attributes only: one of its own, per thread.
    thread_local pugi::xml_document doc;
    thread_local pugi::xml_attribute a = doc.append_child("n").append_attribute("v");
    a.set_value(v);
    return a.as_int();
}

ZqoAttrTable::ZqoAttrTable(std::initializer_list<const char*> names)
{
    for (const char* n : names)
        m_names.emplace_back(n);
    Index();
}

ZqoAttrTable::ZqoAttrTable(const ZqoAttrTable& base, std::initializer_list<const char*> more)
    : ZqoAttrTable(base, std::vector<const char*>(more))
{
}

ZqoAttrTable::ZqoAttrTable(const ZqoAttrTable& base, const std::vector<const char*>& more) : m_names(base.m_names)
{
    for (const char* n : more)
        m_names.emplace_back(n);
    Index();
}

void ZqoAttrTable::Index()
{
    m_index.reserve(m_names.size() * 2);
    for (size_t i = 0; i < m_names.size(); ++i)
        m_index.emplace(m_names[i], static_cast<int>(i));
    m_keys.reset(new NameKey[m_names.size()]);
    for (size_t i = 0; i < m_names.size(); ++i) {
        NameKey& key = m_keys[i];
        memset(key.head, 0, sizeof(key.head));
        memcpy(key.head, m_names[i].data(), std::min(m_names[i].size(), sizeof(key.head)));
        memset(key.mask, 0, sizeof(key.mask));
        memset(key.mask, 0xFF, std::min(m_names[i].size(), sizeof(key.mask)));
        key.size = m_names[i].size();
    }
    m_after.reset(new std::atomic<int>[m_names.size() + 1]);
    for (size_t i = 0; i <= m_names.size(); ++i)
        m_after[i].store(static_cast<int>(i), std::memory_order_relaxed);
}

} // namespace Zqo
