#pragma once
// In-memory layout of one TV wall: the wall, its screens (nested to any
// depth, each with its sub-TV rectangles) and the groups of screens sharing a
// code. Every record owns what it holds; lookups hand out copies.
#include <map>
#include <memory>
#include <string>

namespace Wyn {

struct TVWallSubTvRect {
    int id = 0;
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// An ordered map of owned records with one browse cursor. GetNext gives
// nothing until GetFirst placed the cursor since the last change.
template <class K, class V>
class TVWallCursorMap {
public:
    // 0 and takes the record; -1 and leaves it with the caller when missing or the key is present.
    int Add(const K& key, std::unique_ptr<V>& record)
    {
        if (!record || m_items.count(key))
            return -1;
        m_items.emplace(key, std::move(record));
        m_placed = false;
        return 0;
    }
    // Stores the record under the key, releasing one already there.
    void Put(const K& key, std::unique_ptr<V> record)
    {
        m_items[key] = std::move(record);
        m_placed = false;
    }
    std::unique_ptr<V> Find(const K& key) const
    {
        auto it = m_items.find(key);
        return it == m_items.end() ? nullptr : CopyOf(*it->second);
    }
    std::unique_ptr<V> First()
    {
        m_cursor = m_items.begin();
        m_placed = m_cursor != m_items.end();
        return m_placed ? CopyOf(*m_cursor->second) : nullptr;
    }
    std::unique_ptr<V> Next()
    {
        if (!m_placed || m_cursor == m_items.end() || ++m_cursor == m_items.end()) {
            m_placed = false;
            return nullptr;
        }
        return CopyOf(*m_cursor->second);
    }
    void Clear()
    {
        m_items.clear();
        m_placed = false;
    }
    // Calls f on every record in key order; the cursor stays.
    template <class F>
    void Each(F f) const
    {
        for (const auto& e : m_items)
            f(*e.second);
    }
    // Copies of every record into another map (used by Clone).
    void CopyInto(TVWallCursorMap& other) const
    {
        for (const auto& e : m_items) {
            std::unique_ptr<V> copy = CopyOf(*e.second);
            other.Add(e.first, copy);
        }
    }

private:
    static std::unique_ptr<V> CopyOf(const V& v) { return TVWallCopy(v); }

    std::map<K, std::unique_ptr<V>> m_items;
    typename std::map<K, std::unique_ptr<V>>::iterator m_cursor;
    bool m_placed = false;
};

inline std::unique_ptr<TVWallSubTvRect> TVWallCopy(const TVWallSubTvRect& r)
{
    return std::make_unique<TVWallSubTvRect>(r);
}

struct TVWallScreen_t {
    int id = 0;
    std::string name;
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    std::string code;
    int unit = 0;
    int seq = 0;
    int type = 0;
    int deviceType = 0;
    int screenAlarmWall = 0;
    int screenSeq = 0;
    std::string sn;
};

class TVWallScreen_Info {
public:
    void SetInfo(const TVWallScreen_t& info) { m_info = info; }
    void GetInfo(TVWallScreen_t& info) const { info = m_info; }
    const TVWallScreen_t& Info() const { return m_info; }

    int AddSubScreen(int id, std::unique_ptr<TVWallScreen_Info>& screen) { return m_subs.Add(id, screen); }
    std::unique_ptr<TVWallScreen_Info> FindSubScreen(int id) const { return m_subs.Find(id); }
    std::unique_ptr<TVWallScreen_Info> GetFirstSubScreen() { return m_subs.First(); }
    std::unique_ptr<TVWallScreen_Info> GetNextSubScreen() { return m_subs.Next(); }

    int AddRect(int id, const TVWallSubTvRect& rect);
    std::unique_ptr<TVWallSubTvRect> FindRect(int id) const;
    std::unique_ptr<TVWallSubTvRect> GetFirstRect();
    std::unique_ptr<TVWallSubTvRect> GetNextRect();

    void Clear();
    // Clears this screen, then takes the source's fixed part and copies of its sub-screens and rectangles.
    void CopyFrom(const TVWallScreen_Info& source);
    std::unique_ptr<TVWallScreen_Info> Clone() const;

private:
    TVWallScreen_t m_info;
    TVWallCursorMap<int, TVWallScreen_Info> m_subs;
    TVWallCursorMap<int, TVWallSubTvRect> m_rects;
};

class TVWallScreenGroup_Info {
public:
    void SetInfo(const std::string& code, int deviceType)
    {
        m_code = code;
        m_deviceType = deviceType;
    }
    void GetInfo(std::string& code, int& deviceType) const
    {
        code = m_code;
        deviceType = m_deviceType;
    }
    const std::string& Code() const { return m_code; }
    int DeviceType() const { return m_deviceType; }

    int AddScreen1(int id, std::unique_ptr<TVWallScreen_Info>& s) { return m_first.Add(id, s); }
    int AddScreen2(int id, std::unique_ptr<TVWallScreen_Info>& s) { return m_second.Add(id, s); }
    std::unique_ptr<TVWallScreen_Info> FindScreen1(int id) const { return m_first.Find(id); }
    std::unique_ptr<TVWallScreen_Info> FindScreen2(int id) const { return m_second.Find(id); }
    std::unique_ptr<TVWallScreen_Info> GetFirstScreen1() { return m_first.First(); }
    std::unique_ptr<TVWallScreen_Info> GetNextScreen1() { return m_first.Next(); }
    std::unique_ptr<TVWallScreen_Info> GetFirstScreen2() { return m_second.First(); }
    std::unique_ptr<TVWallScreen_Info> GetNextScreen2() { return m_second.Next(); }
    void ClearScreens1() { m_first.Clear(); }
    void ClearScreens2() { m_second.Clear(); }

    std::unique_ptr<TVWallScreenGroup_Info> Clone() const;

private:
    std::string m_code;
    int m_deviceType = 0;
    TVWallCursorMap<int, TVWallScreen_Info> m_first;
    TVWallCursorMap<int, TVWallScreen_Info> m_second;
};

struct TVWall_t {
    int id = 0;
    std::string name;
    std::string code;
    float xmultiple = 0;
    float ymultiple = 0;
    int state = 0;
};

class TVWall_Info {
public:
    void SetInfo(const TVWall_t& info) { m_info = info; }
    void GetInfo(TVWall_t& info) const { info = m_info; }
    const TVWall_t& Info() const { return m_info; }

    int AddGroup(const std::string& code, std::unique_ptr<TVWallScreenGroup_Info>& g) { return m_groups.Add(code, g); }
    std::unique_ptr<TVWallScreenGroup_Info> FindGroup(const std::string& code) const { return m_groups.Find(code); }
    std::unique_ptr<TVWallScreenGroup_Info> GetFirstGroup() { return m_groups.First(); }
    std::unique_ptr<TVWallScreenGroup_Info> GetNextGroup() { return m_groups.Next(); }

    int AddScreen(int id, std::unique_ptr<TVWallScreen_Info>& s) { return m_screens.Add(id, s); }
    std::unique_ptr<TVWallScreen_Info> FindScreen(int id) const { return m_screens.Find(id); }
    std::unique_ptr<TVWallScreen_Info> GetFirstScreen() { return m_screens.First(); }
    std::unique_ptr<TVWallScreen_Info> GetNextScreen() { return m_screens.Next(); }

    void Clear();
    // Takes the source's fixed part and adds copies of its groups and screens.
    void CopyFrom(const TVWall_Info& source);
    std::unique_ptr<TVWall_Info> Clone() const;

private:
    TVWall_t m_info;
    // std::string orders bytewise, as the group codes are compared.
    TVWallCursorMap<std::string, TVWallScreenGroup_Info> m_groups;
    TVWallCursorMap<int, TVWallScreen_Info> m_screens;
};

inline std::unique_ptr<TVWallScreen_Info> TVWallCopy(const TVWallScreen_Info& s)
{
    return s.Clone();
}
inline std::unique_ptr<TVWallScreenGroup_Info> TVWallCopy(const TVWallScreenGroup_Info& g)
{
    return g.Clone();
}
inline std::unique_ptr<TVWall_Info> TVWallCopy(const TVWall_Info& w)
{
    return w.Clone();
}

} // namespace Wyn
