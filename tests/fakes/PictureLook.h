#pragma once
// Reading what a widget drew: pixels near a colour, pixels that stand out from its ground, and the
// contrast of text against its ground (relative luminance, as WCAG defines it).
#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace looktest {

// Pixels of a rectangle near a colour (every second pixel).
inline int Near(const QImage& img, const QRect& r, QRgb colour, int tolerance = 60)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom() && y < img.height(); y += 2)
        for (int x = r.left(); x <= r.right() && x < img.width(); x += 2) {
            const QRgb p = img.pixel(x, y);
            if (qAbs(qRed(p) - qRed(colour)) + qAbs(qGreen(p) - qGreen(colour)) + qAbs(qBlue(p) - qBlue(colour)) <
                tolerance)
                ++n;
        }
    return n;
}

inline double Luminance(const QColor& c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

inline double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of the picture have.
inline QRgb Ground(const QImage& picture)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000u];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return best;
}

// Pixels whose colour differs from the ground by more than 90 (sum over red, green, blue).
inline int DrawnPixels(const QImage& picture)
{
    const QRgb ground = Ground(picture);
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            n += std::abs(qRed(c) - qRed(ground)) + std::abs(qGreen(c) - qGreen(ground)) +
                     std::abs(qBlue(c) - qBlue(ground)) >
                 90;
        }
    return n;
}

// Contrast of drawn text against its ground: the ground is the commonest colour,
// the text the pixel that stands out most from it (the glyphs' solid cores).
inline double TextContrast(const QImage& picture)
{
    const QColor ground = QColor::fromRgb(Ground(picture));
    double best = 1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            best = std::max(best, Contrast(ground, QColor::fromRgb(picture.pixel(x, y))));
    return best;
}

// Share of the picture's pixels that are dark (relative luminance under 0.1).
inline double DarkShare(const QImage& picture)
{
    if (picture.isNull())
        return 0;
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            n += Luminance(QColor::fromRgb(picture.pixel(x, y))) < 0.1;
    return double(n) / (picture.width() * picture.height());
}

} // namespace looktest
