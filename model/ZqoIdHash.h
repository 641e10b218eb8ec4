#pragma once
// Id -> value lookups in one array (open addressing, linear probing): a
// lookup reads one slot, and the key's text only when the hashes agree.
// The keys are views: their texts must outlive their entries.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

namespace Zqo {

template <class V>
class ZqoIdHash {
public:
    size_t Size() const { return m_size; }

    // The value of key, or null.
    const V* Find(std::string_view key) const
    {
        if (!m_size)
            return nullptr;
        const size_t h = Hash(key);
        for (size_t i = h & Mask();; i = (i + 1) & Mask()) {
            const Slot& s = m_slots[i];
            if (!s.hash)
                return nullptr;
            if (s.hash == h && s.key == key)
                return &s.value;
        }
    }
    // Starts fetching the slot where a search for key begins: a caller that
    // knows a key ahead of its lookup hides the slot's cache miss.
    void Prefetch(std::string_view key) const
    {
        if (!m_slots.empty())
            __builtin_prefetch(&m_slots[Hash(key) & Mask()]);
    }
    // False, with the value left, when key is there.
    bool Insert(std::string_view key, V value)
    {
        return InsertWith(key, value, [key] { return key; });
    }
    // The same with one search where the key is looked up first: a new
    // entry's key is keep(), the lasting text of key's bytes, made only then.
    template <class Keep>
    bool InsertWith(std::string_view key, V value, Keep keep)
    {
        const size_t h = Hash(key);
        size_t i = 0;
        if (!m_slots.empty()) {
            for (i = h & Mask(); m_slots[i].hash; i = (i + 1) & Mask())
                if (m_slots[i].hash == h && m_slots[i].key == key)
                    return false;
        }
        if ((m_size + 1) * 2 > m_slots.size()) {
            // Grown: the free slot is searched again.
            Reserve(m_size + 1);
            for (i = h & Mask(); m_slots[i].hash; i = (i + 1) & Mask()) {
            }
        }
        m_slots[i] = Slot{keep(), value, h};
        ++m_size;
        return true;
    }
    bool Erase(std::string_view key)
    {
        if (!m_size)
            return false;
        const size_t h = Hash(key);
        size_t i = h & Mask();
        for (;; i = (i + 1) & Mask()) {
            if (!m_slots[i].hash)
                return false;
            if (m_slots[i].hash == h && m_slots[i].key == key)
                break;
        }
        // Moves back every later entry of the run whose home slot does not
        // lie between the hole and itself, so no lookup stops at the hole.
        for (size_t j = i;;) {
            j = (j + 1) & Mask();
            if (!m_slots[j].hash)
                break;
            const size_t home = m_slots[j].hash & Mask();
            const bool stays = i <= j ? (i < home && home <= j) : (i < home || home <= j);
            if (stays)
                continue;
            m_slots[i] = m_slots[j];
            i = j;
        }
        m_slots[i] = Slot();
        --m_size;
        return true;
    }
    // Room for n entries without growing.
    void Reserve(size_t n)
    {
        if (n * 2 <= m_slots.size())
            return;
        size_t capacity = 16;
        while (capacity < n * 2)
            capacity *= 2;
        std::vector<Slot> old(capacity);
        old.swap(m_slots);
        for (const Slot& s : old) {
            if (!s.hash)
                continue;
            size_t i = s.hash & Mask();
            while (m_slots[i].hash)
                i = (i + 1) & Mask();
            m_slots[i] = s;
        }
    }
    void Clear()
    {
        m_slots.clear();
        m_size = 0;
    }

private:
    struct Slot {
        std::string_view key;
        V value{};
        size_t hash = 0; // 0: empty
    };
    // Ids are short: up to 16 bytes are read as two words that cover them,
    // mixed inline; longer keys take the library's hash.
    static size_t Hash(std::string_view key)
    {
        const char* p = key.data();
        const size_t n = key.size();
        uint64_t a = 0, b = 0;
        if (n > 16) {
            a = std::hash<std::string_view>()(key);
        } else if (n >= 8) {
            memcpy(&a, p, 8);
            memcpy(&b, p + n - 8, 8);
        } else if (n >= 4) {
            uint32_t x, y;
            memcpy(&x, p, 4);
            memcpy(&y, p + n - 4, 4);
            a = x;
            b = y;
        } else if (n) {
            a = uint64_t(uint8_t(p[0])) | uint64_t(uint8_t(p[n / 2])) << 8 | uint64_t(uint8_t(p[n - 1])) << 16;
        }
        uint64_t h = (a ^ (uint64_t(n) << 56)) * 0x9E3779B97F4A7C15ull ^ ((b << 32) | (b >> 32));
        h = (h ^ (h >> 31)) * 0xBF58476D1CE4E5B9ull;
        h ^= h >> 29;
        return h ? static_cast<size_t>(h) : 1;
    }
    size_t Mask() const { return m_slots.size() - 1; }

    std::vector<Slot> m_slots;
    size_t m_size = 0;
};

} // namespace Zqo
