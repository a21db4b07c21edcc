#include "toolkit/themed_radio_button.h"

#include "toolkit/theme.h"

ThemedRadioButton::ThemedRadioButton(QWidget* parent, const QString& text, const QString& text_color,
                                     const QString& fill_color, const QString& hover_color, const QFont& font)
    : QRadioButton(text, parent)
{
    setFont(font);
    // The indicator is 22 pixels across whether checked or not: content plus twice the ring.
    setStyleSheet(QString(".ThemedRadioButton { color: %1; spacing: 8px; }"
                          ".ThemedRadioButton:disabled { color: %2; }"
                          ".ThemedRadioButton::indicator {"
                          " width: 16px; height: 16px; border-radius: 11px; border: 3px solid %3; }"
                          ".ThemedRadioButton::indicator:checked {"
                          " width: 10px; height: 10px; border: 6px solid %4; }"
                          ".ThemedRadioButton::indicator:hover { border-color: %5; }")
                      .arg(text_color, THEME_DISABLED_TEXT_COLOR, THEME_RADIO_BORDER_COLOR, fill_color,
                           hover_color));
}
