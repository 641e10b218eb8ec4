#pragma once
// A map from pointers to pointers in one flat table (open addressing,
// linear probing, backward-shift removal): no allocation per entry, for the
// hundreds of thousands of items of a large organisation. A null value means
// no entry; a null key is never stored.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Wyn {

template <class Key, class Value>
class PointerIndex {
public:
    Value* value(const Key* key) const
    {
        if (!key || m_slots.empty())
            return nullptr;
        for (size_t i = Home(key);; i = Next(i)) {
            const Slot& s = m_slots[i];
            if (s.key == key)
                return s.value;
            if (!s.key)
                return nullptr;
        }
    }
    bool contains(const Key* key) const { return value(key) != nullptr; }
    // Sets the key's value; a null value removes the key.
    void insert(const Key* key, Value* value)
    {
        if (!key)
            return;
        if (!value) {
            remove(key);
            return;
        }
        if ((m_count + 1) * 4 > m_slots.size() * 3)
            Grow();
        size_t i = Home(key);
        while (m_slots[i].key && m_slots[i].key != key)
            i = Next(i);
        if (!m_slots[i].key)
            ++m_count;
        m_slots[i] = {key, value};
    }
    // Whether the key was there.
    bool remove(const Key* key)
    {
        if (!key || m_slots.empty())
            return false;
        size_t i = Home(key);
        while (m_slots[i].key != key) {
            if (!m_slots[i].key)
                return false;
            i = Next(i);
        }
        // The entries after the hole that could sit in it move back.
        for (size_t j = Next(i); m_slots[j].key; j = Next(j)) {
            const size_t home = Home(m_slots[j].key);
            if ((j > i && (home <= i || home > j)) || (j < i && home <= i && home > j)) {
                m_slots[i] = m_slots[j];
                i = j;
            }
        }
        m_slots[i] = Slot();
        --m_count;
        return true;
    }
    size_t size() const { return m_count; }
    void clear()
    {
        m_slots.clear();
        m_count = 0;
    }
    void swap(PointerIndex& other)
    {
        m_slots.swap(other.m_slots);
        std::swap(m_count, other.m_count);
        std::swap(m_shift, other.m_shift);
    }
    // Calls f(key, value) for every entry, in no particular order; f must not change the index.
    template <class F>
    void ForEach(F f) const
    {
        for (const Slot& s : m_slots)
            if (s.key)
                f(s.key, s.value);
    }

private:
    struct Slot {
        const Key* key = nullptr;
        Value* value = nullptr;
    };
    size_t Home(const Key* key) const
    {
        // Fibonacci hashing of the address.
        const uint64_t h = uint64_t(reinterpret_cast<uintptr_t>(key)) * 0x9E3779B97F4A7C15ull;
        return size_t(h >> m_shift);
    }
    size_t Next(size_t i) const { return (i + 1) & (m_slots.size() - 1); }
    void Grow()
    {
        std::vector<Slot> old;
        old.swap(m_slots);
        const size_t size = old.empty() ? 16 : old.size() * 2;
        m_slots.assign(size, Slot());
        m_shift = 64;
        for (size_t n = size; n > 1; n >>= 1)
            --m_shift;
        m_count = 0;
        for (const Slot& s : old)
            if (s.key)
                insert(s.key, s.value);
    }

    std::vector<Slot> m_slots;
    size_t m_count = 0;
    int m_shift = 64;
};

} // namespace Wyn
