/*
 * Turns a weather code into an icon: weather_icon_cell finds the code's cell, a piece function
 * turns the cell into a pixel rectangle of the sheet, fit_within chooses the shrunk size,
 * lanczos_resize draws it and paste_centred puts it on a transparent canvas. Large and small icons
 * take the same path through icon_image and differ in the piece function and the box they pass. No
 * decoded sheet is kept between calls.
 */
#include "panels/weather_icons.h"

#include "panels/lanczos.h"
#include "toolkit/png_reading.h"
#include "weather/measurement_value.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace {

const QSize LARGE_SHRINK_BOX(120, 120);
constexpr double LARGE_HEIGHT_KEPT = 0.83;
constexpr double SMALL_HEIGHT_KEPT = 0.8;

// A whole side length next to `exact`, at least 1: the one whose aspect ratio comes
// closest to the picture's, as measured by `ratio_error`; the smaller one on a tie.
template <typename RatioError>
int closest_side(double exact, RatioError ratio_error)
{
    // For a very flat picture `exact` can lie below 1; raising both candidates to 1 keeps the side
    // usable and the ratio from dividing by zero.
    const int below = std::max(static_cast<int>(std::floor(exact)), 1);
    const int above = std::max(static_cast<int>(std::ceil(exact)), 1);
    return ratio_error(above) < ratio_error(below) ? above : below;
}

// The icon of a code as a canvas of `size`: the piece of the sheet that `piece_of` names,
// shrunk to fit within `box` and pasted in the middle. Nothing for a code without a
// picture, a sheet that is missing or unreadable, or one too small to hold a piece.
QImage icon_image(const QString& sheet_path, const nlohmann::json& code, QRect (*piece_of)(QSize, QPoint),
                  QSize box, QSize size)
{
    // Looking up the code first means that one without a picture costs no disk read.
    const std::optional<QPoint> cell = weather_icon_cell(code);
    if (!cell)
        return {};
    QFile sheet_file(sheet_path);
    if (!sheet_file.open(QIODevice::ReadOnly))
        return {};
    const QImage sheet = read_png(sheet_file).convertToFormat(QImage::Format_ARGB32);
    const QRect piece_box = piece_of(sheet.size(), *cell);
    // A null sheet stays null through the conversion and measures 0 x 0, so its piece is empty and
    // ends here too. Past this check the piece has a height that fit_within can divide by.
    if (piece_box.isEmpty())
        return {};
    const QImage piece = sheet.copy(piece_box);
    return paste_centred(lanczos_resize(piece, fit_within(piece.size(), box)), size);
}

// Half of a length, rounded down also when negative (a piece wider than its canvas).
int half_rounded_down(int length)
{
    // Integer division would round towards zero: -3 would give -1, where this gives -2.
    return static_cast<int>(std::floor(length / 2.0));
}

int mask_band(int value, int alpha)
{
    return (value * alpha + 127) / 255;
}

}  // namespace

std::optional<QPoint> weather_icon_cell(const nlohmann::json& code)
{
    const std::optional<double> value = number_value(code);
    if (!value)
        return std::nullopt;
    // The comparison is exact, so 3.5 finds nothing.
    const auto found = std::find(WEATHER_ICON_CODES.begin(), WEATHER_ICON_CODES.end(), *value);
    if (found == WEATHER_ICON_CODES.end())
        return std::nullopt;
    // Code 61 has index 11, which gives column 2 and row 1.
    const int index = static_cast<int>(found - WEATHER_ICON_CODES.begin());
    return QPoint(index % ICON_SHEET_COLUMNS, index / ICON_SHEET_COLUMNS);
}

QRect large_icon_piece(QSize sheet_size, QPoint cell)
{
    const double cell_width = static_cast<double>(sheet_size.width()) / ICON_SHEET_COLUMNS;
    const double cell_height = static_cast<double>(sheet_size.height()) / ICON_SHEET_ROWS;
    // Neighbouring cells share a bound, so no pixel column is lost between them, but widths can
    // differ by one: in a sheet 904 wide, cell 0 spans 0 to 100 and cell 2 spans 200 to 301.
    const int left = static_cast<int>(cell.x() * cell_width);
    const int top = static_cast<int>(cell.y() * cell_height);
    const int right = static_cast<int>((cell.x() + 1) * cell_width);
    const int bottom = static_cast<int>((cell.y() + 1) * cell_height);
    const int kept_height = static_cast<int>((bottom - top) * LARGE_HEIGHT_KEPT);
    return QRect(left, top, right - left, kept_height);
}

QRect small_icon_piece(QSize sheet_size, QPoint cell)
{
    // Here a sheet 904 wide has cells of exactly 100, and its last 4 pixel columns belong to none.
    // A sheet narrower than 9 pixels gives width 0, hence an empty piece.
    const int cell_width = sheet_size.width() / ICON_SHEET_COLUMNS;
    const int cell_height = sheet_size.height() / ICON_SHEET_ROWS;
    const int kept_height = static_cast<int>(cell_height * SMALL_HEIGHT_KEPT);
    return QRect(cell.x() * cell_width, cell.y() * cell_height, cell_width, kept_height);
}

QSize fit_within(QSize size, QSize box)
{
    if (size.width() <= box.width() && size.height() <= box.height())
        return size;
    const double aspect = static_cast<double>(size.width()) / size.height();
    // The box is at least as wide in proportion as the picture, so the height is the limiting
    // side. Otherwise the width is: 200 x 100 into 55 x 55 gives an exact height of 27.5, and 28
    // wins because 55 / 28 is closer to 2 than 55 / 27.
    if (static_cast<double>(box.width()) / box.height() >= aspect) {
        const int height = box.height();
        const int width = closest_side(height * aspect, [&](int w) {
            return std::abs(aspect - static_cast<double>(w) / height);
        });
        return QSize(width, height);
    }
    const int width = box.width();
    const int height = closest_side(width / aspect, [&](int h) {
        return std::abs(aspect - static_cast<double>(width) / h);
    });
    return QSize(width, height);
}

QImage paste_centred(const QImage& piece, QSize canvas_size)
{
    QImage canvas(canvas_size, QImage::Format_ARGB32);
    // A new QImage starts with undefined pixels, and the loop below writes only where the piece
    // lies.
    canvas.fill(Qt::transparent);
    const QImage source = piece.convertToFormat(QImage::Format_ARGB32);
    const QPoint offset(half_rounded_down(canvas_size.width() - source.width()),
                        half_rounded_down(canvas_size.height() - source.height()));
    // Clipping keeps reads and writes inside both images: a piece 120 wide on a canvas of 100 has
    // offset -10, so columns 10 to 109 of the piece are shown.
    const QRect target = QRect(offset, source.size()).intersected(canvas.rect());
    for (int y = target.top(); y <= target.bottom(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y - offset.y()));
        auto* out = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = target.left(); x <= target.right(); ++x) {
            const QRgb pixel = in[x - offset.x()];
            const int alpha = qAlpha(pixel);
            // An opaque pixel passes unchanged, while 200 at alpha 128 becomes 100 at alpha 64.
            out[x] = qRgba(mask_band(qRed(pixel), alpha), mask_band(qGreen(pixel), alpha),
                           mask_band(qBlue(pixel), alpha), mask_band(alpha, alpha));
        }
    }
    return canvas;
}

QImage large_icon_image(const QString& sheet_path, const nlohmann::json& code, QSize size)
{
    return icon_image(sheet_path, code, large_icon_piece, LARGE_SHRINK_BOX, size);
}

QImage small_icon_image(const QString& sheet_path, const nlohmann::json& code, QSize size)
{
    // With `size` as both box and canvas, the piece is never clipped.
    return icon_image(sheet_path, code, small_icon_piece, size, size);
}
