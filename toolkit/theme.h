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

// The theme's font family. The program brings its regular and bold faces (see
// register_theme_fonts), so the window looks the same whatever the system has installed.
inline constexpr char THEME_FONT_FAMILY[] = "Roboto";

// Makes the theme's own font files in `folder` available to the program alone. Call after
// the QApplication exists and before the first widget is made. A missing or unreadable file
// is skipped: its family then comes from the system when installed there, or the platform's
// user-interface font stands in. Returns whether every file was registered.
bool register_theme_fonts(const QString& folder);

// Fusion style with the theme's dark palette. Call once after the QApplication exists and
// before any widget is made.
void apply_dark_theme();

// A font of pixel_size logical pixels (Qt multiplies them by the display scale). Without a
// family it is the theme's family, or the application's default where that is missing, and
// the symbols it lacks come from fonts named after it, so that Qt never searches the system's
// fonts for them: on Linux DejaVu Sans (the gear, arrows), Noto Color Emoji (📍 🕐 in colour)
// and Symbola (ⓘ), on Windows Segoe UI Symbol and Segoe UI Emoji. A family given is for
// digits and signs that it has (the clock's); one that is not installed is replaced by a
// close match (Caladea for Cambria, else a serif). Each combination is made once and shared.
QFont themed_font(int pixel_size, bool bold = false, const QString& family = QString());

// The display scaling factor of the screen a widget is on; 1.0 before it has one.
double display_scale(const QWidget* widget);

// The colour of a colour text; "transparent" gives a fully transparent colour.
QColor color_from_text(const QString& color_text);
