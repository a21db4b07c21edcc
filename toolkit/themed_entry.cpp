/*
 * Draws a text field in two layers: a rounded box painted from the stored colour texts, then the
 * base class's text over it. The upper layer takes its colours from the palette, so a colour
 * change must reach both, and set_colors rebuilds the palette as well as asking for a repaint.
 * Focus changes rebuild the palette too, because the placeholder's colour depends on the focus.
 */
#include "toolkit/themed_entry.h"

#include "toolkit/rounded_box.h"

#include <QPainter>
#include <QPalette>

namespace {

// Space between the border and the text.
constexpr int TEXT_PADDING = 6;

}  // namespace

ThemedEntry::ThemedEntry(QWidget* parent, const EntryStyle& style, const QString& placeholder)
    : QLineEdit(parent),
      fill_(style.fill),
      border_color_(style.border_color),
      text_color_(style.text_color),
      placeholder_color_(style.placeholder_color),
      corner_radius_(style.corner_radius),
      border_width_(style.border_width)
{
    setFrame(false);
    setFont(style.font);
    setFixedHeight(style.height);
    // With Qt's own frame off, the text margin has to make room for the painted border: 2 + 6 = 8
    // pixels at each end by default.
    const int margin = style.border_width + TEXT_PADDING;
    setTextMargins(margin, 0, margin, 0);
    setPlaceholderText(placeholder);
    update_palette();
}

QString ThemedEntry::fill() const
{
    return fill_;
}

QString ThemedEntry::border_color() const
{
    return border_color_;
}

QString ThemedEntry::text_color() const
{
    return text_color_;
}

QString ThemedEntry::placeholder_color() const
{
    return placeholder_color_;
}

void ThemedEntry::set_colors(const QString& fill, const QString& border_color, const QString& text_color,
                             const QString& placeholder_color)
{
    fill_ = fill;
    border_color_ = border_color;
    text_color_ = text_color;
    placeholder_color_ = placeholder_color;
    update_palette();
    update();
}

void ThemedEntry::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before the base class opens its own, as a widget can
        // have only one active painter at a time.
        QPainter painter(this);
        // With the keyboard focus the border takes the text's colour, which stands out from the
        // fill in either palette.
        paint_rounded_box(painter, rect(), color_from_text(fill_), color_from_text(hasFocus() ? text_color_ : border_color_),
                          border_width_, corner_radius_);
    }
    QLineEdit::paintEvent(event);
}

void ThemedEntry::focusInEvent(QFocusEvent* event)
{
    // Qt has already moved the focus when this event arrives, so hasFocus() in update_palette()
    // gives the new state.
    QLineEdit::focusInEvent(event);
    update_palette();
}

void ThemedEntry::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    update_palette();
}

void ThemedEntry::update_palette()
{
    // Starting from the current palette keeps the roles not set below, such as the selection
    // colours.
    QPalette colors = palette();
    colors.setColor(QPalette::Base, Qt::transparent);
    colors.setColor(QPalette::Text, color_from_text(text_color_));
    colors.setColor(QPalette::PlaceholderText,
                    hasFocus() ? QColor(Qt::transparent) : color_from_text(placeholder_color_));
    setPalette(colors);
}
