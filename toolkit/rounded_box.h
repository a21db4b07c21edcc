#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

// Paints an antialiased rounded rectangle: a border band of border_width along the edge
// and the fill inside it. A transparent colour paints nothing, so the band and the fill
// can each let what lies below show through. The radius is capped at half the shorter side.
void paint_rounded_box(QPainter& painter, const QRectF& rect, const QColor& fill, const QColor& border,
                       qreal border_width, qreal corner_radius);
