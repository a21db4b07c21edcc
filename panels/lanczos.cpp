/*
 * Resizes in two one-dimensional passes, width first and then height, over a plane of
 * premultiplied integer pixels. lanczos_resize converts the image to that plane, resample_pass
 * gets the weights of each output position from filter_taps and reuses them for every row or
 * column, and straight_image divides the alpha back out. A pass whose length would not change is
 * skipped, so it adds no rounding.
 */
#include "panels/lanczos.h"

#include <QColor>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double LOBES = 3.0;

using Pixel = std::array<int, 4>;  // red, green, blue, alpha; colours premultiplied

struct Plane {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

double sinc(double x)
{
    // The limit at zero: the division below would give 0 / 0, a NaN that would spread through the
    // total to all the weights.
    if (x == 0.0)
        return 1.0;
    x *= std::numbers::pi;
    return std::sin(x) / x;
}

double lanczos(double x)
{
    return (x > -LOBES && x < LOBES) ? sinc(x) * sinc(x / LOBES) : 0.0;
}

// The source pixels that feed one output pixel, with their normalised weights.
struct Taps {
    int first = 0;
    std::vector<double> weights;
};

std::vector<Taps> filter_taps(int in_size, int out_size)
{
    const double scale = static_cast<double>(in_size) / out_size;
    // Shrinking widens the filter: from 120 to 40 pixels the scale is 3 and the support 9, so up
    // to about 18 source pixels feed each output pixel. Enlarging leaves the stretch at 1 and the
    // support at 3.
    const double stretch = std::max(scale, 1.0);
    const double support = LOBES * stretch;
    std::vector<Taps> all(static_cast<std::size_t>(out_size));
    for (int out = 0; out < out_size; ++out) {
        // Pixel centres lie at halves: at scale 3, output 0 is centred on 1.5, the centre of
        // source pixel 1, which gets the largest weight.
        const double centre = (out + 0.5) * scale;
        // The run is cut at the image's edges: for centre 1.5 and support 9, first would be -7 and
        // becomes 0, while last, which is exclusive, is 11.
        const int first = std::max(static_cast<int>(centre - support + 0.5), 0);
        const int last = std::min(static_cast<int>(centre + support + 0.5), in_size);
        Taps& taps = all[static_cast<std::size_t>(out)];
        taps.first = first;
        double total = 0.0;
        for (int in = first; in < last; ++in) {
            const double weight = lanczos((in - centre + 0.5) / stretch);
            taps.weights.push_back(weight);
            total += weight;
        }
        // With weights that sum to 1 a flat area keeps its value, even where the run was cut at an
        // edge.
        if (total != 0.0) {
            for (double& weight : taps.weights)
                weight /= total;
        }
    }
    return all;
}

int to_byte(double value)
{
    // The filter's negative lobes can take a sum below 0 or above 255, hence the clamp.
    return std::clamp(static_cast<int>(std::floor(value + 0.5)), 0, 255);
}

// One pass along x (horizontal) or y: each output pixel is the weighted sum of a run of
// source pixels in that direction, rounded to 8 bits.
Plane resample_pass(const Plane& source, int out_length, bool horizontal)
{
    const int in_length = horizontal ? source.width : source.height;
    const std::vector<Taps> taps = filter_taps(in_length, out_length);
    Plane result;
    result.width = horizontal ? out_length : source.width;
    result.height = horizontal ? source.height : out_length;
    result.pixels.resize(static_cast<std::size_t>(result.width) * result.height);
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            const Taps& run = taps[static_cast<std::size_t>(horizontal ? x : y)];
            std::array<double, 4> sum{};
            for (std::size_t i = 0; i < run.weights.size(); ++i) {
                const int along = run.first + static_cast<int>(i);
                const Pixel& in = horizontal ? source.at(along, y) : source.at(x, along);
                for (int band = 0; band < 4; ++band)
                    sum[band] += in[band] * run.weights[i];
            }
            Pixel& out = result.at(x, y);
            for (int band = 0; band < 4; ++band)
                out[band] = to_byte(sum[band]);
        }
    }
    return result;
}

int premultiply(int value, int alpha)
{
    // Adding 127 rounds to the nearest value: 200 at alpha 128 is stored as 100, and unpremultiply
    // brings it back as 199.
    return (value * alpha + 127) / 255;
}

// Division back by alpha truncates, and a colour left above its alpha by the filter's
// overshoot saturates at 255. A fully transparent pixel keeps what the filter left.
int unpremultiply(int value, int alpha)
{
    return alpha == 0 ? value : std::min(value * 255 / alpha, 255);
}

Plane premultiplied_plane(const QImage& image)
{
    Plane plane;
    plane.width = image.width();
    plane.height = image.height();
    plane.pixels.resize(static_cast<std::size_t>(plane.width) * plane.height);
    for (int y = 0; y < plane.height; ++y) {
        // Reading a line as QRgb values relies on the 32-bit format that lanczos_resize converts
        // to first.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < plane.width; ++x) {
            const QRgb rgba = line[x];
            const int alpha = qAlpha(rgba);
            plane.at(x, y) = {premultiply(qRed(rgba), alpha), premultiply(qGreen(rgba), alpha),
                              premultiply(qBlue(rgba), alpha), alpha};
        }
    }
    return plane;
}

QImage straight_image(const Plane& plane)
{
    QImage image(plane.width, plane.height, QImage::Format_ARGB32);
    for (int y = 0; y < plane.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < plane.width; ++x) {
            const Pixel& p = plane.at(x, y);
            const int alpha = p[3];
            line[x] = qRgba(unpremultiply(p[0], alpha), unpremultiply(p[1], alpha),
                            unpremultiply(p[2], alpha), alpha);
        }
    }
    return image;
}

}  // namespace

QImage lanczos_resize(const QImage& image, QSize size)
{
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    // Returning before the plane is made spares the colours of translucent pixels the rounding of
    // premultiplying and dividing back.
    if (source.size() == size)
        return source;
    Plane plane = premultiplied_plane(source);
    if (size.width() != plane.width)
        plane = resample_pass(plane, size.width(), true);
    if (size.height() != plane.height)
        plane = resample_pass(plane, size.height(), false);
    return straight_image(plane);
}
