#include "ui/VideoWnd/QWndSplitTable.h"

#include <QFile>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <pugixml.hpp>

#include "qbx/DPrintLog.h"

namespace Wyn {

namespace {

const int kCounts[QWndSplitTable::kEntries] = {1, 4, 6, 8, 9, 13, 16, 20, 25, 36, 49, 64};

struct Tables {
    SmartWnd_SplitInfo_t normal[QWndSplitTable::kEntries];
    SmartWnd_SplitInfo_t custom[QWndSplitTable::kEntries];
    Tables() { Fill(); }
    void Fill()
    {
        for (int i = 0; i < QWndSplitTable::kEntries; ++i) {
            normal[i] = QWndSplitTable::BuiltInSplit(i);
            custom[i] = normal[i];
        }
    }
};

Tables& TheTables()
{
    static Tables tables;
    return tables;
}

// Marks a combined cell spanning columns x1..x2 and rows y1..y2.
void Combine(SmartWnd_SplitInfo_t& s, int x1, int y1, int x2, int y2)
{
    for (int r = y1; r <= y2; ++r)
        for (int c = x1; c <= x2; ++c)
            s.cells[r * s.col + c] = SmartWnd_CellInfo_t{0, 0, 0, 0, 0, 0};
    s.cells[y1 * s.col + x1] = SmartWnd_CellInfo_t{1, 1, x1, y1, x2, y2};
    s.count -= (x2 - x1 + 1) * (y2 - y1 + 1) - 1;
}

// Whole decimal number of an attribute; false when missing or not a number.
bool ReadInt(const pugi::xml_node& node, const char* name, int* out)
{
    const pugi::xml_attribute a = node.attribute(name);
    if (!a)
        return false;
    const char* text = a.value();
    if (!*text)
        return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    if (errno || *end || v < INT_MIN || v > INT_MAX)
        return false;
    *out = int(v);
    return true;
}

bool ReadSplit(const pugi::xml_node& node, SmartWnd_SplitInfo_t* out, QString* why)
{
    SmartWnd_SplitInfo_t s;
    if (!ReadInt(node, "row", &s.row) || !ReadInt(node, "col", &s.col) || !ReadInt(node, "count", &s.count)) {
        *why = "split without row, col or count";
        return false;
    }
    if (s.row < 1 || s.col < 1 || s.row * s.col > 64) {
        *why = QString("split of %1 x %2 cells").arg(s.row).arg(s.col);
        return false;
    }
    bool seen[64] = {};
    for (pugi::xml_node w = node.child("Wnd"); w; w = w.next_sibling("Wnd")) {
        int id = 0;
        SmartWnd_CellInfo_t c;
        if (!ReadInt(w, "id", &id) || !ReadInt(w, "enable", &c.enable) || !ReadInt(w, "combine", &c.combine) ||
            !ReadInt(w, "x1", &c.x1) || !ReadInt(w, "y1", &c.y1) || !ReadInt(w, "x2", &c.x2) ||
            !ReadInt(w, "y2", &c.y2)) {
            *why = "cell without id, enable, combine or corners";
            return false;
        }
        if (id < 0 || id >= s.row * s.col || seen[id]) {
            *why = QString("cell id %1").arg(id);
            return false;
        }
        seen[id] = true;
        s.cells[id] = c;
    }
    const QString bad = QWndSplitTable::Check(s);
    if (!bad.isEmpty()) {
        *why = bad;
        return false;
    }
    *out = s;
    return true;
}

void WriteSplit(pugi::xml_node parent, int id, const SmartWnd_SplitInfo_t& s)
{
    pugi::xml_node n = parent.append_child("Split");
    n.append_attribute("id") = id;
    n.append_attribute("row") = s.row;
    n.append_attribute("col") = s.col;
    n.append_attribute("count") = s.count;
    for (int i = 0; i < s.row * s.col && i < 64; ++i) {
        const SmartWnd_CellInfo_t& c = s.cells[i];
        pugi::xml_node w = n.append_child("Wnd");
        w.append_attribute("id") = i;
        w.append_attribute("enable") = c.enable;
        w.append_attribute("combine") = c.combine;
        w.append_attribute("x1") = c.x1;
        w.append_attribute("y1") = c.y1;
        w.append_attribute("x2") = c.x2;
        w.append_attribute("y2") = c.y2;
    }
}

// Reads one section into table; ids run from base to base + 11.
bool ReadSection(const pugi::xml_node& section, int base, SmartWnd_SplitInfo_t* table, QString* why)
{
    for (pugi::xml_node n = section.child("Split"); n; n = n.next_sibling("Split")) {
        int id = 0;
        if (!ReadInt(n, "id", &id) || id < base || id >= base + QWndSplitTable::kEntries) {
            *why = QString("split id %1 in %2").arg(n.attribute("id").value()).arg(section.name());
            return false;
        }
        if (!ReadSplit(n, &table[id - base], why)) {
            *why = QString("%1 split %2: %3").arg(section.name()).arg(id).arg(*why);
            return false;
        }
        if (base == 0 && table[id].count != kCounts[id]) {
            *why = QString("NormalSplit split %1 has %2 windows").arg(id).arg(table[id].count);
            return false;
        }
    }
    return true;
}

} // namespace

int QWndSplitTable::EntryCount(int entry)
{
    return entry >= 0 && entry < kEntries ? kCounts[entry] : -1;
}

int QWndSplitTable::EntryForCount(int count)
{
    for (int i = 1; i < kEntries; ++i)
        if (kCounts[i] == count)
            return i;
    return 0;
}

SmartWnd_SplitInfo_t QWndSplitTable::PlainSplit(int rows, int cols)
{
    SmartWnd_SplitInfo_t s;
    if (rows < 1 || cols < 1 || rows * cols > 64)
        return s;
    s.row = rows;
    s.col = cols;
    s.count = rows * cols;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            s.cells[r * cols + c] = SmartWnd_CellInfo_t{1, 0, c, r, c, r};
    return s;
}

SmartWnd_SplitInfo_t QWndSplitTable::BuiltInSplit(int entry)
{
    SmartWnd_SplitInfo_t s;
    switch (EntryCount(entry)) {
    case 4: return PlainSplit(2, 2);
    case 6:
        s = PlainSplit(3, 3);
        Combine(s, 0, 0, 1, 1);
        return s; // one large, five small
    case 8:
        s = PlainSplit(4, 4);
        Combine(s, 0, 0, 2, 2);
        return s; // one large, seven small
    case 9: return PlainSplit(3, 3);
    case 13:
        s = PlainSplit(4, 4);
        Combine(s, 1, 1, 2, 2);
        return s; // large centre, twelve around
    case 16: return PlainSplit(4, 4);
    case 20:
        s = PlainSplit(6, 6);
        Combine(s, 0, 0, 2, 2);
        Combine(s, 3, 0, 5, 2);
        return s; // two large on top
    case 25: return PlainSplit(5, 5);
    case 36: return PlainSplit(6, 6);
    case 49: return PlainSplit(7, 7);
    case 64: return PlainSplit(8, 8);
    default: return PlainSplit(1, 1);
    }
}

SmartWnd_SplitInfo_t* QWndSplitTable::NormalSplits()
{
    return TheTables().normal;
}

SmartWnd_SplitInfo_t* QWndSplitTable::CustomSplits()
{
    return TheTables().custom;
}

const SmartWnd_SplitInfo_t* QWndSplitTable::CustomSplit(int id)
{
    if (id < kCustomBase || id >= kCustomBase + kEntries)
        return nullptr;
    return &TheTables().custom[id - kCustomBase];
}

void QWndSplitTable::ResetToBuiltIn()
{
    TheTables().Fill();
}

QString QWndSplitTable::Check(const SmartWnd_SplitInfo_t& s)
{
    if (s.row < 1 || s.col < 1 || s.row * s.col > 64)
        return QString("split of %1 x %2 cells").arg(s.row).arg(s.col);
    bool covered[64] = {};
    int windows = 0;
    for (int r = 0; r < s.row; ++r) {
        for (int c = 0; c < s.col; ++c) {
            const SmartWnd_CellInfo_t& cell = s.cells[r * s.col + c];
            if (!cell.enable)
                continue;
            int x1 = c, y1 = r, x2 = c, y2 = r;
            if (cell.combine) {
                if (cell.x1 != c || cell.y1 != r || cell.x2 < c || cell.y2 < r || cell.x2 >= s.col || cell.y2 >= s.row)
                    return QString("combined cell %1 spans %2,%3 to %4,%5")
                        .arg(r * s.col + c)
                        .arg(cell.x1)
                        .arg(cell.y1)
                        .arg(cell.x2)
                        .arg(cell.y2);
                x2 = cell.x2;
                y2 = cell.y2;
            }
            for (int y = y1; y <= y2; ++y)
                for (int x = x1; x <= x2; ++x) {
                    if (covered[y * s.col + x])
                        return QString("cell %1 covered twice").arg(y * s.col + x);
                    covered[y * s.col + x] = true;
                }
            ++windows;
        }
    }
    if (windows < 1 || windows != s.count)
        return QString("count %1 for %2 windows").arg(s.count).arg(windows);
    return QString();
}

QVector<QRect> QWndSplitTable::WindowCells(const SmartWnd_SplitInfo_t& s)
{
    QVector<QRect> out;
    if (!Check(s).isEmpty())
        return out;
    for (int r = 0; r < s.row; ++r)
        for (int c = 0; c < s.col; ++c) {
            const SmartWnd_CellInfo_t& cell = s.cells[r * s.col + c];
            if (!cell.enable)
                continue;
            if (cell.combine)
                out.append(QRect(QPoint(c, r), QPoint(cell.x2, cell.y2)));
            else
                out.append(QRect(c, r, 1, 1));
        }
    return out;
}

QVector<QRect> QWndSplitTable::GridRects(int rows, int cols, const QVector<QRect>& cells, const QSize& area)
{
    QVector<QRect> out;
    if (rows < 1 || cols < 1)
        return out;
    const int w = qMax(0, area.width()), h = qMax(0, area.height());
    for (const QRect& c : cells) {
        const int left = c.x() * w / cols, right = (c.x() + c.width()) * w / cols;
        const int top = c.y() * h / rows, bottom = (c.y() + c.height()) * h / rows;
        out.append(QRect(left, top, right - left, bottom - top));
    }
    return out;
}

QVector<QRect> QWndSplitTable::WindowRects(const SmartWnd_SplitInfo_t& s, const QSize& area)
{
    return GridRects(s.row, s.col, WindowCells(s), area);
}

int QWndSplitTable::Load(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return 1;
    QString why;
    Tables read;
    if (!file.open(QIODevice::ReadOnly)) {
        why = "cannot be read";
    } else {
        const QByteArray bytes = file.readAll();
        pugi::xml_document doc;
        const pugi::xml_parse_result ok = doc.load_buffer(bytes.constData(), size_t(bytes.size()));
        const pugi::xml_node root = doc.child("WndSplit");
        if (!ok)
            why = QString("not XML: %1").arg(ok.description());
        else if (!root)
            why = "no WndSplit element";
        else if (ReadSection(root.child("NormalSplit"), 0, read.normal, &why))
            ReadSection(root.child("CustomSplit"), kCustomBase, read.custom, &why);
    }
    if (!why.isEmpty()) {
        TheTables().Fill();
        QBX_ERROR("videownd", "%s is corrupt (%s), built-in splits used", qPrintable(path), qPrintable(why));
        return -1;
    }
    TheTables() = read;
    return 0;
}

int QWndSplitTable::Save(const QString& path)
{
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = doc.append_child("WndSplit");
    pugi::xml_node normal = root.append_child("NormalSplit");
    pugi::xml_node custom = root.append_child("CustomSplit");
    for (int i = 0; i < kEntries; ++i) {
        WriteSplit(normal, i, TheTables().normal[i]);
        WriteSplit(custom, kCustomBase + i, TheTables().custom[i]);
    }
    if (!doc.save_file(path.toLocal8Bit().constData(), "  ", pugi::format_default, pugi::encoding_utf8)) {
        QBX_ERROR("videownd", "%s cannot be written", qPrintable(path));
        return -1;
    }
    return 0;
}

} // namespace Wyn
