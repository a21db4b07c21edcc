#include "toolkit/rounded_box.h"

#include <QPainterPath>

#include <algorithm>

namespace {

QPainterPath rounded_rect(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    const qreal capped = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    path.addRoundedRect(rect, capped, capped);
    return path;
}

}  // namespace

void paint_rounded_box(QPainter& painter, const QRectF& rect, const QColor& fill, const QColor& border,
                       qreal border_width, qreal corner_radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const bool has_border = border_width > 0 && border.alpha() > 0;
    const qreal inset = has_border ? border_width : 0;
    const QPainterPath outer = rounded_rect(rect, corner_radius);
    const QPainterPath inner =
        rounded_rect(rect.adjusted(inset, inset, -inset, -inset), corner_radius - inset);
    if (has_border) {
        // Under an opaque fill the whole shape takes the border colour and the fill covers
        // its middle, which leaves no light seam along the curves; otherwise only the band.
        painter.fillPath(fill.alpha() == 255 ? outer : outer.subtracted(inner), border);
    }
    painter.fillPath(inner, fill);
    painter.restore();
}
