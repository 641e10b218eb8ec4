#include "ui/common/QIvsPicRuleDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <QCoreApplication>
#include <QPainter>

#include "jpeg_tagio/jpeg_tagio.h"
#include "ui/common/IDrawDescription.h"
#include "ui/common/QCommonNames.h"
#include "zvconfigsdk/ZvEventInfo.h"

namespace Wyn {

namespace {
const QColor kBlue(0, 0, 255, 255);
const QColor kRed(255, 0, 0, 255);

struct Frame {
    int left, top, w, h;
    QPointF Map(const ZvPoint& pt) const
    {
        return QPointF(left + int(qint64(pt.x) * w / 8192), top + int(qint64(pt.y) * h / 8192));
    }
    QPointF Map(int x, int y) const
    {
        return QPointF(left + int(qint64(x) * w / 8192), top + int(qint64(y) * h / 8192));
    }
};

void DrawPolyline(QPainter* p, const Frame& f, const ZvPointList& l, bool closed)
{
    const int n = qMin(l.count, int(ZV_MAX_POINTS));
    if (n < 2)
        return;
    for (int i = 0; i + 1 < n; ++i)
        p->drawLine(f.Map(l.points[i]), f.Map(l.points[i + 1]));
    if (closed)
        p->drawLine(f.Map(l.points[n - 1]), f.Map(l.points[0]));
}

void DrawBox(QPainter* p, const Frame& f, const ZvBox& b)
{
    const QPointF tl = f.Map(b.left, b.top);
    const QPointF br = f.Map(b.right, b.bottom);
    p->drawLine(tl, QPointF(br.x(), tl.y()));
    p->drawLine(QPointF(br.x(), tl.y()), br);
    p->drawLine(br, QPointF(tl.x(), br.y()));
    p->drawLine(QPointF(tl.x(), br.y()), tl);
}

int SegmentLength(QPointF a, QPointF b)
{
    return int(std::hypot(b.x() - a.x(), b.y() - a.y()));
}
} // namespace

QIvsPicRuleDrawer::QIvsPicRuleDrawer(QObject* parent) : QObject(parent) {}

QIvsPicRuleDrawer::~QIvsPicRuleDrawer()
{
    Clear();
}

void QIvsPicRuleDrawer::Clear()
{
    delete[] m_pPicData;
    m_pPicData = nullptr;
    m_nPicLen = 0;
    delete[] m_pEventData;
    m_pEventData = nullptr;
    delete[] m_pEventRecord;
    m_pEventRecord = nullptr;
    m_nBlockLen = 0;
    m_nEventType = 0;
}

int QIvsPicRuleDrawer::LoadPicInfo(const char* path)
{
    if (!path)
        return -1;
    FILE* f = std::fopen(path, "rb");
    if (!f)
        return -1;
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    if (size <= 8 || size > 0x7FFFFFFFL) {
        std::fclose(f);
        return -1;
    }
    Clear();
    char trailer[9] = {};
    std::fseek(f, size - 8, SEEK_SET);
    if (std::fread(trailer, 1, 8, f) != 8) {
        std::fclose(f);
        return -1;
    }
    const long picLen = std::strtol(trailer, nullptr, 10);
    // The picture must lie inside the file, before the trailer.
    if (picLen < 0 || picLen > size - 8) {
        std::fclose(f);
        return -1;
    }
    m_pPicData = new unsigned char[picLen + 1]();
    std::fseek(f, 0, SEEK_SET);
    const size_t got = std::fread(m_pPicData, 1, size_t(picLen), f);
    std::fclose(f);
    m_nPicLen = int(picLen);
    ParseEventInfo(m_pPicData, int(got), int(size));
    return 0;
}

void QIvsPicRuleDrawer::ParseEventInfo(const unsigned char* picture, int length, int fileSize)
{
    m_nBlockLen = fileSize - m_nPicLen - 8;
    QByteArray info(kEventDataSize, '\0');
    const int n = jpeg_tagio_read(picture, length, reinterpret_cast<unsigned char*>(info.data()), &fileSize);
    if (n > 0)
        ZV_ParseEventInfo(reinterpret_cast<const unsigned char*>(info.constData()), n, &OnEventInfo, this);
    if (m_pEventData && m_nBlockLen > 0) {
        m_pEventRecord = new unsigned char[kEventRecordSize]();
        std::memcpy(m_pEventRecord, m_pEventData, size_t(qMin(m_nBlockLen, int(kEventDataSize))));
    }
}

int QIvsPicRuleDrawer::OnEventInfo(int type, const unsigned char* data, int length, int, int, void* user)
{
    auto* self = static_cast<QIvsPicRuleDrawer*>(user);
    if (!self || !data || length <= 0)
        return 0;
    delete[] self->m_pEventData;
    self->m_pEventData = new unsigned char[kEventDataSize]();
    std::memcpy(self->m_pEventData, data, size_t(qMin(length, int(kEventDataSize))));
    // A type past the alarm-type numbers (a damaged file) names none.
    self->m_nEventType = type <= std::numeric_limits<int>::max() - 300 ? type + 300 : 0;
    return 0;
}

void QIvsPicRuleDrawer::SavePicture(const QString& path) const
{
    if (!HasPicture() || path.isEmpty())
        return;
    FILE* f = std::fopen(path.toLocal8Bit().constData(), "wb");
    if (!f)
        return;
    std::fwrite(m_pPicData, 1, size_t(m_nPicLen), f);
    std::fclose(f);
}

void QIvsPicRuleDrawer::SetDescription(bool prefix, const QString& text, IDrawDescription* listener)
{
    if (prefix)
        m_strDescription =
            QStringLiteral("%1:%2").arg(QCoreApplication::translate("QIvsPicRuleDrawer", "Detect Event"), text);
    if (listener)
        listener->OnDrawDescription(m_strDescription);
}

void QIvsPicRuleDrawer::DrawRules(QPainter* p, int left, int top, int right, int bottom, IDrawDescription* listener)
{
    if (!m_pEventRecord || !p)
        return;
    const int type = m_nEventType;
    static const int kTypes[] = {302, 303, 305, 306, 307, 308, 309, 311, 314, 319, 575, 577, 578, 586, 587};
    if (std::find(std::begin(kTypes), std::end(kTypes), type) == std::end(kTypes))
        return;
    ZvEventRecord rec;
    ZV_ReadEventRecord(m_pEventRecord, qMin(m_nBlockLen, int(kEventRecordSize)), rec);
    const Frame f{left, top, right - left + 1, bottom - top + 1};
    const QRect rect(QPoint(left, top), QPoint(right, bottom));
    const QString alarm = QCommon::CovertAlarmNameByType(type);

    const ZvPointList* rule = nullptr;
    bool closed = true;
    switch (type) {
    case 302:
        rule = &rec.line;
        closed = false;
        break;
    case 319: break;
    case 587:
        rule = &rec.line;
        closed = false;
        break;
    default: rule = &rec.region; break;
    }

    p->save();
    p->setPen(kBlue);
    if (rule)
        DrawPolyline(p, f, *rule, closed);
    if (type == 587)
        DrawPolyline(p, f, rec.line2, false);

    // Direction arrows on segments longer than 50 pixels.
    const bool regionArrows = type == 303 && rec.mode != 2;
    if ((type == 302 || type == 587 || regionArrows) && rule) {
        const int n = qMin(rule->count, int(ZV_MAX_POINTS));
        QPolygonF region;
        // The inside test maps its points into the widget: the region stands there too.
        if (regionArrows) {
            for (int i = 0; i < n; ++i)
                region << f.Map(rule->points[i]);
        }
        const int segments = regionArrows ? (n >= 2 ? n : 0) : n - 1;
        for (int i = 0; i < segments; ++i) {
            const QPointF a = f.Map(rule->points[i]);
            const QPointF b = f.Map(rule->points[(i + 1) % n]);
            if (SegmentLength(a, b) > 50)
                DrawDirectionArrow(p, a, b, rec.direction, region, QPointF(0, 0));
        }
    }
    if (type == 575)
        DrawTrack(p, rec.track, rect);

    p->setPen(kRed);
    if (type == 303 && rec.mode == 2) {
        for (int i = 0; i < qMin(rec.objectCount, 16); ++i)
            DrawPolyline(p, f, rec.objects[i].track, false);
    } else if (type == 302 || type == 303) {
        DrawPolyline(p, f, rec.track, false);
    }
    // The second, open polyline: the record's second line for retrograde, the track for fences.
    if (type == 575)
        DrawPolyline(p, f, rec.line2, false);
    else if (type == 587)
        DrawPolyline(p, f, rec.track, false);
    if (type == 307 || type == 311 || type == 314) {
        for (int i = 0; i < qMin(rec.objectCount, int(ZV_MAX_OBJECTS)); ++i)
            DrawBox(p, f, rec.objects[i].box);
    } else if (type == 303 && rec.mode == 2) {
        for (int i = 0; i < qMin(rec.objectCount, 16); ++i)
            DrawBox(p, f, rec.objects[i].box);
    } else if (type != 319) {
        DrawBox(p, f, rec.box);
    }

    if (rule && qMin(rule->count, int(ZV_MAX_POINTS)) >= 2)
        DrawRuleName(p, rec.name, *rule, rect);
    if (type == 587 && qMin(rec.line2.count, int(ZV_MAX_POINTS)) >= 2)
        DrawRuleName(p, rec.name, rec.line2, rect);
    p->restore();

    SetDescription(true, QStringLiteral("%1-%2").arg(alarm, QString::fromLocal8Bit(rec.name)), listener);
}

void QIvsPicRuleDrawer::DrawDirectionArrow(QPainter* p, QPointF a, QPointF b, int direction, const QPolygonF& region,
                                           QPointF base)
{
    if (direction > 2 || direction < 0)
        return;
    double angle;
    if (a.x() == b.x())
        angle = b.y() >= a.y() ? 1.5707963 : -1.5707963;
    else
        angle = std::atan2(b.y() - a.y(), b.x() - a.x());
    const QPointF m((a.x() + b.x()) * 0.5, (a.y() + b.y()) * 0.5);
    m_dCentreX = m.x();
    m_dCentreY = m.y();
    m_bCentreFromName = false;

    p->save();
    const float c = std::cos(float(angle));
    const float s = std::sin(float(angle));
    const QTransform t(c, s, -s, c, m.x(), m.y());
    p->setWorldTransform(t);
    const double bx = base.x();
    const double by = base.y();
    p->drawLine(QPointF(bx, by + 20), QPointF(bx, by - 20));
    const int barb = int(std::tan(0.5235987666666667) * 10);
    auto head = [&](double tip, double back) {
        p->drawLine(QPointF(bx, by + tip), QPointF(bx - barb, by + back));
        p->drawLine(QPointF(bx, by + tip), QPointF(bx + barb, by + back));
    };
    if (region.isEmpty()) {
        if (direction == 1 || direction == 2)
            head(-20, -10);
        if (direction == 0 || direction == 2)
            head(20, 10);
    } else {
        // Which side of the edge lies inside the region decides where "enter" points.
        const QPointF pMinus = t.map(QPointF(0, -10));
        const QPointF pPlus = t.map(QPointF(0, 10));
        const bool inMinus = region.containsPoint(pMinus, Qt::WindingFill);
        const bool inPlus = region.containsPoint(pPlus, Qt::WindingFill);
        int k;
        int l;
        if (direction == 0 || direction == 2) {
            if (inMinus) {
                k = -20;
                l = 20;
            } else if (inPlus) {
                k = 20;
                l = -20;
            } else {
                k = -20;
                l = -20;
            }
        } else {
            if (!inMinus) {
                k = -20;
                l = 20;
            } else if (inPlus) {
                k = -20;
                l = -20;
            } else {
                k = 20;
                l = -20;
            }
        }
        const int r = k < 0 ? -10 : 10;
        head(k, r);
        if (direction == 2)
            head(l, -r);
    }
    p->restore();
}

void QIvsPicRuleDrawer::DrawRuleName(QPainter* p, const char* name, const ZvPointList& points, const QRect& rect)
{
    const int W = rect.width();
    const int H = rect.height();
    const Frame f{rect.left(), rect.top(), W, H};
    if (m_bCentreFromName) {
        const QPointF a = f.Map(points.points[0]);
        const QPointF b = f.Map(points.points[1]);
        m_dCentreX = (a.x() + b.x()) / 2;
        m_dCentreY = (a.y() + b.y()) / 2;
    } else {
        m_bCentreFromName = true;
    }
    p->save();
    p->translate(m_dCentreX, m_dCentreY);
    p->setPen(kBlue);
    int xs[2];
    int ys[2];
    for (int i = 0; i < 2; ++i) {
        xs[i] = int(int(qint64(points.points[i].x) * W / 8192) * qint64(W) / 8192);
        ys[i] = -int(int(qint64(points.points[i].y) * H / 8192) * qint64(H) / 8192);
    }
    const int d = int(std::atan2(double(ys[0] - ys[1]), double(xs[0] - xs[1])) * 180 / 3.1415926) % 360;
    bool vertical = false;
    int D;
    int anchor;
    if (d > 60 && d < 120) {
        vertical = true;
        D = (d + 270) % 360;
    } else if (d >= -120 && d < -60) {
        vertical = true;
        D = (d + 450) % 360;
    } else if (d >= 120 || d < -120) {
        D = d + 180;
    } else if (d < 0) {
        D = d + 360;
    } else {
        D = d;
    }
    if (vertical)
        anchor = ys[0] > ys[1] ? 0 : 1;
    else
        anchor = xs[0] < xs[1] ? 0 : 1;
    double ax = xs[anchor];
    double ay = ys[anchor];
    const double rad = 3.1415926 / 180;
    if (vertical && W - qMax(xs[0], xs[1]) < 40) {
        ax += 20 * std::cos(((D + 180) % 360) * rad);
        ay += 20 * std::sin(((D + 180) % 360) * rad);
    } else if (!vertical && H - qAbs(qMin(ys[0], ys[1])) < 40) {
        ax += 20 * std::cos(((D + 90) % 360) * rad);
        ay += 20 * std::sin(((D + 90) % 360) * rad);
    }
    const QString text = QString::fromLocal8Bit(name);
    if (!vertical) {
        p->drawText(QPointF(ax, -ay), text);
    } else {
        const double r = ((D + 270) % 360) * rad;
        QPointF at(ax, -ay);
        for (const QChar ch : text) {
            p->drawText(at, QString(ch));
            at += QPointF(20 * std::cos(r), 20 * std::sin(r));
        }
    }
    p->restore();
}

void QIvsPicRuleDrawer::DrawTrack(QPainter* p, const ZvPointList& points, const QRect& rect)
{
    const int n = qMin(points.count, int(ZV_MAX_POINTS));
    if (n < 2)
        return;
    auto at = [&](int i) { return QPoint(rect.left() + points.points[i].x, rect.top() + points.points[i].y); };
    for (int i = 0; i + 1 < n; ++i)
        p->drawLine(at(i), at(i + 1));
    const QPoint first = at(0);
    const QPoint last = at(n - 1);
    const QPoint v = first - last;
    const int len = int(std::hypot(double(v.x()), double(v.y())));
    if (len <= 0)
        return;
    const QPoint base = last + QPoint(v.x() * 128 / len, v.y() * 128 / len);
    const double a = std::fabs(std::atan2(double(v.y()), double(v.x())));
    const double phi = (last.y() - first.y() <= 0) ? a + 1.5707963 : 1.5707963 - a;
    const double h = std::tan(0.5235987666666666) * 128;
    const QPoint e(int(std::cos(phi) * h), int(std::sin(phi) * h));
    p->drawLine(base + e, last);
    p->drawLine(last, base - e);
}

} // namespace Wyn
