#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <nlohmann/json.hpp>

#include <array>
#include <optional>

// Weather icons cut at run time from the sprite sheets (meteo_icons_day.png and
// meteo_icons_night.png): grids of 9 columns and 4 rows of equal cells.

inline constexpr int ICON_SHEET_COLUMNS = 9;
inline constexpr int ICON_SHEET_ROWS = 4;

// The weather codes that have a picture, in ascending order; the n-th lies in column
// n mod 9 and row n div 9. The last eight cells of the bottom row are unused.
inline constexpr std::array<int, 28> WEATHER_ICON_CODES = {
    0, 1, 2, 3, 45, 48, 51, 53, 55, 56, 57, 61, 63, 65,
    66, 67, 71, 73, 75, 77, 80, 81, 82, 85, 86, 95, 96, 99,
};

// The (column, row) of a code, looked up by numeric value (3.0 finds 3); nothing for
// null, a value that is not a number, or a code without a picture.
std::optional<QPoint> weather_icon_cell(const nlohmann::json& code);

// The part of a sheet that the large icon uses: the cell's box from fractional cell sizes
// with each bound truncated, then the top 83 % of that piece, truncated.
QRect large_icon_piece(QSize sheet_size, QPoint cell);

// The part of a sheet that the small icon uses: whole cells by integer division, and the
// top 80 % of the cell height, truncated.
QRect small_icon_piece(QSize sheet_size, QPoint cell);

// The size of a picture shrunk to fit within a box keeping its aspect ratio: the limiting
// side takes the box's length, the other the whole number (at least 1, the smaller on a
// tie) whose ratio is closest. A picture that already fits keeps its size.
QSize fit_within(QSize size, QSize box);

// A transparent canvas with the piece pasted in its middle, offset (canvas - piece) div 2,
// through the piece's own alpha: every band, alpha included, becomes value * alpha / 255
// rounded. Both are QImage::Format_ARGB32.
QImage paste_centred(const QImage& piece, QSize canvas_size);

// The large icon as a canvas of `size`: the piece of large_icon_piece shrunk to fit within
// 120 x 120 whatever `size` is. A null image for a code without a picture or a sheet that
// is missing or unreadable. The sheet is read from disk at every call.
QImage large_icon_image(const QString& sheet_path, const nlohmann::json& code, QSize size = {120, 120});

// The small icon as a canvas of `size`: the piece of small_icon_piece shrunk to fit within
// `size`. A null image as for the large icon.
QImage small_icon_image(const QString& sheet_path, const nlohmann::json& code, QSize size = {55, 55});
