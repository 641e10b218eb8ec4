#include "RuleSketch/RuleSketch.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "qbx/DCharsetConv.h"
#include "qbx/DPrintLog.h"

namespace {

const char* const kLog = "RuleSketch";

struct Shape {
    int kind = 1; // 1 line, 2 region
    QColor colour;
    std::vector<QPoint> points;
    QString name;
};

struct Object {
    uint32_t id = 0;
    QRect box;
    QColor colour;
    std::vector<QPoint> tail;
};

struct Port {
    std::vector<Shape> streamRules, configRules, alarmRules;
    std::vector<Object> objects;
    int rulesFrame = 0, objectsFrame = 0;
    int alarmFrame = -1; // stamped by the first drawing after input
    int life[4] = {};    // frames, 0: no limit
    QColor pen[4] = {QColor(), QColor(255, 255, 0), QColor(0, 255, 0), QColor(0, 255, 0)};
    int penWidth[4] = {2, 2, 2, 1};
    bool showRules = true, showTracks = true;
    int tail = 25;
    int lastFrame = 0, lastWidth = 0, lastHeight = 0;
};

std::mutex g_mutex;
std::map<int, std::unique_ptr<Port>> g_ports;
int g_users = 0; // DRAW_Startup calls not yet ended by DRAW_Cleanup

Port* Find(int port)
{
    auto it = g_ports.find(port);
    return it == g_ports.end() ? nullptr : it->second.get();
}

// Bounded little-endian reader; ok() turns false at the first read past the end.
class Reader {
public:
    Reader(const unsigned char* data, int length) : m_data(data), m_end(length > 0 ? length : 0) {}
    bool ok() const { return m_ok; }
    int pos() const { return m_pos; }
    int left() const { return m_end - m_pos; }
    uint32_t u32() { return uint32_t(take(4)); }
    int32_t i32() { return int32_t(take(4)); }
    int16_t i16() { return int16_t(take(2)); }
    uint16_t u16() { return uint16_t(take(2)); }
    void skip(uint32_t n)
    {
        if (!m_ok || n > uint32_t(left()))
            m_ok = false;
        else
            m_pos += int(n);
    }

private:
    uint64_t take(int n)
    {
        if (!m_ok || left() < n) {
            m_ok = false;
            return 0;
        }
        uint64_t v = 0;
        for (int i = 0; i < n; ++i)
            v |= uint64_t(m_data[m_pos + i]) << (8 * i);
        m_pos += n;
        return v;
    }
    const unsigned char* m_data;
    int m_end;
    int m_pos = 0;
    bool m_ok = true;
};

QColor FromColorRef(uint32_t c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

uint32_t ReadLE32(const unsigned char* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

bool ParseRules(const unsigned char* data, int length, std::vector<Shape>& out, const char** why)
{
    Reader r(data, length);
    while (r.ok() && r.left() > 0) {
        const uint32_t tag = r.u32();
        const uint32_t size = r.u32();
        if (!r.ok() || size > uint32_t(r.left())) {
            *why = "item runs past the end";
            return false;
        }
        if (tag != 1) {
            r.skip(size);
            continue;
        }
        const int start = r.pos();
        Shape s;
        r.u32(); // rule id
        const uint32_t kind = r.u32();
        s.colour = FromColorRef(r.u32());
        const uint32_t n = r.u32();
        if (!r.ok() || (kind != 1 && kind != 2) || n < 2 || n > RULESKETCH_MAX_POINTS || size != 16 + 4 * n) {
            *why = "bad rule item";
            return false;
        }
        s.kind = int(kind);
        for (uint32_t i = 0; i < n; ++i) {
            const int x = r.i16();
            s.points.emplace_back(x, r.i16());
        }
        if (r.pos() - start != int(size)) {
            *why = "bad rule item";
            return false;
        }
        out.push_back(std::move(s));
    }
    if (!r.ok()) {
        *why = "truncated";
        return false;
    }
    return true;
}

bool ParseTracks(const unsigned char* data, int length, std::vector<Object>& out, const char** why)
{
    Reader r(data, length);
    const uint32_t n = r.u32();
    if (!r.ok() || n > RULESKETCH_MAX_OBJECTS) {
        *why = r.ok() ? "too many objects" : "truncated";
        return false;
    }
    for (uint32_t i = 0; i < n; ++i) {
        Object o;
        o.id = r.u32();
        const int left = r.i16(), top = r.i16(), right = r.i16(), bottom = r.i16();
        const uint32_t colour = r.u32();
        const uint16_t m = r.u16();
        r.u16();
        if (!r.ok() || m > RULESKETCH_MAX_POINTS) {
            *why = r.ok() ? "too many tail points" : "truncated";
            return false;
        }
        o.box = QRect(QPoint(left, top), QPoint(right, bottom)).normalized();
        o.colour = colour ? FromColorRef(colour) : QColor();
        for (uint16_t k = 0; k < m; ++k) {
            const int x = r.i16();
            o.tail.emplace_back(x, r.i16());
        }
        if (!r.ok()) {
            *why = "truncated";
            return false;
        }
        out.push_back(std::move(o));
    }
    if (r.left() != 0) {
        *why = "bytes after the last object";
        return false;
    }
    return true;
}

bool Visible(int frame, int stamp, int life)
{
    return life <= 0 || (frame >= stamp && frame - stamp <= life);
}

QPoint ToWindow(const QPoint& p, int w, int h)
{
    return QPoint(int(int64_t(p.x()) * w / 8192), int(int64_t(p.y()) * h / 8192));
}

// Cameras write their on-screen texts (channel title, clock) in the picture's top band: a rule's name
// keeps out of it, under its shape, or over the shape when there is no room under it.
QPoint NamePlace(const QRect& shape, const QFontMetrics& fm, const QString& name, int w, int h)
{
    const int band = h / 5, gap = 4;
    const int x = std::max(0, std::min(shape.left() + gap, w - fm.horizontalAdvance(name)));
    const int under = std::max(shape.bottom() + gap, band) + fm.ascent();
    if (under + fm.descent() <= h)
        return QPoint(x, under);
    return QPoint(x, std::max(shape.top() - gap - fm.descent(), fm.ascent()));
}

void PaintShape(QPainter* p, const Shape& s, const QColor& fallback, int width, int w, int h)
{
    const QColor c = s.colour.isValid() ? s.colour : fallback;
    p->setPen(QPen(c, width));
    p->setBrush(Qt::NoBrush);
    QPolygon poly;
    for (const QPoint& pt : s.points)
        poly << ToWindow(pt, w, h);
    if (s.kind == 2 && poly.size() >= 3)
        p->drawPolygon(poly);
    else
        p->drawPolyline(poly);
    if (!s.name.isEmpty() && !poly.isEmpty())
        p->drawText(NamePlace(poly.boundingRect(), p->fontMetrics(), s.name, w, h), s.name);
}

} // namespace

int DRAW_Startup()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    ++g_users;
    return 0;
}

int DRAW_Cleanup()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_users > 0 && --g_users == 0)
        g_ports.clear();
    return 0;
}

int DRAW_Open(int port)
{
    if (port <= 0 || port > RULESKETCH_MAX_PORT)
        return -1;
    std::lock_guard<std::mutex> lock(g_mutex);
    g_ports[port].reset(new Port);
    return 0;
}

int DRAW_Close(int port)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_ports.erase(port) ? 0 : -1;
}

int DRAW_SetPen(int port, int kind, int colour, int width, int)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    Port* p = Find(port);
    if (!p || kind < 1 || kind > 3)
        return -1;
    if (colour != -1)
        p->pen[kind] = FromColorRef(uint32_t(colour));
    if (width > 0)
        p->penWidth[kind] = width;
    return 0;
}

int DRAW_SetLifeCount(int port, int kind, int count)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    Port* p = Find(port);
    if (!p || kind < 1 || kind > 3)
        return -1;
    p->life[kind] = count;
    return 0;
}

int DRAW_InputRuleData(int port, const char* data, int length, int frame)
{
    if (!data || length <= 0)
        return -1;
    std::vector<Shape> rules;
    const char* why = "";
    if (!ParseRules(reinterpret_cast<const unsigned char*>(data), length, rules, &why)) {
        QBX_ERROR(kLog, "rule data of port %d refused (%d bytes): %s", port, length, why);
        return -1;
    }
    std::lock_guard<std::mutex> lock(g_mutex);
    Port* p = Find(port);
    if (!p)
        return -1;
    p->streamRules = std::move(rules);
    p->rulesFrame = frame;
    return 0;
}

int DRAW_InputTrackData(int port, int, const char* data, int length, int frame)
{
    if (!data || length <= 0)
        return -1;
    std::vector<Object> objects;
    const char* why = "";
    if (!ParseTracks(reinterpret_cast<const unsigned char*>(data), length, objects, &why)) {
        QBX_ERROR(kLog, "track data of port %d refused (%d bytes): %s", port, length, why);
        return -1;
    }
    std::lock_guard<std::mutex> lock(g_mutex);
    Port* p = Find(port);
    if (!p)
        return -1;
    p->objects = std::move(objects);
    p->objectsFrame = frame;
    return 0;
}

int DRAW_Refresh(int port)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    Port* p = Find(port);
    if (!p)
        return -1;
    if (!Visible(p->lastFrame, p->objectsFrame, p->life[DRAW_KIND_OBJECT]))
        p->objects.clear();
    return 0;
}

int DRAW_Draw(int port, QPainter* painter, QWidget* window, int frame)
{
    if (!painter || !window)
        return -1;
    std::lock_guard<std::mutex> lock(g_mutex);
    Port* p = Find(port);
    if (!p)
        return -1;
    const int w = window->width(), h = window->height();
    if (w <= 0 || h <= 0)
        return -1;
    p->lastFrame = frame;
    p->lastWidth = w;
    p->lastHeight = h;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    if (p->showRules) {
        for (const Shape& s : p->configRules)
            PaintShape(painter, s, p->pen[DRAW_KIND_RULE], p->penWidth[DRAW_KIND_RULE], w, h);
        if (Visible(frame, p->rulesFrame, p->life[DRAW_KIND_RULE]))
            for (const Shape& s : p->streamRules)
                PaintShape(painter, s, p->pen[DRAW_KIND_RULE], p->penWidth[DRAW_KIND_RULE], w, h);
        if (!p->alarmRules.empty() && p->alarmFrame < 0)
            p->alarmFrame = frame;
        if (Visible(frame, p->alarmFrame, p->life[DRAW_KIND_OBJECT]))
            for (const Shape& s : p->alarmRules)
                PaintShape(painter, s, QColor(255, 0, 0), p->penWidth[DRAW_KIND_OBJECT], w, h);
    }
    if (p->showTracks && Visible(frame, p->objectsFrame, p->life[DRAW_KIND_OBJECT])) {
        for (const Object& o : p->objects) {
            const QColor c = o.colour.isValid() ? o.colour : p->pen[DRAW_KIND_OBJECT];
            painter->setBrush(Qt::NoBrush);
            painter->setPen(QPen(c, p->penWidth[DRAW_KIND_OBJECT]));
            const QRect box(ToWindow(o.box.topLeft(), w, h), ToWindow(o.box.bottomRight(), w, h));
            painter->drawRect(box);
            painter->drawText(box.topLeft() + QPoint(2, -3), QString::number(o.id));
            const int n = std::min<int>(p->tail, int(o.tail.size()));
            if (n >= 2) {
                painter->setPen(QPen(c, p->penWidth[DRAW_KIND_TAIL]));
                QPolygon tail;
                for (int i = int(o.tail.size()) - n; i < int(o.tail.size()); ++i)
                    tail << ToWindow(o.tail[size_t(i)], w, h);
                painter->drawPolyline(tail);
            }
        }
    }
    painter->restore();
    return 0;
}

int DRAW_SetEnable(int port, int kind, int flag)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    Port* p = Find(port);
    if (!p)
        return -1;
    if (kind == DRAW_RULE)
        p->showRules = flag != 0;
    else if (kind == DRAW_TRACK)
        p->showTracks = flag != 0;
    else
        return -1;
    return 0;
}

int DRAW_Ioctl(int port, int code, void* buffer, int size)
{
    if (!buffer || size < 4)
        return -1;
    std::lock_guard<std::mutex> lock(g_mutex);
    Port* p = Find(port);
    if (!p)
        return -1;
    auto* bytes = static_cast<unsigned char*>(buffer);
    if (code == IVS_TRACKTAIL) {
        const int32_t n = int32_t(ReadLE32(bytes));
        if (n < 0)
            return -1;
        p->tail = n;
        return 0;
    }
    if (code == IVS_OBJECT_AT && size >= 8) {
        const int x = int32_t(ReadLE32(bytes)), y = int32_t(ReadLE32(bytes + 4));
        if (p->lastWidth <= 0 || p->lastHeight <= 0 ||
            !Visible(p->lastFrame, p->objectsFrame, p->life[DRAW_KIND_OBJECT]))
            return -1;
        for (const Object& o : p->objects) {
            const QRect box(ToWindow(o.box.topLeft(), p->lastWidth, p->lastHeight),
                            ToWindow(o.box.bottomRight(), p->lastWidth, p->lastHeight));
            if (box.contains(x, y)) {
                const int32_t id = int32_t(o.id);
                std::memcpy(bytes, &id, 4);
                return 0;
            }
        }
        return -1;
    }
    return -1;
}

int DRAW_InputRuleConfig(int port, int, const RuleSketchBuffer* rules, int)
{
    if (!rules || !rules->buffer || rules->count < 0 ||
        int64_t(rules->count) * RULESKETCH_RULE_SIZE > int64_t(rules->size))
        return -1;
    std::vector<Shape> shapes;
    for (int i = 0; i < rules->count; ++i) {
        const unsigned char* r = rules->buffer + size_t(i) * RULESKETCH_RULE_SIZE;
        Shape s;
        s.kind = int(ReadLE32(r)) == 2 ? 2 : 1;
        s.colour = FromColorRef(ReadLE32(r + 4));
        const uint32_t n = std::min<uint32_t>(ReadLE32(r + 8), RULESKETCH_MAX_POINTS);
        char name[129] = {};
        std::memcpy(name, r + 12, 128);
        s.name = QString::fromUtf8(name);
        for (uint32_t k = 0; k < n; ++k)
            s.points.emplace_back(int32_t(ReadLE32(r + 140 + 8 * k)), int32_t(ReadLE32(r + 144 + 8 * k)));
        shapes.push_back(std::move(s));
    }
    std::lock_guard<std::mutex> lock(g_mutex);
    Port* p = Find(port);
    if (!p)
        return -1;
    p->configRules = std::move(shapes);
    return 0;
}

int DRAW_InputAlarmRule(int port, int, const void* record, int size)
{
    if (!record || size < RULESKETCH_ALARM_ITEMS_AT)
        return -1;
    const auto* r = static_cast<const unsigned char*>(record);
    const int32_t items = int32_t(ReadLE32(r + 296));
    char local[129] = {}, utf8[400] = {};
    std::memcpy(local, r + 132, 128);
    qbx::DCharsetConv(qbx::DCharsetConv::CP_LOCAL, qbx::DCharsetConv::CP_UTF8).Conv(local, -1, utf8, sizeof utf8);
    std::vector<Shape> shapes;
    for (int32_t i = 0; i < items; ++i) {
        const int64_t at = RULESKETCH_ALARM_ITEMS_AT + int64_t(i) * RULESKETCH_ITEM_SIZE;
        if (at + RULESKETCH_ITEM_SIZE > size)
            break;
        const unsigned char* it = r + at;
        const int32_t kind = int32_t(ReadLE32(it));
        const int32_t n = int32_t(ReadLE32(it + 4));
        if (n < 2 || n > RULESKETCH_ITEM_POINTS)
            continue;
        Shape s;
        s.kind = kind == 0 ? (n == 2 ? 1 : 2) : (kind == 2 ? 2 : 1);
        for (int32_t k = 0; k < n; ++k)
            s.points.emplace_back(int32_t(ReadLE32(it + 8 + 8 * k)), int32_t(ReadLE32(it + 12 + 8 * k)));
        if (shapes.empty())
            s.name = QString::fromUtf8(utf8);
        shapes.push_back(std::move(s));
    }
    std::lock_guard<std::mutex> lock(g_mutex);
    Port* p = Find(port);
    if (!p)
        return -1;
    p->alarmRules = std::move(shapes);
    p->alarmFrame = -1;
    return 0;
}
