/*
 * Paints a push button by hand from colour texts that are turned into colours at each paint, so
 * the constructor and set_colors only store them. Enter and leave events flip one hover flag and
 * ask for a repaint; paintEvent combines that flag with the enabled and focus states to choose the
 * fill, the ring and the text pen.
 */
#include "toolkit/themed_button.h"

#include "toolkit/rounded_box.h"

#include <QPainter>

ThemedButton::ThemedButton(QWidget* parent, const QString& text, const ButtonStyle& style)
    : QPushButton(text, parent),
      fill_(style.fill),
      hover_color_(style.hover_color),
      text_color_(style.text_color),
      corner_radius_(style.corner_radius)
{
    setFont(style.font);
    setFixedSize(style.width, style.height);
}

QString ThemedButton::fill() const
{
    return fill_;
}

QString ThemedButton::hover_color() const
{
    return hover_color_;
}

QString ThemedButton::text_color() const
{
    return text_color_;
}

void ThemedButton::set_colors(const QString& fill, const QString& hover_color, const QString& text_color)
{
    fill_ = fill;
    hover_color_ = hover_color;
    text_color_ = text_color;
    update();
}

namespace {

constexpr qreal FOCUS_RING_WIDTH = 2;

}  // namespace

void ThemedButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The flag stays set when the button is disabled under the mouse, so the enabled state is
    // tested at each paint; enabled again before the mouse leaves, the button shows its hover
    // colour at once.
    const bool show_hover = hovered_ && isEnabled();
    // With the keyboard focus, a ring in the text's colour inside the edge: it follows the
    // text's contrast with the fill in either palette.
    const qreal focus_ring = hasFocus() ? FOCUS_RING_WIDTH : 0;
    paint_rounded_box(painter, rect(), color_from_text(show_hover ? hover_color_ : fill_),
                      focus_ring ? color_from_text(text_color_) : QColor(Qt::transparent), focus_ring, corner_radius_);
    painter.setPen(isEnabled() ? color_from_text(text_color_) : QColor(THEME_DISABLED_TEXT_COLOR));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

void ThemedButton::enterEvent(QEnterEvent* event)
{
    hovered_ = true;
    update();
    QPushButton::enterEvent(event);
}

void ThemedButton::leaveEvent(QEvent* event)
{
    hovered_ = false;
    update();
    QPushButton::leaveEvent(event);
}
