#include "toolkit/themed_frame.h"

#include "toolkit/rounded_box.h"
#include "toolkit/theme.h"

#include <QPainter>

ThemedFrame::ThemedFrame(QWidget* parent, const QString& fill, int corner_radius, int border_width,
                         const QString& border_color)
    : QFrame(parent),
      fill_(fill),
      border_color_(border_color),
      corner_radius_(corner_radius),
      border_width_(border_width)
{
}

QString ThemedFrame::fill() const
{
    return fill_;
}

void ThemedFrame::set_fill(const QString& color)
{
    fill_ = color;
    update();
}

QString ThemedFrame::border_color() const
{
    return border_color_;
}

void ThemedFrame::set_border_color(const QString& color)
{
    border_color_ = color;
    update();
}

int ThemedFrame::border_width() const
{
    return border_width_;
}

int ThemedFrame::corner_radius() const
{
    return corner_radius_;
}

void ThemedFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint_rounded_box(painter, rect(), color_from_text(fill_), color_from_text(border_color_), border_width_,
                      corner_radius_);
}
