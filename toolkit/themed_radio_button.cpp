/*
 * Shows a radio button styled by a sheet that is filled in once, at construction, with hand
 * painting added only for the focus underline. The base class draws the whole styled button first,
 * and the underline goes over it. The text colour is also kept as a member because the underline
 * is drawn outside the sheet.
 */
#include "toolkit/themed_radio_button.h"

#include "toolkit/theme.h"

#include <QPainter>
#include <QStyleOptionButton>

// The sheet's indicator state rules weigh the same, so the later one wins where they overlap: a
// focused indicator under the mouse takes the text's colour, not the hover colour.
ThemedRadioButton::ThemedRadioButton(QWidget* parent, const QString& text, const QString& text_color,
                                     const QString& fill_color, const QString& hover_color, const QFont& font)
    : QRadioButton(text, parent),
      text_color_(text_color)
{
    setFont(font);
    // The indicator is 22 pixels across whether checked or not: content plus twice the ring.
    setStyleSheet(QString(".ThemedRadioButton { color: %1; spacing: 8px; }"
                          ".ThemedRadioButton:disabled { color: %2; }"
                          ".ThemedRadioButton::indicator {"
                          " width: 16px; height: 16px; border-radius: 11px; border: 3px solid %3; }"
                          ".ThemedRadioButton::indicator:checked {"
                          " width: 10px; height: 10px; border: 6px solid %4; }"
                          ".ThemedRadioButton::indicator:hover { border-color: %5; }"
                          // The keyboard focus: the ring in the text's colour.
                          ".ThemedRadioButton::indicator:focus { border-color: %1; }")
                      .arg(text_color, THEME_DISABLED_TEXT_COLOR, THEME_RADIO_BORDER_COLOR, fill_color,
                           hover_color));
}

void ThemedRadioButton::paintEvent(QPaintEvent* event)
{
    QRadioButton::paintEvent(event);
    if (!hasFocus())
        return;
    // The keyboard focus also underlines the text, in the text's own colour.
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    // The contents rectangle can be wider than the text, so the line's length is measured from the
    // text itself.
    const int text_width = fontMetrics().horizontalAdvance(text());
    // Half a font height below the middle, plus one pixel, clears a centred line of text: a middle
    // at 14 and a font height of 16 give 14 + 8 + 1 = 23.
    const int baseline = contents.center().y() + fontMetrics().height() / 2 + 1;
    QPainter painter(this);
    painter.setPen(QPen(color_from_text(text_color_), 1));
    painter.drawLine(contents.left(), baseline, contents.left() + text_width, baseline);
}
