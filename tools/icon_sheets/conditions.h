#pragma once

#include "icon_palette.h"

#include <QPainter>

// Side of one sheet cell in pixels. Pictures stay within the top CELL_DRAWN_HEIGHT
// pixels: the small icons keep only the top 80 % of a cell, the large the top 83 %.
inline constexpr int CELL_SIDE = 150;
inline constexpr int CELL_DRAWN_HEIGHT = 118;

// Paints the picture of one weather code into a cell whose top-left corner is the
// painter's origin; at night a moon takes the sun's place.
void draw_condition(QPainter& painter, int code, const IconPalette& palette, bool night);
