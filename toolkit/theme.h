#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

// The dark appearance with the blue colour theme that every window of the program wears.
// Widgets are given colours as texts: "#RRGGBB" with upper-case hex digits, or
// "transparent". The texts are kept as given, so code that recolours the window can read
// them back and compare them character for character.

// Colours of the theme that the widgets use where the caller gives none.
inline constexpr char THEME_TEXT_COLOR[] = "#DCE4EE";
inline constexpr char THEME_DISABLED_TEXT_COLOR[] = "#999999";
inline constexpr char THEME_PLACEHOLDER_COLOR[] = "#9E9E9E";
inline constexpr char THEME_RADIO_BORDER_COLOR[] = "#949A9F";

// The theme's font family, used where it is installed.
inline constexpr char THEME_FONT_FAMILY[] = "Roboto";

// Fusion style with the theme's dark palette. Call once after the QApplication exists and
// before any widget is made.
void apply_dark_theme();

// A font of pixel_size logical pixels (Qt multiplies them by the display scale). Without a
// family it is the theme's family, or the application's default where that is missing. A family that is not installed is
// replaced by a close match (Caladea for Cambria, else a serif). Symbols that the family
// lacks come from DejaVu Sans (the gear, arrows) and then from Noto Color Emoji (📍 🕐).
QFont themed_font(int pixel_size, bool bold = false, const QString& family = QString());

// The display scaling factor of the screen a widget is on; 1.0 before it has one.
double display_scale(const QWidget* widget);

// The colour of a colour text; "transparent" gives a fully transparent colour.
QColor color_from_text(const QString& color_text);
