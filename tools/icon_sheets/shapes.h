#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>

// The flat vector shapes the weather pictures are made of. Sizes are in sheet pixels;
// strokes are kept thick enough to survive the shrink to a 45-pixel icon.

// A disc with eight rounded rays; `radius` is the disc's, the rays reach 1.75 times it.
void draw_sun(QPainter& painter, QPointF centre, double radius, const QColor& colour);

// A crescent opening to the upper right, within a circle of `radius`.
void draw_moon(QPainter& painter, QPointF centre, double radius, const QColor& colour);

// A four-pointed sparkle reaching `radius` from its centre.
void draw_star(QPainter& painter, QPointF centre, double radius, const QColor& colour);

// A cloud filling `bounds`: a flat-bottomed base with three rounded bumps. A thin
// transparent gap is cut around it first, so that it stands apart from what lies behind.
void draw_cloud(QPainter& painter, const QRectF& bounds, const QColor& colour);

// A raindrop, pointed at the top, `height` tall and two thirds as wide, centred on `centre`.
void draw_drop(QPainter& painter, QPointF centre, double height, const QColor& colour);

void draw_dot(QPainter& painter, QPointF centre, double radius, const QColor& colour);

// A six-armed snowflake with a small fork near the end of each arm.
void draw_flake(QPainter& painter, QPointF centre, double radius, const QColor& colour);

// A small six-armed ice crystal without forks, for freezing precipitation and rime.
void draw_crystal(QPainter& painter, QPointF centre, double radius, const QColor& colour);

// A snow grain: a small diamond.
void draw_grain(QPainter& painter, QPointF centre, double radius, const QColor& colour);

// A hailstone: a pale ball with a coloured rim.
void draw_hailstone(QPainter& painter, QPointF centre, double radius, const QColor& fill, const QColor& rim);

// A lightning bolt from `top` (its upper edge's middle) down `height` pixels, with a
// transparent gap cut around it.
void draw_bolt(QPainter& painter, QPointF top, double height, const QColor& colour);

// A horizontal bar with round ends from x `left` to `right` at height `y`.
void draw_bar(QPainter& painter, double left, double right, double y, double thickness, const QColor& colour);
