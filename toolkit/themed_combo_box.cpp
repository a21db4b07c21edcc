/*
 * Builds a drop-down field whose look comes from one style sheet filled in at construction, with
 * only the arrow's chevron painted by hand. On each paint the base class draws the styled field
 * first, since it would otherwise cover the chevron. The border and arrow button widths feed both
 * the sheet and the chevron's position, so a change to either keeps the two aligned.
 */
#include "toolkit/themed_combo_box.h"

#include "toolkit/theme.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int BORDER_WIDTH = 2;
constexpr int ARROW_BUTTON_WIDTH = 28;

}  // namespace

ThemedComboBox::ThemedComboBox(QWidget* parent, const QStringList& items, const ComboStyle& style)
    : QComboBox(parent),
      text_color_(style.text_color)
{
    setFont(style.font);
    setFixedSize(style.width, style.height);
    addItems(items);
    // The arrow button lies inside the border, so its right corners take what the border leaves of
    // the radius: 6 - 2 = 4 pixels by default. The floor of 0 covers a radius smaller than the
    // border.
    const int inner_radius = std::max(0, style.corner_radius - BORDER_WIDTH);
    // combobox-popup: 0 drops the list below the field instead of over it.
    setStyleSheet(QString(".ThemedComboBox { background-color: %1; border: %2px solid %3; border-radius: %4px;"
                          " color: %5; padding-left: 8px; combobox-popup: 0; }"
                          // The keyboard focus: the border in the text's colour.
                          ".ThemedComboBox:focus { border-color: %5; }"
                          ".ThemedComboBox::drop-down { width: %6px; border: none; background-color: %7;"
                          " border-top-right-radius: %8px; border-bottom-right-radius: %8px; }"
                          ".ThemedComboBox::drop-down:hover { background-color: %9; }"
                          ".ThemedComboBox QAbstractItemView { background-color: %10; color: %11;"
                          " selection-background-color: %12; selection-color: %11;"
                          " border: none; outline: none; padding: 4px; }")
                      .arg(style.fill)
                      .arg(BORDER_WIDTH)
                      .arg(style.border_color)
                      .arg(style.corner_radius)
                      .arg(style.text_color)
                      .arg(ARROW_BUTTON_WIDTH)
                      .arg(style.button_color)
                      .arg(inner_radius)
                      .arg(style.button_hover_color)
                      .arg(style.dropdown_fill)
                      .arg(style.dropdown_text)
                      .arg(style.dropdown_hover));
}

void ThemedComboBox::paintEvent(QPaintEvent* event)
{
    QComboBox::paintEvent(event);
    // A small downward chevron in the middle of the arrow button.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color_from_text(text_color_), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Measured from the right edge: at the default 140 by 28 the centre is x = 140 - 2 - 14 = 124,
    // y = 14, and the chevron runs from (120, 12) down to (124, 16) and up to (128, 12).
    const QPointF centre(width() - BORDER_WIDTH - ARROW_BUTTON_WIDTH / 2.0, height() / 2.0);
    const QPointF chevron[] = {centre + QPointF(-4, -2), centre + QPointF(0, 2), centre + QPointF(4, -2)};
    painter.drawPolyline(chevron, 3);
}
