#pragma once
// The custom window layout of a task: row x col cells.
#include <cstdint>
#include <list>
#include <memory>

namespace Wyn {

struct XmlWnd {
    explicit XmlWnd(int cellId = 0) : id(cellId) {}
    void Set(int en, int comb, int ax1, int ay1, int ax2, int ay2)
    {
        enable = en == 1 ? 1 : 0;
        combine = comb;
        x1 = ax1;
        y1 = ay1;
        x2 = ax2;
        y2 = ay2;
    }
    XmlWnd* Clone() const { return new XmlWnd(*this); }

    int32_t id;
    uint8_t enable = 0;
    int32_t combine = 0;
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
};

class XmlSplit {
public:
    XmlSplit(int count, int row, int col) : m_count(count), m_row(row), m_col(col) {}
    XmlSplit(const XmlSplit&) = delete;
    XmlSplit& operator=(const XmlSplit&) = delete;

    int Row() const { return m_row; }
    int Col() const { return m_col; }
    int Count() const { return m_count; }
    // Replaces the cells by row x col empty cells with ids 0, 1, 2 ...
    void InitWnds();
    XmlWnd* FindWnd(int id);
    // -1 for none.
    int InsertWnd(XmlWnd* wnd);
    void ClearWnds();
    XmlWnd* GetFirstWnd();
    XmlWnd* GetNextWnd();
    XmlSplit* Clone() const;
    const std::list<std::unique_ptr<XmlWnd>>& Wnds() const { return m_wnds; }

private:
    typedef std::list<std::unique_ptr<XmlWnd>> List;
    int m_count;
    int m_row;
    int m_col;
    List m_wnds;
    List::iterator m_cursor = m_wnds.end();
};

} // namespace Wyn
