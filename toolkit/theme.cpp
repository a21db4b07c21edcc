#include "toolkit/theme.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPalette>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>

#include <map>
#include <tuple>

namespace {

// Whether the font database holds a family of exactly this name. QFontDatabase::hasFamily
// would first resolve the name as an alias, one fontconfig substitution for each name.
bool is_installed(const QString& family)
{
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

// Fonts that fill in, in this order, for characters the chosen family lacks. Every font has
// the same ones: Qt keeps one font engine for each family, size and weight, made with the
// fallback families of the first font that asked for it. On Windows, Segoe UI Symbol and
// Segoe UI Emoji; where they are missing (Wine, which offers the host's fonts) the outline
// fonts DejaVu Sans and Symbola. Never a colour bitmap font such as Noto Color Emoji there:
// Windows' font engine measures its glyphs millions of pixels wide, which wrecks the layout.
// On Linux the emoji come in colour from Noto Color Emoji, ahead of Symbola, which has the
// circled letters that the other two lack.
#ifdef Q_OS_WIN
const char* const SYMBOL_FAMILIES[] = {"Segoe UI Symbol", "Segoe UI Emoji", "DejaVu Sans", "Symbola"};
#else
const char* const SYMBOL_FAMILIES[] = {"DejaVu Sans", "Noto Color Emoji", "Symbola"};
#endif

// The symbol families that are installed. Only those are named, so that Qt looks for no
// fallback family that is not there.
const QStringList& installed_symbol_families()
{
    static const QStringList installed = [] {
        QStringList families;
        for (const char* family : SYMBOL_FAMILIES) {
            if (is_installed(family))
                families.append(family);
        }
        return families;
    }();
    return installed;
}

// The theme's faces that the program brings: the weights themed_font asks for.
const char* const THEME_FONT_FILES[] = {"Roboto-Regular.ttf", "Roboto-Bold.ttf"};

// An installed family for the one asked for. It must be installed: for a missing first
// family Qt would draw all text with the next one in the list, a symbol font.
QString installed_family(const QString& family)
{
    if (family.isEmpty()) {
        // Roboto where it is registered or installed; elsewhere the platform's own user-interface font.
        static const QString default_family =
            is_installed(THEME_FONT_FAMILY) ? QString(THEME_FONT_FAMILY) : QFontInfo(QApplication::font()).family();
        return default_family;
    }
    if (is_installed(family))
        return family;
    // Caladea is drawn to Cambria's metrics; any other missing family gets a serif.
    if (family == "Cambria" && is_installed("Caladea"))
        return "Caladea";
    QFont serif(family);
    serif.setStyleHint(QFont::Serif);
    return QFontInfo(serif).family();
}

}  // namespace

bool register_theme_fonts(const QString& folder)
{
    bool all_registered = true;
    for (const char* file : THEME_FONT_FILES)
        all_registered = QFontDatabase::addApplicationFont(folder + '/' + file) >= 0 && all_registered;
    return all_registered;
}

void apply_dark_theme()
{
    QApplication::setStyle(QStyleFactory::create("Fusion"));

    // Light, dark and mid shades are derived from the button and window colours.
    QPalette palette(QColor("#333333"), QColor("#242424"));
    const QColor text(THEME_TEXT_COLOR);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                            QPalette::ToolTipText, QPalette::HighlightedText})
        palette.setColor(role, text);
    palette.setColor(QPalette::Base, QColor("#343638"));
    palette.setColor(QPalette::AlternateBase, QColor("#2B2B2B"));
    palette.setColor(QPalette::ToolTipBase, QColor("#2B2B2B"));
    palette.setColor(QPalette::PlaceholderText, QColor(THEME_PLACEHOLDER_COLOR));
    palette.setColor(QPalette::Highlight, QColor("#1F6AA5"));
    palette.setColor(QPalette::Link, QColor("#3B8ED0"));
    const QColor disabled_text(THEME_DISABLED_TEXT_COLOR);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabled_text);
    QApplication::setPalette(palette);
}

QFont themed_font(int pixel_size, bool bold, const QString& family)
{
    // The labels of one size and weight share one font.
    static std::map<std::tuple<int, bool, QString>, QFont> made;
    const auto key = std::make_tuple(pixel_size, bold, family);
    if (const auto known = made.find(key); known != made.end())
        return known->second;
    QFont font = QApplication::font();
    QStringList families{installed_family(family)};
    // A family of its own (the clock's) draws digits only: without fallback families Qt asks
    // fontconfig for none.
    if (family.isEmpty()) {
        for (const QString& symbols : installed_symbol_families()) {
            if (!families.contains(symbols))
                families.append(symbols);
        }
    }
    font.setFamilies(families);
    font.setPixelSize(pixel_size);
    font.setBold(bold);
    return made.emplace(key, font).first->second;
}

double display_scale(const QWidget* widget)
{
    return widget->screen() ? widget->screen()->devicePixelRatio() : 1.0;
}

QColor color_from_text(const QString& color_text)
{
    if (color_text == "transparent")
        return QColor(Qt::transparent);
    return QColor(color_text);
}
