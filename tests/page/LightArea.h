#pragma once
// Light areas on the dark theme, read from a screenshot: a light area is a run of
// 8 x 8 cells nearly all of light, nearly grey pixels (lighter than any surface of
// the dark theme) that is larger than a glyph or an icon.
#include <QImage>
#include <QRect>
#include <QString>
#include <QVector>
#include <algorithm>

namespace lightarea {

// A pixel lighter than every surface of the dark theme and nearly grey (the
// theme's accents and the state colours are saturated).
inline bool LightPixel(QRgb p)
{
    const int hi = std::max({qRed(p), qGreen(p), qBlue(p)});
    const int lo = std::min({qRed(p), qGreen(p), qBlue(p)});
    return qGray(p) >= 90 && hi - lo <= 48;
}

constexpr int kCell = 8;
// A cell is light when nearly all of its pixels are: text never fills one, and a table's
// one-pixel grid line through it leaves it light.
constexpr int kLightInCell = 56;
// Fewer touching light cells are a glyph or an icon.
constexpr int kSpeckCells = 12;
// The share of a window's area that light areas may take.
constexpr double kLimit = 0.001;
// The share of a switch's pixels that may be light (its knob).
constexpr double kSwitchLimit = 0.5;

struct LightArea {
    double share = 0;
    QRect largest; // in screen coordinates
};

// The light areas of the window at `window` in the screenshot, its pictures left out.
inline LightArea LightAreaOf(const QImage& shot, const QRect& window, const QVector<QRect>& pictures)
{
    const QRect r = window.intersected(shot.rect());
    const int w = r.width() / kCell, h = r.height() / kCell;
    LightArea out;
    if (w <= 0 || h <= 0)
        return out;
    QVector<char> light(w * h, 0);
    for (int cy = 0; cy < h; ++cy)
        for (int cx = 0; cx < w; ++cx) {
            const QRect cell(r.x() + cx * kCell, r.y() + cy * kCell, kCell, kCell);
            if (std::any_of(pictures.begin(), pictures.end(), [&](const QRect& p) { return p.intersects(cell); }))
                continue;
            int n = 0;
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    n += LightPixel(shot.pixel(x, y));
            light[cy * w + cx] = n >= kLightInCell;
        }
    // Touching light cells gathered; runs past a speck's size counted.
    QVector<int> seen(w * h, 0);
    int cells = 0, largest = 0;
    for (int start = 0; start < w * h; ++start) {
        if (!light[start] || seen[start])
            continue;
        QVector<int> todo{start};
        seen[start] = 1;
        int n = 0;
        QRect box;
        while (!todo.isEmpty()) {
            const int c = todo.takeLast();
            const int cx = c % w, cy = c / w;
            ++n;
            box |= QRect(r.x() + cx * kCell, r.y() + cy * kCell, kCell, kCell);
            const int next[4][2] = {{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}};
            for (const auto& p : next) {
                if (p[0] < 0 || p[1] < 0 || p[0] >= w || p[1] >= h)
                    continue;
                const int j = p[1] * w + p[0];
                if (light[j] && !seen[j]) {
                    seen[j] = 1;
                    todo.append(j);
                }
            }
        }
        if (n < kSpeckCells)
            continue;
        cells += n;
        if (n > largest) {
            largest = n;
            out.largest = box;
        }
    }
    out.share = double(cells) / (w * h);
    return out;
}

inline QString Where(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace lightarea
