/*
 * Composes the application's icon for any requested side: a rounded tile is filled first, then the
 * weather picture, painted separately on a transparent image of the same size, is laid over it.
 */
#include "window_icon.h"

#include "conditions.h"
#include "icon_palette.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor TILE_COLOR("#162738");
constexpr int PARTLY_CLOUDY = 2;

QImage transparent_image(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The picture on its own transparent layer, so that the gaps it cuts around its shapes
// do not pierce the tile.
QImage picture_layer(int side)
{
    QImage layer = transparent_image(side);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double scale = side * 0.9 / CELL_SIDE;
    // Moves before scaling, so the offsets are in image pixels. At side 256 the scale is 1.536 and
    // the margins are 12.8 across and about 37.4 down, centring the drawn 118 pixels rather than
    // the whole cell.
    painter.translate((side - CELL_SIDE * scale) / 2, (side - CELL_DRAWN_HEIGHT * scale) / 2);
    painter.scale(scale, scale);
    draw_condition(painter, PARTLY_CLOUDY, day_palette(), false);
    return layer;
}

}  // namespace

QImage window_icon(int side)
{
    QImage image = transparent_image(side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(0, 0, side, side), side * 0.22, side * 0.22);
    painter.fillPath(tile, TILE_COLOR);
    painter.drawImage(0, 0, picture_layer(side));
    return image;
}
