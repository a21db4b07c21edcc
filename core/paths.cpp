/*
 * Finds the program's folder once, builds the data file paths from it, and converts between Qt's
 * strings and std::filesystem paths.
 */
#include "core/paths.h"

#include <QCoreApplication>

std::filesystem::path base_dir()
{
    // Worked out at the first call and then kept. That call must come after the application object
    // is made, which applicationDirPath needs.
    static const std::filesystem::path dir = [] {
        std::error_code ignored;
        const std::filesystem::path app_dir = qstring_to_path(QCoreApplication::applicationDirPath());
        // This form of canonical reports failure by an empty path instead of throwing; the
        // unresolved folder then serves.
        const std::filesystem::path resolved = std::filesystem::canonical(app_dir, ignored);
        return resolved.empty() ? app_dir : resolved;
    }();
    return dir;
}

std::filesystem::path icon_path() { return base_dir() / "icona.ico"; }
std::filesystem::path meteo_icons_path() { return base_dir() / "meteo_icons_day.png"; }
std::filesystem::path meteo_icons_night_path() { return base_dir() / "meteo_icons_night.png"; }
std::filesystem::path fonts_dir() { return base_dir() / "fonts"; }

QString path_to_qstring(const std::filesystem::path& path)
{
#ifdef Q_OS_WIN
    return QString::fromStdU16String(path.u16string());
#else
    return QString::fromStdString(path.string());
#endif
}

std::filesystem::path qstring_to_path(const QString& text)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(text.toStdU16String());
#else
    return std::filesystem::path(text.toStdString());
#endif
}
