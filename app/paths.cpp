/*
 * Finds the program's data files beside its executable. The folder is worked out on the first call
 * and kept, so the QCoreApplication object that applicationDirPath needs must exist by then.
 */
#include "app/paths.h"

#include <QCoreApplication>

std::filesystem::path base_dir()
{
    static const std::filesystem::path dir = [] {
        std::error_code ignored;
        const std::filesystem::path app_dir = QCoreApplication::applicationDirPath().toStdString();
        // With an error code canonical does not throw; on failure it returns an empty path, and
        // the unresolved folder is used.
        const std::filesystem::path resolved = std::filesystem::canonical(app_dir, ignored);
        return resolved.empty() ? app_dir : resolved;
    }();
    return dir;
}

std::filesystem::path icon_path() { return base_dir() / "icona.ico"; }
std::filesystem::path meteo_icons_path() { return base_dir() / "meteo_icons_day.png"; }
std::filesystem::path meteo_icons_night_path() { return base_dir() / "meteo_icons_night.png"; }
