/*
 * Paints the basic shapes straight onto the caller's painter, scaling each from a centre, radius,
 * height or box. Most are a filled path or a set of round-ended strokes. Clouds and bolts go
 * through fill_with_gap, which also erases what lies around them, so they need a target with an
 * alpha channel and must come after the shapes behind them.
 */
#include "shapes.h"

#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace {

constexpr double GAP = 5.0;  // transparent margin cut around shapes that overlap others

// Since y grows downwards, angles run clockwise and 90 degrees points down. With an empty centre
// the result is a plain offset, as the snowflake's forks use it.
QPointF polar(QPointF centre, double radius, double degrees)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    return centre + QPointF(radius * std::cos(radians), radius * std::sin(radians));
}

QPainterPath circle(QPointF centre, double radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// Clears a margin of `width` around `path`, then fills the path.
void fill_with_gap(QPainter& painter, const QPainterPath& path, const QColor& colour, double width)
{
    painter.save();
    // Clear mode makes the stroked pixels transparent whatever the pen's colour. The stroke is
    // centred on the outline, so it is twice `width` wide: the outer half becomes the margin and
    // the fill covers the inner half. The mode must be restored before that fill, or the shape
    // would be erased too.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.strokePath(path, QPen(Qt::black, 2 * width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.restore();
    painter.fillPath(path, colour);
}

void draw_stroke(QPainter& painter, QPointF from, QPointF to, double width, const QColor& colour)
{
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
    // Leaves the painter without a pen, not with the one the caller had set.
    painter.setPen(Qt::NoPen);
}

}  // namespace

void draw_sun(QPainter& painter, QPointF centre, double radius, const QColor& colour)
{
    for (int ray = 0; ray < 8; ++ray) {
        const double angle = ray * 45.0;
        // The round cap adds 0.13 of the radius at the inner end, so a ray starts at 1.25 radii
        // and leaves a clear ring around the disc.
        draw_stroke(painter, polar(centre, radius * 1.38, angle), polar(centre, radius * 1.72, angle),
                    radius * 0.26, colour);
    }
    painter.fillPath(circle(centre, radius), colour);
}

void draw_moon(QPainter& painter, QPointF centre, double radius, const QColor& colour)
{
    // The bite's centre lies 0.54 radii up and to the right, so with its own 0.80 it breaks
    // through the rim there and opens the crescent. Opposite, the moon stays 0.74 radii thick, 34
    // pixels for a radius of 46.
    const QPainterPath bite = circle(centre + QPointF(radius * 0.42, -radius * 0.34), radius * 0.80);
    painter.fillPath(circle(centre, radius).subtracted(bite), colour);
}

void draw_star(QPainter& painter, QPointF centre, double radius, const QColor& colour)
{
    // The control points lie near the centre and pull the sides inwards; a smaller factor makes
    // thinner points.
    const double waist = radius * 0.28;
    QPainterPath path;
    path.moveTo(centre + QPointF(0, -radius));
    path.quadTo(centre + QPointF(waist, -waist), centre + QPointF(radius, 0));
    path.quadTo(centre + QPointF(waist, waist), centre + QPointF(0, radius));
    path.quadTo(centre + QPointF(-waist, waist), centre + QPointF(-radius, 0));
    path.quadTo(centre + QPointF(-waist, -waist), centre + QPointF(0, -radius));
    painter.fillPath(path, colour);
}

void draw_cloud(QPainter& painter, const QRectF& bounds, const QColor& colour)
{
    const double x = bounds.x();
    const double y = bounds.y();
    const double w = bounds.width();
    const double h = bounds.height();
    const double base_height = h * 0.48;
    QPainterPath path;
    // Corner radii of half the base's height turn its ends into half circles.
    path.addRoundedRect(QRectF(x, y + h - base_height, w, base_height), base_height / 2, base_height / 2);
    // Bump centres follow the width but their radii follow the height. The middle one just touches
    // the top of the box, and none reaches the bottom, which stays flat. A box narrower than about
    // 1.27 times its height would let the right bump stick out.
    path = path.united(circle(QPointF(x + w * 0.28, y + h * 0.60), h * 0.32));
    path = path.united(circle(QPointF(x + w * 0.54, y + h * 0.44), h * 0.44));
    path = path.united(circle(QPointF(x + w * 0.78, y + h * 0.66), h * 0.28));
    fill_with_gap(painter, path.simplified(), colour, GAP);
}

void draw_drop(QPainter& painter, QPointF centre, double height, const QColor& colour)
{
    const double radius = height / 3.0;
    const QPointF tip = centre + QPointF(0, -height / 2);
    // Puts the bottom of the round part exactly half the height below the centre.
    const QPointF bulb = centre + QPointF(0, height / 2 - radius);
    QPainterPath path;
    path.moveTo(tip);
    path.cubicTo(tip + QPointF(radius * 0.35, radius * 0.9), bulb + QPointF(radius, -radius * 0.55),
                 bulb + QPointF(radius, 0));
    // Qt counts positive angles anticlockwise, so -180 sweeps from the right side through the
    // bottom to the left; +180 would pass over the top.
    path.arcTo(QRectF(bulb.x() - radius, bulb.y() - radius, 2 * radius, 2 * radius), 0, -180);
    path.cubicTo(bulb + QPointF(-radius, -radius * 0.55), tip + QPointF(-radius * 0.35, radius * 0.9), tip);
    path.closeSubpath();
    painter.fillPath(path, colour);
}

void draw_dot(QPainter& painter, QPointF centre, double radius, const QColor& colour)
{
    painter.fillPath(circle(centre, radius), colour);
}

void draw_flake(QPainter& painter, QPointF centre, double radius, const QColor& colour)
{
    const double width = radius * 0.24;
    for (int arm = 0; arm < 6; ++arm) {
        const double angle = 90.0 + arm * 60.0;
        const QPointF fork = polar(centre, radius * 0.55, angle);
        draw_stroke(painter, centre, polar(centre, radius, angle), width, colour);
        draw_stroke(painter, fork, fork + polar({}, radius * 0.32, angle - 45.0), width * 0.85, colour);
        draw_stroke(painter, fork, fork + polar({}, radius * 0.32, angle + 45.0), width * 0.85, colour);
    }
}

void draw_crystal(QPainter& painter, QPointF centre, double radius, const QColor& colour)
{
    // Each stroke crosses the centre and makes two opposite arms, so three give six.
    for (int arm = 0; arm < 3; ++arm) {
        const double angle = 90.0 + arm * 60.0;
        draw_stroke(painter, polar(centre, radius, angle), polar(centre, radius, angle + 180.0),
                    radius * 0.34, colour);
    }
}

void draw_grain(QPainter& painter, QPointF centre, double radius, const QColor& colour)
{
    const QPolygonF diamond({centre + QPointF(0, -radius), centre + QPointF(radius * 0.8, 0),
                             centre + QPointF(0, radius), centre + QPointF(-radius * 0.8, 0)});
    QPainterPath path;
    path.addPolygon(diamond);
    path.closeSubpath();
    painter.fillPath(path, colour);
}

void draw_hailstone(QPainter& painter, QPointF centre, double radius, const QColor& fill, const QColor& rim)
{
    // The rim is a full disc, and the smaller one painted over it leaves a ring 0.38 radii wide.
    painter.fillPath(circle(centre, radius), rim);
    painter.fillPath(circle(centre, radius * 0.62), fill);
}

void draw_bolt(QPainter& painter, QPointF top, double height, const QColor& colour)
{
    const double u = height / 10.0;
    const QPolygonF outline({top + QPointF(-1.2 * u, 0), top + QPointF(2.6 * u, 0),
                             top + QPointF(0.9 * u, 3.6 * u), top + QPointF(3.0 * u, 3.6 * u),
                             top + QPointF(-1.6 * u, 10.0 * u), top + QPointF(-0.2 * u, 5.2 * u),
                             top + QPointF(-2.6 * u, 5.2 * u)});
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    fill_with_gap(painter, path, colour, GAP * 0.8);
}

void draw_bar(QPainter& painter, double left, double right, double y, double thickness, const QColor& colour)
{
    // Round caps add half the thickness at both ends: a bar from 22 to 116 that is 12 thick covers
    // 16 to 122.
    draw_stroke(painter, QPointF(left, y), QPointF(right, y), thickness, colour);
}
