#include "player/PictureResampler.h"

#include "player/PictureRows.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

extern "C" {
#include <libavutil/frame.h>
}

namespace Lumo {

namespace {

// Room past a row's samples for the converter's whole sixteens.
const int kRoom = 32;

// A filter of n samples to m: for each output sample the first source sample
// and size weights (summing to the filter's one), the last source sample
// first + size - 1 at most n - 1.
struct Taps {
    int size = 1;
    bool copies = false; // one sample each, of the full weight
    std::vector<int> first;
    std::vector<int16_t> weights;
};

// libswscale's bilinear filter of n samples to m: output sample x centred at
// (x + 1/2) * n / m - 1/2, weighing the samples of its window within the
// tent's reach (n / m when reducing, 1 when enlarging) by how near they are;
// samples past the edges are the edge's.
void MakeTaps(int n, int m, int one, Taps& taps)
{
    taps.first.assign(size_t(m), 0);
    if (n == m) {
        taps.size = 1;
        taps.copies = true;
        for (int x = 0; x < m; ++x)
            taps.first[size_t(x)] = x;
        taps.weights.assign(size_t(m), int16_t(one));
        return;
    }
    const int64_t step = ((int64_t(n) << 16) + m / 2) / m;
    const bool reduces = step > (1 << 16);
    const double reach = reduces ? double(n) / m : 1.0;
    // libswscale's window of samples, which may cut off the tent's left end.
    const int window = std::max(1, std::min(reduces ? 1 + (2 * n + m - 1) / m : 3, n - 2));
    std::vector<std::vector<double>> weights(static_cast<size_t>(m));
    std::vector<int> lowest(static_cast<size_t>(m));
    int size = 1;
    for (int x = 0; x < m; ++x) {
        const int64_t at = (2 * x + 1) * step - 65536; // the centre, in 131072ths
        const double centre = double(at) / 131072.0;
        const int from = int((at - int64_t(window - 2) * 65536) / 131072), to = from + window - 1;
        const int lo = std::clamp(from, 0, n - 1), hi = std::clamp(to, 0, n - 1);
        std::vector<double>& w = weights[size_t(x)];
        w.assign(size_t(hi - lo + 1), 0.0);
        for (int k = from; k <= to; ++k)
            w[size_t(std::clamp(k, 0, n - 1) - lo)] += std::max(0.0, 1.0 - std::abs(k - centre) / reach);
        // Samples of no weight at either end are left out.
        size_t a = 0, b = w.size();
        while (b > a + 1 && w[b - 1] <= 0)
            --b;
        while (a + 1 < b && w[a] <= 0)
            ++a;
        w = std::vector<double>(w.begin() + ptrdiff_t(a), w.begin() + ptrdiff_t(b));
        lowest[size_t(x)] = lo + int(a);
        size = std::max(size, int(w.size()));
    }
    taps.size = size;
    taps.copies = false;
    taps.weights.assign(size_t(m) * size_t(size), 0);
    for (int x = 0; x < m; ++x) {
        const std::vector<double>& w = weights[size_t(x)];
        // Shifted back from the last edge so that size samples lie inside.
        const int first = std::min(lowest[size_t(x)], n - size);
        const int shift = lowest[size_t(x)] - first;
        taps.first[size_t(x)] = first;
        double total = 0;
        for (double v : w)
            total += v;
        int16_t* out = &taps.weights[size_t(x) * size_t(size)];
        // Rounded with the error carried on, the largest taking what is left.
        double error = 0;
        int sum = 0, largest = shift;
        for (size_t k = 0; k < w.size(); ++k) {
            const double v = w[k] * one / total + error;
            const int rounded = int(std::lround(v));
            error = v - rounded;
            out[size_t(shift) + k] = int16_t(rounded);
            sum += rounded;
            if (out[size_t(shift) + k] > out[largest])
                largest = shift + int(k);
        }
        out[largest] = int16_t(out[largest] + one - sum);
    }
}

// Colour rows of a picture as libswscale's own converter takes them for a
// picture of its image's size and an even height: row y of the image takes
// colour row y / 2.
void NearestRows(int m, int one, Taps& taps)
{
    taps.size = 1;
    taps.copies = true;
    taps.first.resize(size_t(m));
    for (int y = 0; y < m; ++y)
        taps.first[size_t(y)] = y / 2;
    taps.weights.assign(size_t(m), int16_t(one));
}

// BT.601 as libswscale's RGB output after its vertical filter has it on
// x86: samples in eighths, products of 16-bit lanes keeping their high
// halves, coefficients in 8192ths.
struct Eighths {
    int y, offset, vr, ub, ug, vg;
};
const Eighths kLimitedEighths = {9539, 128, 13075, 16525, -3209, -6660};
const Eighths kFullEighths = {8192, 0, 11485, 14516, -2819, -5850};

inline int High(int a, int b)
{
    return (a * b) >> 16;
}

// size rows of 15-bit samples mixed by weights of 1 << 12 into eighths of a
// level, each product's high half kept.
void MixEighths(const uint16_t* const* rows, const int16_t* weights, int size, int width, int16_t* out)
{
    for (int x = 0; x < width; ++x) {
        int sum = 4;
        for (int k = 0; k < size; ++k)
            sum += High(rows[k][x], weights[k]);
        out[x] = int16_t(sum);
    }
}

// Rows of Y eighths and colour eighths each for two pixels across to
// Format_RGB32 pixels.
void ConvertEighths(const int16_t* ys, const int16_t* us, const int16_t* vs, int width, const Eighths& m, uint32_t* out)
{
    for (int x = 0; x < width; ++x) {
        const int u = us[x / 2] - 1024, v = vs[x / 2] - 1024;
        const int l = High(ys[x] - m.offset, m.y);
        const int r = Clamp8(l + High(v, m.vr));
        const int g = Clamp8(l + High(u, m.ug) + High(v, m.vg));
        const int b = Clamp8(l + High(u, m.ub));
        out[x] = 0xff000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
    }
}

} // namespace

struct ResamplePlan {
    QSize from, to, block;
    int format = -1;

    // Each plane's filters, source rows (averaged over blocks) and rows
    // filtered across that the rows down still take, kept by row number.
    struct Plane {
        Taps across, down;
        int width = 0, height = 0;    // of the picture's plane
        int samples = 0;              // of a source row, averaged
        int out = 0;                  // samples of a row filtered across
        std::vector<uint8_t> line;    // a source row averaged over blocks
        std::vector<uint16_t> kept;   // down.size rows filtered across
        std::vector<int> keptRows;    // their row numbers, -1 for none
        std::vector<uint8_t> result;  // the image row's samples, with room
        std::vector<int16_t> eighths; // the same, mixed down
    } planes[3];
    // Every plane's row is one of the source's: the picture is its image's size.
    bool copies = false;
    std::vector<uint16_t> sums;         // a row's column sums, for averaging
    std::vector<const uint16_t*> taken; // the rows filtered across a row down mixes

    void make(const AVFrame* picture, const QSize& blockOf, const QSize& size)
    {
        const int fx = blockOf.width(), fy = blockOf.height();
        const int width = (picture->width + fx - 1) / fx, height = (picture->height + fy - 1) / fy;
        const bool same = width == size.width() && height == size.height();
        for (int p = 0; p < 3; ++p) {
            Plane& plane = planes[p];
            plane.width = p == 0 ? picture->width : (picture->width + 1) / 2;
            plane.height = p == 0 ? picture->height : (picture->height + 1) / 2;
            plane.samples = p == 0 ? width : (width + 1) / 2;
            // As libswscale draws RGB: one colour sample for each two pixels across.
            plane.out = p == 0 ? size.width() : (size.width() + 1) / 2;
            MakeTaps(plane.samples, plane.out, 1 << 14, plane.across);
            const int rows = p == 0 ? height : (height + 1) / 2;
            if (p > 0 && same && size.height() % 2 == 0)
                NearestRows(size.height(), 1 << 12, plane.down);
            else
                MakeTaps(rows, size.height(), 1 << 12, plane.down);
            plane.line.assign(size_t(plane.samples) + kRoom, 0);
            plane.kept.assign(size_t(plane.down.size) * size_t(plane.out + kRoom), 0);
            plane.keptRows.assign(size_t(plane.down.size), -1);
            plane.result.assign(size_t(plane.out) + kRoom, 0);
            plane.eighths.assign(size_t(plane.out), 0);
        }
        copies = true;
        for (const Plane& plane : planes)
            copies = copies && plane.across.copies && plane.down.copies;
        sums.assign(2 * size_t(picture->width + fx) + 64, 0);
        from = QSize(picture->width, picture->height);
        to = size;
        block = blockOf;
        format = picture->format;
    }

    // Row k of plane p, averaged over blocks.
    const uint8_t* source(const AVFrame* picture, int p, int k)
    {
        Plane& plane = planes[p];
        const uint8_t* data = picture->data[p];
        const int stride = picture->linesize[p];
        if (block == QSize(1, 1))
            return data + ptrdiff_t(k) * stride;
        ReduceRow(data, stride, plane.width, plane.height, k * block.height(), block.width(), block.height(),
                  sums.data(), plane.line.data(), plane.samples);
        return plane.line.data();
    }

    // Plane p's samples of image row y: with copies, its source row into
    // result; else mixed down in eighths into eighths.
    void row(const AVFrame* picture, int p, int y)
    {
        Plane& plane = planes[p];
        if (copies) {
            memcpy(plane.result.data(), source(picture, p, plane.down.first[size_t(y)]), size_t(plane.out));
            return;
        }
        const int size = plane.down.size;
        taken.resize(size_t(size));
        for (int j = 0; j < size; ++j) {
            const int k = plane.down.first[size_t(y)] + j;
            const size_t slot = size_t(k % size);
            uint16_t* kept = &plane.kept[slot * size_t(plane.out + kRoom)];
            if (plane.keptRows[slot] != k) {
                FilterRow(source(picture, p, k), plane.across.first.data(), plane.across.weights.data(),
                          plane.across.size, plane.out, kept);
                plane.keptRows[slot] = k;
            }
            taken[j] = kept;
        }
        MixEighths(taken.data(), &plane.down.weights[size_t(y) * size_t(size)], size, plane.out, plane.eighths.data());
    }
};

PictureResampler::PictureResampler() : m_plan(new ResamplePlan) {}

PictureResampler::~PictureResampler() = default;

void PictureResampler::convert(const AVFrame* picture, const QSize& block, QImage& image)
{
    ResamplePlan& plan = *m_plan;
    if (plan.from != QSize(picture->width, picture->height) || plan.to != image.size() || plan.block != block ||
        plan.format != picture->format)
        plan.make(picture, block, image.size());
    for (ResamplePlan::Plane& plane : plan.planes)
        std::fill(plane.keptRows.begin(), plane.keptRows.end(), -1);
    const bool full = picture->format == AV_PIX_FMT_YUVJ420P;
    const int width = image.width();
    const ResamplePlan::Plane* planes = plan.planes;
    for (int y = 0; y < image.height(); ++y) {
        for (int p = 0; p < 3; ++p)
            plan.row(picture, p, y);
        uint32_t* out = reinterpret_cast<uint32_t*>(image.scanLine(y));
        if (plan.copies)
            ConvertPairs(planes[0].result.data(), planes[1].result.data(), planes[2].result.data(), width,
                         full ? kFull : kLimited, out);
        else
            ConvertEighths(planes[0].eighths.data(), planes[1].eighths.data(), planes[2].eighths.data(), width,
                           full ? kFullEighths : kLimitedEighths, out);
    }
}

} // namespace Lumo
